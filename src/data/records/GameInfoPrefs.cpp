/*
 * Keeps the level of each fight mode, several counters and the flags behind three prompts. Loading
 * brings the numbers into range and then, on a new day, clears the flags and the win counter. The
 * IsShow methods change state: a true answer sets the flag that blocks the next one, so ask only
 * when ready to show the prompt.
 */
#include "data/records/GameInfoPrefs.h"

#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "data/records/Repair.h"
#include "engine/core/Saturate.h"
#include "services/AnalyticsManager.h"

namespace {

constexpr int kFirstDayRatingLevel = 5;
constexpr int kLaterDayRatingWins = 2;

/// True when `due` and the flag was clear, which it then sets.
bool OnceADay(bool& shownToday, bool due) {
  // When `due` is false the && stops before the exchange, so asking too early does not use up the
  // day's prompt.
  return due && !std::exchange(shownToday, true);
}

}  // namespace

void GameInfoPrefs::OnLoad() {
  level = std::max(level, 1);
  // The default is 0, so a first load raises this to 1 as a matter of course.
  level_Spider = std::max(level_Spider, 1);
  // Counters only ever rise from 0 or are cleared; -1 is the map of no spider level.
  for (const auto& [member, counter] : {std::pair<const char*, int&>{"countWinShowRate", countWinShowRate},
                                        {"numberMerge", numberMerge},
                                        {"numberLoseRagdoll", numberLoseRagdoll},
                                        {"numberLoseSpider", numberLoseSpider},
                                        {"numberVideoWatched", numberVideoWatched}}) {
    Repair::Member("GameInfoPrefs", member, counter, 0);
  }
  Repair::Member("GameInfoPrefs", "mapID_Spider", mapID_Spider, -1);
  if (DataManager::Instance().isNextDay) {
    countWinShowRate = 0;
    isShowRating = false;
    isShowPopupComeback = false;
    isShowPopupStone = false;
  }
}

int GameInfoPrefs::LevelSum() const {
  // Both modes start at 1, hence the - 1: levels 5 and 3 give 7. The 64-bit sum cannot overflow
  // before it is narrowed.
  return Saturate<int>(std::int64_t{level} + level_Spider - 1);
}

int GameInfoPrefs::Level(ModeType modeType) const {
  return modeType == ModeType::Ragdoll ? level : level_Spider;
}

int GameInfoPrefs::GetMaxLevel() const {
  return std::max(level, level_Spider);
}

void GameInfoPrefs::NextLevel(ModeType modeType) {
  // After this check the else branch below can mean Spider alone.
  if (modeType != ModeType::Ragdoll && modeType != ModeType::Spider) {
    return;
  }
  AnalyticsManager::Instance().SetUserProperties_LevelChanged(LevelSum());
  if (modeType == ModeType::Ragdoll) {
    level = SaturatingAdd(level, 1);
    numberLoseRagdoll = 0;
  } else {
    level_Spider = SaturatingAdd(level_Spider, 1);
    numberLoseSpider = 0;
  }
}

bool GameInfoPrefs::IsShowRating() {
  const bool firstDay = DataManager::Instance().DayPrefs().day <= 0;
  // On day 0 a duel level of 5 is enough; from day 1 on the level no longer counts and the counter
  // must reach 2.
  return OnceADay(isShowRating,
                  firstDay ? level >= kFirstDayRatingLevel : countWinShowRate >= kLaterDayRatingWins);
}

bool GameInfoPrefs::IsShowPopupComeback() {
  return OnceADay(isShowPopupComeback, DataManager::Instance().DayPrefs().day > 0);
}

bool GameInfoPrefs::IsShowPopupStone() {
  const bool taught = DataManager::Instance().TutorialPrefs().IsTutorial(TutState::Done);
  return OnceADay(isShowPopupStone, taught && numberVideoWatched > 0);
}

void GameInfoPrefs::SetWatchedVideo() {
  numberVideoWatched = SaturatingAdd(numberVideoWatched, 1);
}
