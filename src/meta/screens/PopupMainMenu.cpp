/*
 * Runs the main menu: it draws the board, inventory and level dots, then on entry either points at
 * the current lesson's target or walks through a chain of offers. The saved tutorial state decides
 * which, so the check that may start the hero lesson comes before Enter. While active, the menu
 * also listens for two events: the lucky stone's time, which drives a countdown and the merge
 * rate, and idle hints, which place a hand on the next useful button or cell.
 */
#include "meta/screens/PopupMainMenu.h"

#include "data/DataManager.h"
#include "framework/events/GameEvents.h"
#include "meta/booster/PopupStoneLucky.h"
#include "meta/booster/StoneCountdowns.h"
#include "meta/inventory/Inventory.h"
#include "meta/inventory/ItemMaterial.h"
#include "meta/merge/HeroMerger.h"
#include "meta/screens/LevelProgress.h"
#include "meta/screens/PopupSelectGame.h"
#include "meta/tutorial/HandSuggestManager.h"
#include "meta/tutorial/Lessons.h"
#include "meta/tutorial/PopupHandSuggest.h"
#include "meta/tutorial/PopupTutorial.h"
#include "meta/unlock/PopupClaimItem.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"
#include "services/IARManager.h"
#include "services/popups/PopupTesting.h"

void PopupMainMenu::ButtonPlay() {
  // The board is emptied before the chooser opens, so nothing is left in the merge slots while the
  // player picks a hero.
  ClearBoard();
  PopupSelectGame::Show();
}

void PopupMainMenu::ButtonStoneLucky() {
  PopupStoneLucky::Show();
}

void PopupMainMenu::ButtonTesting() {
  PopupTesting::Show();
}

void PopupMainMenu::ShowTutorialMergeItemAndHero_ClickTab() {
  PointAtHeroTab();
}

void PopupMainMenu::Init() {
  Popup::Init();
  // Has to precede Enter, which switches on the state that this may change.
  CheckRefreshTutorialMergeHero();
  UpdateUI();
  // By then the lists are laid out, so that a spotlight finds its cell.
  DelayEndOfFrame([this] { Enter(); });
  // The true value makes OnTimeStoneLuckyChanged read the seconds left and start the countdown.
  Server::Get<::OnTimeStoneLuckyChanged>().Dispatch(true);
}

void PopupMainMenu::OnActiveInHierarchy() {
  CheckRefreshTutorialMergeHero();
  if (IsLesson(TutState::MergeHero)) {
    // The lesson needs the slots, and a full board would hide the tab that it points at.
    if (!heroMerger->GetMaterialsMerged().empty()) {
      ClearBoard();
    }
    inventory->ButtonMaterials();
    ShowTutorialMergeHero();
  }
}

void PopupMainMenu::OnActivate() {
  Popup::OnActivate();
  Server::Get<::OnTimeStoneLuckyChanged>().AddListener(this, &PopupMainMenu::OnTimeStoneLuckyChanged);
  HandSuggestManager::Subscribe(this, &PopupMainMenu::OnShowHandSuggestMainMenu);
}

void PopupMainMenu::OnDeactivate() {
  Server::Get<::OnTimeStoneLuckyChanged>().RemoveListener(this, &PopupMainMenu::OnTimeStoneLuckyChanged);
  HandSuggestManager::Unsubscribe(this, &PopupMainMenu::OnShowHandSuggestMainMenu);
  // Asks for an existing data manager only; if there is none, there is no board to give back.
  if (const Ref<DataManager> data = DataManager::Existing()) {
    data->GameMaterials().UnEquipMaterialMerged();
  }
}

void PopupMainMenu::UpdateUI() {
  objSetting->SetActive(GameManager::Instance().isTesting);
  inventory->Init(Inventory::InventoryType::Material);
  heroMerger->Init(this);
  levelProgress->Init();
}

void PopupMainMenu::ClearBoard() {
  // The data changes first, because UpdateUI redraws the board and the inventory from scratch.
  DataManager::Instance().GameMaterials().UnEquipMaterialMerged();
  UpdateUI();
}

