/*
 * Lists the heroes as cards, tracks the chosen one and starts the fight scene. Init builds the
 * cards and clears the choice; a tap on a card stores it, raises the highlight event, shows the
 * play button and records the hero's id as the current player. ButtonPlay then picks the mode and
 * loads its scene after a short wait.
 */
#include "meta/screens/PopupSelectGame.h"

#include "data/DataManager.h"
#include "data/keys/SceneKeys.h"
#include "engine/core/Trace.h"
#include "engine/ui/ScrollView.h"
#include "meta/Entries.h"
#include "meta/screens/ItemHeroSelectGame.h"
#include "meta/tutorial/HandSuggestManager.h"
#include "meta/tutorial/Lessons.h"
#include "meta/tutorial/PopupHandSuggest.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/AnalyticsManager.h"
#include "services/GameManager.h"
#include "services/popups/PopupBlockOperation.h"

namespace {

constexpr float kLeaveSeconds = 1;

}  // namespace

void PopupSelectGame::ButtonPlay() {
  if (IsLesson(TutState::SelectGame)) {
    // The gift and win popups test for this state, so it is committed before the fight begins.
    CommitLesson(TutState::GameRagdoll);
    AnalyticsManager::Instance().LogEvent_Tutorial_2(3);
    PopupTutorial::Dismiss();
  }
  // Hiding the button and blocking input keep a second tap during the wait from starting another
  // load.
  objButtonPlay->SetActive(false);
  PopupBlockOperation::Show();
  OnRandomMap([this](int mode) {
    Delay(kLeaveSeconds, [mode] {
      PopupBlockOperation::Dismiss();
      GameManager::Instance().LoadScene(mode == 0 ? SceneKeys::GamePlay : SceneKeys::GamePlay_Spider, true);
    });
  });
}

void PopupSelectGame::OnRandomMap(const std::function<void(int)>& callback) {
  // Only the value 1 selects the spider mode; any other value gives the ragdoll mode.
  const bool wantsSpider = DataManager::Instance().RemotePrefs().ab_testing_ragdoll_vs_spider == 1;
  CallIfSet(callback, static_cast<int>(wantsSpider ? ModeType::Spider : ModeType::Ragdoll));
}

void PopupSelectGame::Init() {
  Popup::Init();
  lstMaterial = ListHeroes();
  // Card i shows hero i. Cards from a longer earlier list may remain, so the number of heroes is
  // read from lstMaterial, not from lstItemHero.
  GrowCells(lstItemHero, lstMaterial.size(), itemHeroSelectGameTemplate, content->transform());

  // The choice and the play button are reset together, as a reopened popup would otherwise offer
  // play for an old choice.
  currentItemHeroSelectGame = {};
  objButtonPlay->SetActive(false);
  ShowCells(lstItemHero, lstMaterial.size(), [this](ItemHeroSelectGame& card, int index) {
    card.Init(*this, index, lstMaterial[index],
              [this](ItemHeroSelectGame& tapped) { OnClickItemHero(tapped); });
  });
  scrollRect->SetVerticalNormalizedPosition(1);
  objNoHero->SetActive(lstMaterial.empty());
  DelayEndOfFrame([this] { StartLesson(); });
  arrow_1->SetActive(false);
  arrow_2->SetActive(false);
}

void PopupSelectGame::OnActivate() {
  Popup::OnActivate();
  HandSuggestManager::Subscribe(this, &PopupSelectGame::OnShowHandSuggestMainMenu);
}

void PopupSelectGame::OnDeactivate() {
  HandSuggestManager::Unsubscribe(this, &PopupSelectGame::OnShowHandSuggestMainMenu);
}

void PopupSelectGame::StartLesson() {
  // Testing for an empty list also protects the front() call below, which needs at least one card.
  if (!IsLesson(TutState::SelectGame) || lstMaterial.empty()) {
    return;
  }
  const ItemHeroSelectGame& first = *lstItemHero.front();
  PopupTutorial::PointAt(first.object(), spot::kCell, first.objMiddle);
  AnalyticsManager::Instance().LogEvent_Tutorial_2(1);
  AnalyticsManager::Instance().SetUserProperties_LevelChanged(0);
}

void PopupSelectGame::OnClickItemHero(ItemHeroSelectGame& card) {
  // Tapping the chosen card again changes nothing, though the lesson below still moves its pointer
  // to the play button.
  if (currentItemHeroSelectGame.Get() != &card) {
    currentItemHeroSelectGame = card;
    // Reaches the earlier card too, which turns its own highlight off.
    onUpdateHighlight(card);
    objButtonPlay->SetActive(true);
    GameManager::Instance().currentPlayer = card.Hero()->id;
  }
  if (IsLesson(TutState::SelectGame)) {
    PopupTutorial::PointAt(objButtonPlay, spot::kButton);
    AnalyticsManager::Instance().LogEvent_Tutorial_2(2);
  }
}

// The hand follows the player's progress: the first card while none is chosen, then the play
// button.
void PopupSelectGame::OnShowHandSuggestMainMenu(bool isShow) {
  if (!isShow) {
    PopupHandSuggest::Dismiss();
  } else if (currentItemHeroSelectGame) {
    PopupHandSuggest::Show(objButtonPlay);
  } else if (!lstMaterial.empty()) {
    PopupHandSuggest::Show(lstItemHero.front()->object());
  } else {
    PopupHandSuggest::Dismiss();
    Trace("Hero Length: <= 0");
  }
}
