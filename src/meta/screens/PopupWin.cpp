/*
 * Shows the victory screen, pays its gold and offers item rewards to claim once, or three times
 * over after a video. Init reads the level to choose the rewards, starts the reveal and only then
 * advances the level. Two timed sequences run side by side: titles, panel and claim button in one,
 * the reward cells in the other.
 */
#include "meta/screens/PopupWin.h"

#include "data/DataManager.h"
#include "data/keys/StringKeys.h"
#include "engine/ui/Label.h"
#include "framework/util/Helper.h"
#include "meta/screens/ItemReward.h"
#include "meta/screens/ResultAdvert.h"
#include "meta/tutorial/Lessons.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/AudioManager.h"

namespace {

constexpr float kTitleSeconds = 0.5f;
constexpr float kPanelSeconds = 0.35f;
constexpr float kRevealDelay = 1;
constexpr float kRevealInterval = 0.5f;
constexpr float kStampSeconds = 0.3f;

}  // namespace

void PopupWin::Show(ModeType modeType, Callback onClose) {
  Open([&](PopupWin& popup) {
    popup.modeType = modeType;
    popup.onClose = std::move(onClose);
  });
}

void PopupWin::ButtonClaim() {
  // The video claim settles the same offer, so whichever comes second stops here and onClose is
  // not run twice.
  if (!Settle(1)) {
    return;
  }
  if (isTutorial) {
    PopupTutorial::Dismiss();
  }
  CallIfSet(onClose);
  Dismiss();
}

void PopupWin::ButtonClaimX2() {
  SettleByVideo(kVideoFactor, [this] {
    CallIfSet(onClose);
    AnalyticsManager::Instance().LogEventPlus_video_reward_win();
    Dismiss();
  });
}

void PopupWin::Init() {
  Popup::Init();
  DataManager& data = DataManager::Instance();
  AnalyticsManager& analytics = AnalyticsManager::Instance();

  Offer(ChooseRewards());
  // Set before UpdateUI, which chooses the buttons by it.
  isTutorial = IsLesson(TutState::GameRagdoll);
  // Gold is paid on opening, not by Settle, so neither a claim nor a video changes it.
  data.GameCurrencyPrefs().AddGold(goldReward);
  UpdateUI();
  AudioManager::Instance().PLayAudio_Win();

  if (isTutorial) {
    PopupTutorial::PointAt(objButtonClaimTutorial, std::nullopt);
    // The fight mode commits it when this popup closes.
    data.TutorialPrefs().NextSaveTutorial(TutState::MergeItemAndHero);
  }
  if (data.GameInfoPrefs().LevelSum() == 1) {
    analytics.LogEvent_Tutorial_2(4);
  }
  analytics.LogEventPlus_popup_win(static_cast<int>(modeType) + 1);
  analytics.LogEventPlus_open_popup(AnalyticsManager::win);
  // Comes after the reads of LevelSum above; moved earlier, it would make the first win miss its
  // fixed rewards and its tutorial event.
  data.GameInfoPrefs().NextLevel(modeType);
  OfferResultInterstitial(&AnalyticsManager::LogEventPlus_ShowInterstitial_Win);
}

std::vector<RewardInfo> PopupWin::ChooseRewards() {
  DataManager& data = DataManager::Instance();
  if (data.GameInfoPrefs().LevelSum() == 1) {
    // What the next lesson merges with the hero.
    return {{CurrencyType::Item_2, 1}, {CurrencyType::Item_3, 1}};
  }
  const int owned = data.GameMaterials().CountNumberMaterial();
  // Asks for two kinds when 0 or 2 are owned, otherwise for one: 1 owned gives 1, and 3 owned
  // gives 1.
  return data.GameMaterials().GetRandomItemMissing(owned == 0 || owned == 2 ? 2 : 1);
}

void PopupWin::UpdateUI() {
  txtGold->SetText(fmt::format(StringKeys::x, goldReward));
  KillTweens(objBG->transform());
  objBG->SetActive(false);
  objButtonClaim->SetActive(false);
  objButtonClaimVideo->SetActive(!isTutorial);
  objButtonClaimTutorial->SetActive(isTutorial);

  // The titles take 0.5 seconds and the panel 0.35, so ShowLate starts at 0.85 and its 2 seconds
  // bring the claim button at about 2.85. In the lesson that button stays hidden.
  Grow(*objTitles, kTitleSeconds).OnComplete([this] {
    Grow(*objBG, kPanelSeconds).OnComplete([this] {
      if (!isTutorial) {
        ShowLate(*objButtonClaim);
      }
    });
  });
  StartRoutine(RevealCells());
}

Tween PopupWin::Grow(SceneObject& part, float seconds) const {
  // A tween left from an earlier opening would fight the new one over the scale.
  KillTweens(part.transform());
  part.SetActive(true);
  part.transform().SetLocalScale(scaleDefault);
  return TweenScale(part.transform(), 1, seconds).SetEase(Ease::OutBack);
}

// Cells start at 1 second, after the panel has grown, and then every 0.5 seconds: two cells start
// at 1.0 and 1.5 and land at 1.3 and 1.8.
Routine PopupWin::RevealCells() {
  // Until its turn a cell only keeps its place in the row.
  for (const Ref<ItemReward>& cell : lstItemReward) {
    KillTweens(cell->transform());
    cell->transform().SetLocalScale(0);
  }
  co_await Helper::Wait(kRevealDelay);
  // Counts lines, not cells, since an earlier and larger offer may have left spare cells.
  for (size_t i = 0; i < lstMaterialPrefsBonus.size(); ++i) {
    const Ref<ItemReward> cell = lstItemReward[i];
    cell->transform().SetLocalScale({4, 4, 0});
    // The stamp takes 0.3 of the 0.5 second interval, so a cell lands and sends out its rings
    // before the next one starts.
    TweenScale(cell->transform(), 1, kStampSeconds).SetEase(Ease::InCubic).OnComplete([cell] {
      cell->Fade(kStampSeconds);
    });
    co_await Helper::Wait(kRevealInterval);
  }
}