void PopupMainMenu::Enter() {
  switch (DataManager::Instance().TutorialPrefs().curState) {
    case TutState::MergeItem:
      inventory->PointAtItem(0);
      AnalyticsManager::Instance().LogEvent_Tutorial_1(1);
      break;
    case TutState::MergeItemAndHero:
      DataManager::Instance().GameMaterials().LockSlot4();
      inventory->PointAtItem(1);
      AnalyticsManager::Instance().LogEvent_Tutorial_4(1);
      break;
    case TutState::MergeHero:
      ShowTutorialMergeHero();
      break;
    default:
      if (const Ref<HandSuggestManager> hints = HandSuggestManager::Instance()) {
        hints->InteractiveToScreen();
      }
      // Each link gets the rest of the chain as its callback. The last one gets an empty callback,
      // which ends it.
      OnPopupRating([this] { OnPopupClaimItem([] { OnPopupComeback([] { OnPopupStoneLucky({}); }); }); });
  }
}

void PopupMainMenu::CheckRefreshTutorialMergeHero() {
  TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
  // Starts the hero lesson only when the other lessons are done, it has not been given before and
  // there are enough heroes. SetTutMergeHero marks it as given, so that a later visit does not
  // start it again.
  if (IsLesson(TutState::Done) && !tutorial.tutMergeHeroDone &&
      DataManager::Instance().GameMaterials().IsEnoughMaterialHero()) {
    CommitLesson(TutState::MergeHero);
    tutorial.SetTutMergeHero();
  }
}

void PopupMainMenu::ShowTutorialMergeHero() {
  PointAtHeroTab();
  AnalyticsManager::Instance().LogEvent_Tutorial_3(1);
}

void PopupMainMenu::PointAtHeroTab() {
  PopupTutorial::PointAt(objButtonHeroTab, spot::kTab);
}

void PopupMainMenu::OnPopupRating(const Callback& next) {
  if (DataManager::Instance().GameInfoPrefs().IsShowRating()) {
    IARManager::Instance().ShowRate();
  }
  // Runs at once, without waiting for an answer to the rating request.
  CallIfSet(next);
}

void PopupMainMenu::OnPopupClaimItem(const Callback& next) {
  const Ref<ItemMaterial> cell = inventory->GetMaterialUnlocked();
  // With nothing newly unlocked, the chain moves straight on to the next offer.
  if (!cell || !cell->materialPrefs) {
    CallIfSet(next);
    return;
  }
  // The chain waits here until the claim popup calls back; the cell's number is redrawn before the
  // next offer.
  PopupClaimItem::Show(cell->materialPrefs, cell->WhileAlive([cell, next] {
    cell->UpdateUI_Number();
    CallIfSet(next);
  }));
}

void PopupMainMenu::OnTimeStoneLuckyChanged(bool value) {
  // The countdown below announces its own end with false. Without this test that event would start
  // a new countdown.
  if (!value) {
    return;
  }
  const int secondsLeft = DataManager::Instance().StoneLuckyPrefs().GetTimeLucky();
  heroMerger->UpdateUI_MergeRate();
  time_StoneLucky->Run(secondsLeft, [this] {
    // The rate is redrawn at the start and again here, since the end of the lucky time may change
    // it.
    heroMerger->UpdateUI_MergeRate();
    Server::Get<::OnTimeStoneLuckyChanged>().Dispatch(false);
  });
}

// On the item tab the hand goes to the target that SuggestOnMaterialTab picks. On the other tab it
// points back to the item tab if the hero check asks for it, and otherwise goes away.
void PopupMainMenu::OnShowHandSuggestMainMenu(bool isShow) {
  if (!isShow) {
    PopupHandSuggest::Dismiss();
  } else if (inventory->inventoryType == Inventory::InventoryType::Material) {
    // An empty target neither shows nor dismisses anything, so a hand already on the merge button
    // stays there.
    if (const Ref<SceneObject> target = SuggestOnMaterialTab()) {
      PopupHandSuggest::Show(target);
    }
  } else if (DataManager::Instance().GameMaterials().IsShowHandMaterialIsHero()) {
    PopupHandSuggest::Show(objButtonMaterialTab);
  } else {
    PopupHandSuggest::Dismiss();
  }
}

Ref<SceneObject> PopupMainMenu::SuggestOnMaterialTab() const {
  // With too few items to merge, the useful step is to play.
  if (!DataManager::Instance().GameMaterials().IsEnoughMaterialNotHero()) {
    return objButtonPlay;
  }
  // A full board hides the cells, and has put the hand on the merge button itself.
  if (objButtonMergeIt->IsActiveSelf()) {
    return {};
  }
  const Ref<SceneObject> cell = inventory->GetObjHandSuggest();
  // Falls back to the play button when the inventory has no cell to suggest.
  return cell ? cell : objButtonPlay;
}
