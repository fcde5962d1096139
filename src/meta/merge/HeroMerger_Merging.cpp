/*
 * Carries a merge from the tap to its result. ButtonMergeIt uses up the entries, ends a running
 * lesson, starts the flight of the slots and adds the new hero; a delayed ShowResult then opens
 * the popup, empties the slots and dismisses the blocking popup. The draw relies on the rate and
 * star fields as the last board update left them, and isMerging keeps them unchanged in between.
 */
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "meta/inventory/Inventory.h"
#include "meta/merge/HeroMerger.h"
#include "meta/merge/ItemMerger.h"
#include "meta/merge/PopupMergeSuccess.h"
#include "meta/screens/PopupSelectGame.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"
#include "services/popups/PopupBlockOperation.h"

namespace {

constexpr float kSecondsToResult = 1.8f;
constexpr float kBurstSeconds = 0.4f;

/// A merge is the last step of each merge lesson. The result popup commits the first two.
void EndMergeLesson() {
  TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  if (tutorial.IsTutorial(TutState::MergeItem)) {
    tutorial.NextSaveTutorial(TutState::SelectGame);
    analytics.LogEvent_Tutorial_1(5);
    PopupTutorial::Dismiss();
  } else if (tutorial.IsTutorial(TutState::MergeItemAndHero)) {
    tutorial.NextSaveTutorial(TutState::Done);
    PopupTutorial::Dismiss();
    analytics.LogEvent_Tutorial_4(6);
  } else if (tutorial.IsTutorial(TutState::MergeHero)) {
    tutorial.NextSaveTutorial(TutState::Done);
    // The other two lessons are left for the result popup to commit, so this one is saved on the
    // spot.
    tutorial.SaveTutorial();
    PopupTutorial::Dismiss();
    analytics.LogEvent_Tutorial_3(6);
  }
}

}  // namespace

void HeroMerger::ButtonMergeIt() {
  DataManager& data = DataManager::Instance();
  GameMaterialsPrefs& collection = data.GameMaterials();
  // Must precede EndMergeLesson, because a lesson that ends with this merge would otherwise
  // already read as Done.
  const bool isAdvertDue = AdMediationManager::Instance().IsShowPopupMerge(AdUnitKeys::interstitialID()) &&
                           data.TutorialPrefs().IsTutorial(TutState::Done);

  isMerging = true;
  // A list of its own, taken while the slots are still filled. The collection calls below and the
  // result popup both need it.
  const MaterialList merged = GetMaterialsMerged();
  collection.UnEquipMaterialNotShown(merged);
  collection.ClearListMaterialMerged();
  collection.LockSlot4();
  // The roll is made, but every merge succeeds.
  collection.IsMergeSuccess(rateValue);
  EndMergeLesson();

  PlayAnimMerge(true);
  PopupBlockOperation::Show();
  if (isAdvertDue) {
    GameManager::Instance().ShowInterstitialAd_HaveLoading(AdUnitKeys::interstitialID(), [] {
      AnalyticsManager::Instance().LogEventPlus_ShowInterstitial_Merge();
    });
  }

  // The hero joins the collection now and is only presented later, so that no save holds the cost alone.
  int atk = 0;
  int hp = 0;
  const MaterialPtr hero =
      collection.AddRandomHeroMergeSuccess(merged, atk, hp, GetStarNumber(starRate, minStar, maxStar));
  const int powerUp = SaturatingAdd(atk, hp);
  Delay(kSecondsToResult, [=, this] { ShowResult(merged, hero, powerUp); });

  collection.ResetTimesMergeFail();
  onMergeComplete();
  int& merges = data.GameInfoPrefs().numberMerge;
  merges = SaturatingAdd(merges, 1);
  AnalyticsManager::Instance().SetUserProperties_NumberMerged(merges);
  // Both buttons stay hidden until onFullItemMerger fires again, as it does when a choice in the
  // result popup calls UpdateUI.
  HideButtonMerge();
  HideButtonPlay();
}

void HeroMerger::ShowResult(const MaterialList& merged, const MaterialPtr& hero, int powerUp) {
  // Emptying the slots does not redraw the rate, the stars or the buttons. Both choices therefore
  // start with UpdateUI, by which time isMerging is false and the redraw goes through.
  const auto makeMore = [this] {
    UpdateUI();
    inventory->ButtonMaterials();
  };
  const auto play = [this] {
    UpdateUI();
    PopupSelectGame::Show();
  };
  PopupMergeSuccess::Show(merged, hero, WhileAlive(makeMore), WhileAlive(play), powerUp);
  // Or the used-up models would drop onto the board again as the slots come back.
  EmptySlots();
  isMerging = false;
  PlayAnimMerge(false);
  PopupBlockOperation::Dismiss();
}

int HeroMerger::GetStarNumber(int rate, int lower, int higher) {
  const int roll = Random::Range(0, 100);
  GameInfoPrefs& info = DataManager::Instance().GameInfoPrefs();
  // The roll counts only once this flag is set. Before that the rate is ignored and the higher
  // number is returned.
  if (info.merge4StarFirstTime) {
    return roll > rate ? lower : higher;
  }
  // Until the first four-star hero, every merge climbs.
  if (higher >= 4) {
    info.SetMerge4StarFirstTime();
  }
  return higher;
}

void HeroMerger::PlayAnimMerge(bool on) {
  // Stopped in both directions: when the animation is switched on, the burst has to wait for the
  // end of the flight.
  particleSystemMergeBoom->Stop();
  if (!on) {
    particleSystemMerge->Stop();
    for (const Ref<ItemMerger>& slot : lstItemMerger) {
      slot->ResetPosition();
    }
    return;
  }
  const float flight = durationMerge - kBurstSeconds;
  const Vec3 eye = particleSystemMerge->transform().Position();
  particleSystemMerge->Play();
  for (const Ref<ItemMerger>& slot : lstItemMerger) {
    slot->MoveToPostionMerge(eye.x, eye.y, eye.z, flight);
  }
  // Runs as the slots arrive, since they were given the same duration: 1.2 seconds by default.
  Delay(flight, [this] {
    particleSystemMerge->Stop();
    particleSystemMergeBoom->Play();
  });
}
