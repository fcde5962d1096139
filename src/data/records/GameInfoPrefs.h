#pragma once

#include "data/Enums.h"
#include "data/records/BasePrefs.h"

/// Progress through the two fight modes, counters and once-a-day flags.
class GameInfoPrefs : public Tarvic::Framework::BasePrefs {
public:
  GameInfoPrefs() = default;
  GameInfoPrefs(int level, int level_Spider, bool isShowRating, int countWinShowRate, int numberMerge,
                int numberLoseRagdoll, int numberLoseSpider, int mapID_Spider, bool isShowPopupComeback,
                bool isShowPopupStone, int numberVideoWatched, bool merge4StarFirstTime)
      : level(level),
        level_Spider(level_Spider),
        isShowRating(isShowRating),
        countWinShowRate(countWinShowRate),
        numberMerge(numberMerge),
        numberLoseRagdoll(numberLoseRagdoll),
        numberLoseSpider(numberLoseSpider),
        mapID_Spider(mapID_Spider),
        isShowPopupComeback(isShowPopupComeback),
        isShowPopupStone(isShowPopupStone),
        numberVideoWatched(numberVideoWatched),
        merge4StarFirstTime(merge4StarFirstTime) {}

  int level = 1;              ///< The duel level, at least 1.
  int level_Spider = 0;       ///< At least 1 once loaded.
  bool isShowRating = false;  ///< The rating prompt was offered today.
  int countWinShowRate = 0;
  int numberMerge = 0;
  int numberLoseRagdoll = 0;
  int numberLoseSpider = 0;
  int mapID_Spider = -1;  ///< The map of the current spider level; -1 for none.
  bool isShowPopupComeback = false;
  bool isShowPopupStone = false;
  int numberVideoWatched = 0;
  bool merge4StarFirstTime = false;  ///< Once set, the stars of a merge are rolled.

  void OnLoad() override;

  /// The combined level of both modes: 1 at the start.
  int LevelSum() const;
  int Level(ModeType modeType) const;
  int GetMaxLevel() const;
  void NextLevel(ModeType modeType);

  // Each of these three answers true at most once a day.
  bool IsShowRating();
  bool IsShowPopupComeback();
  bool IsShowPopupStone();

  void SetWatchedVideo();
  void SetMapID(int mapID) { mapID_Spider = mapID; }
  void SetMerge4StarFirstTime() { merge4StarFirstTime = true; }

  static void Members(auto& self, auto&& visit) {
    visit("level", self.level);
    visit("level_Spider", self.level_Spider);
    visit("isShowRating", self.isShowRating);
    visit("countWinShowRate", self.countWinShowRate);
    visit("numberMerge", self.numberMerge);
    visit("numberLoseRagdoll", self.numberLoseRagdoll);
    visit("numberLoseSpider", self.numberLoseSpider);
    visit("mapID_Spider", self.mapID_Spider);
    visit("isShowPopupComeback", self.isShowPopupComeback);
    visit("isShowPopupStone", self.isShowPopupStone);
    visit("numberVideoWatched", self.numberVideoWatched);
    visit("merge4StarFirstTime", self.merge4StarFirstTime);
  }
};
