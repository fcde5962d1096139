/*
 * Runs the merge board: entries picked in the inventory take the first usable slot, the filled
 * slots decide the success rate and the star chances, and a merge trades them for a new hero.
 * Filling and emptying a slot lead to UpdateUI_MergeRate, which redraws the numbers and fires
 * onFullItemMerger for the buttons. ButtonMergeIt changes the collection at once, and ShowResult
 * presents the outcome after a delay, with isMerging holding back rate updates in between.
 */
#include "meta/merge/HeroMerger.h"

#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "data/keys/LocalizeKeys.h"
#include "data/keys/StringKeys.h"
#include "data/records/MergeRule.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "meta/Reveal.h"
#include "meta/inventory/Inventory.h"
#include "meta/merge/ItemMerger.h"
#include "meta/merge/PopupMergeSuccess.h"
#include "meta/screens/PopupSelectGame.h"
#include "meta/tutorial/Lessons.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"
#include "services/popups/PopupBlockOperation.h"

namespace {

constexpr float kCountSeconds = 0.3f;
// Outlasts the default durationMerge of 1.6 by 0.2 seconds, so the result opens after the
// animation. Keep it longer if that duration grows.
constexpr float kSecondsToResult = 1.8f;
constexpr float kBurstSeconds = 0.4f;

// Gives a percentage. One entry makes 25, two make 50, three make 50 plus the mergeRate of the
// third in board order, and four make 100. While the booster runs a single entry already makes
// 100, but an empty board stays at 0.
int SuccessRate(const MaterialList& entries) {
  constexpr int kFirstEntriesRate = 25;
  const int count = static_cast<int>(entries.size());
  if (count > 3 || (count > 0 && DataManager::Instance().StoneLuckyPrefs().IsStoneLuckyAvailable())) {
    return 100;
  }
  return count == 3 ? SaturatingAdd(2 * kFirstEntriesRate, entries[2]->mergeRate) : count * kFirstEntriesRate;
}

float Share(int percent) {
  return static_cast<float>(percent) / 100;
}

/// A merge is the last step of each merge lesson. The result popup commits the first two.
void EndMergeLesson() {
  TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  if (IsLesson(TutState::MergeItem)) {
    tutorial.NextSaveTutorial(TutState::SelectGame);
    analytics.LogEvent_Tutorial_1(5);
    PopupTutorial::Dismiss();
  } else if (IsLesson(TutState::MergeItemAndHero)) {
    tutorial.NextSaveTutorial(TutState::Done);
    PopupTutorial::Dismiss();
    analytics.LogEvent_Tutorial_4(6);
  } else if (IsLesson(TutState::MergeHero)) {
    CommitLesson(TutState::Done);
    PopupTutorial::Dismiss();
    analytics.LogEvent_Tutorial_3(6);
  }
}

}  // namespace

void HeroMerger::OnActivate() {
  inventory->onClickMaterial.Add(this, &HeroMerger::OnClickMaterial);
  inventory->onClickHero.Add(this, &HeroMerger::OnClickHero);
  // The board listens to its own chain, so UpdateUI_MergeRate and OnUnlockSlot need only fire it
  // to set the buttons.
  onFullItemMerger.Add(this, &HeroMerger::OnFullItemMerger);
}

void HeroMerger::OnDeactivate() {
  if (inventory) {
    inventory->onClickMaterial.Remove(this, &HeroMerger::OnClickMaterial);
    inventory->onClickHero.Remove(this, &HeroMerger::OnClickHero);
  }
  onFullItemMerger.Remove(this, &HeroMerger::OnFullItemMerger);
}

void HeroMerger::Init(Ref<PopupMainMenu> menu) {
  popupMainMenu = menu;
  PlayAnimMerge(false);
  UpdateUI();
}

void HeroMerger::UpdateUI() {
  EmptySlots();
  UpdateUI_MergeRate();
}

// Numbers the slots from 0 in list order while it clears them. Fill later passes the same id back.
void HeroMerger::EmptySlots() {
  for (int id = 0; const Ref<ItemMerger>& slot : lstItemMerger) {
    InitSlot(*slot, id++, nullptr);
  }
}

void HeroMerger::InitSlot(ItemMerger& slot, int id, MaterialPtr entry) {
  // Read before the move below, after which the entry can no longer be asked.
  const bool isEmpty = !entry;
  slot.Init(*this, id, std::move(entry), std::bind_front(&HeroMerger::OnRemoveFragment, this),
            std::bind_front(&HeroMerger::OnUnlockSlot, this), isEmpty);
}

void HeroMerger::Fill(const MaterialPtr& entry) {
  const Ref<ItemMerger> slot = GetItemEmpty();
  if (!slot) {
    Trace("Full Slot");
    return;
  }
  InitSlot(*slot, slot->id, entry);
  UpdateUI_MergeRate();
}

// A locked slot is passed over, so while the fourth is locked, three filled slots already count as
// a full board.
Ref<ItemMerger> HeroMerger::GetItemEmpty() const {
  for (const Ref<ItemMerger>& slot : lstItemMerger) {
    if (slot->Empty() && slot->slotUnlocked()) {
      return slot;
    }
  }
  return {};
}

MaterialList HeroMerger::GetMaterialsMerged() const {
  MaterialList entries;
  for (const Ref<ItemMerger>& slot : lstItemMerger) {
    if (!slot->Empty()) {
      entries.push_back(slot->materialPrefs);
    }
  }
  return entries;
}

void HeroMerger::OnRemoveFragment(const MaterialPtr& entry) {
  // The slot has cleared its entry before this call, so the rate worked out afterwards no longer
  // counts the returned unit.
  onRemoveFragment(entry);
  UpdateUI_MergeRate();
}

void HeroMerger::OnFullItemMerger(bool full) {
  if (full) {
    ShowButtonMerge();
    HintNow(*objButtonMerge);
  } else {
    HideButtonMerge();
  }
  // Shown whether the board is full or not, which also brings the button back after a merge has
  // hidden it.
  ShowButtonPlay();
}

void HeroMerger::UpdateUI_MergeRate() {
  // The slots still hold what the merge has used up: a booster that ends now must not offer it again.
  if (isMerging) {
    return;
  }
  UpdateUI_Star();
  // The exchange stores the new rate and hands the old one to the label's counter. Going from 25
  // to 50, the count starts at 25.
  rateValueTween = std::exchange(rateValue, SuccessRate(GetMaterialsMerged()));
  TweenFill(*imgRateBar, Share(rateValue), kCountSeconds);
  onFullItemMerger(!GetItemEmpty());

  txtRate->SetText(fmt::format(LocalizeKeys::successRate, rateValue));
  const auto show = [this](int rate) {
    rateValueTween = rate;
    txtRate->SetText(fmt::format(LocalizeKeys::successRate, rate));
  };
  TweenValue(
      *txtRate, [this] { return rateValueTween; }, show, rateValue, kCountSeconds);
}

void HeroMerger::UpdateUI_Star() {
  // Copied before starRate changes below, or the label would start its count at the target.
  const int shownRate = starRate;
  const MaterialList entries = GetMaterialsMerged();
  int best = 1;
  int heroes = 0;
  for (const MaterialPtr& entry : entries) {
    best = std::max(best, entry->starNumber);
    heroes += entry->heroPrefs.isHero;
  }
  if (entries.empty()) {
    starRate = 0;
    maxStar = 0;
  } else {
    const DB_Star& table = *DataConnector::Instance().DB_Star;
    // A best entry above two stars selects its own row, whatever the number of heroes. Otherwise
    // that number selects the row: a two-star hero beside a one-star item gives GetModel(1).
    starRate = (best > 2 ? table.GetModel_Hero3Star() : table.GetModel(heroes)).star_rate;
    minStar = best;
    // One star above the best entry, capped at kMostStars. A best of 2 gives 3, and a best already
    // at the cap gives the cap again.
    maxStar = std::min(best, MergeRule::kMostStars - 1) + 1;
  }

  const auto show = [this](int rate) { txtStarRate->SetText(fmt::format(StringKeys::percent, rate)); };
  TweenValue(
      *txtStarRate, [shownRate] { return shownRate; }, show, starRate, kCountSeconds);
  TweenSlider(*sldStar, Share(starRate), kCountSeconds);
  for (int i = 0; const Ref<SceneObject>& star : imgStars) {
    // Lights as many stars as the better outcome would have: with maxStar at 3, those at indexes 0
    // to 2 pop in.
    if (i++ < maxStar) {
      PopIn(*star);
    } else {
      star->SetActive(false);
    }
  }
}

void HeroMerger::ButtonMergeIt() {
  DataManager& data = DataManager::Instance();
  GameMaterialsPrefs& collection = data.GameMaterials();
  // Worked out before EndMergeLesson, which can move the tutorial to Done. Asked later, the merge
  // that ends a lesson could bring up an advert.
  const bool isAdvertDue = AdMediationManager::Instance().IsShowPopupMerge(AdUnitKeys::interstitialID()) &&
                           IsLesson(TutState::Done);

  // From here UpdateUI_MergeRate returns early, so rateValue, starRate, minStar and maxStar stay
  // as they were at the tap.
  isMerging = true;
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
  // Read only after the call above, which receives atk and hp as variables to fill.
  const int powerUp = SaturatingAdd(atk, hp);
  // The list, the hero and the power are captured by value, because these locals are gone when the
  // delay ends.
  Delay(kSecondsToResult, [=, this] { ShowResult(merged, hero, powerUp); });

  collection.ResetTimesMergeFail();
  onMergeComplete();
  int& merges = data.GameInfoPrefs().numberMerge;
  // At the largest int the counter stays put and does not wrap.
  merges = SaturatingAdd(merges, 1);
  AnalyticsManager::Instance().SetUserProperties_NumberMerged(merges);
  HideButtonMerge();
  HideButtonPlay();
}

void HeroMerger::ShowResult(const MaterialList& merged, const MaterialPtr& hero, int powerUp) {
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
  // Cleared only once the slots are empty, so the next rate update cannot count the used-up
  // entries.
  isMerging = false;
  PlayAnimMerge(false);
  PopupBlockOperation::Dismiss();
}

int HeroMerger::GetStarNumber(int rate, int lower, int higher) {
  const int roll = Random::Range(0, 100);
  GameInfoPrefs& info = DataManager::Instance().GameInfoPrefs();
  // The flag is set by the first merge whose higher number reaches 4. That merge still climbs, and
  // the next is the first to depend on the roll: at a rate of 30, a roll of 31 gives the lower
  // number and 30 the higher.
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
  particleSystemMergeBoom->Stop();
  if (!on) {
    particleSystemMerge->Stop();
    for (const Ref<ItemMerger>& slot : lstItemMerger) {
      slot->ResetPosition();
    }
    return;
  }
  // The default 1.6 seconds less 0.4 for the burst leave 1.2 for the flight.
  const float flight = durationMerge - kBurstSeconds;
  const Vec3 eye = particleSystemMerge->transform().Position();
  particleSystemMerge->Play();
  for (const Ref<ItemMerger>& slot : lstItemMerger) {
    slot->MoveToPostionMerge(eye.x, eye.y, eye.z, flight);
  }
  Delay(flight, [this] {
    particleSystemMerge->Stop();
    particleSystemMergeBoom->Play();
  });
}
