#pragma once

#include <functional>
#include <vector>

#include "data/records/MaterialPrefs.h"
#include "engine/core/Template.h"
#include "framework/popups/Popup.h"
#include "meta/Controls.h"

class ItemHeroSelectGame;

/// The hero chooser: a card for each hero owned, and the way into the fight.
class PopupSelectGame : public Popup<PopupSelectGame> {
public:
  void ButtonPlay();
  void ButtonClose() { Dismiss(); }
  void ButtonHome() { Dismiss(); }
  /// There are heroes, and none of them is chosen.
  bool AwaitsChoice() const { return !lstMaterial.empty() && !currentItemHeroSelectGame; }

  /// Hands over the number of the `ModeType` to play:
  /// the duel, unless remote configuration asks for the other.
  static void OnRandomMap(const std::function<void(int)>& callback);

  Template itemHeroSelectGameTemplate;
  Ref<ScrollView> scrollRect;
  Ref<RectTransform> content;      ///< The parent of the cards.
  Ref<SceneObject> objButtonPlay;  ///< Shown only while a card is chosen.
  Ref<SceneObject> objNoHero;      ///< Shown in place of an empty list.
  Ref<SceneObject> arrow_1;
  Ref<SceneObject> arrow_2;
  HandlerChain<const ItemHeroSelectGame&> onUpdateHighlight;  ///< With the chosen card.

private:
  void Init() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void StartLesson();
  void OnClickItemHero(ItemHeroSelectGame& card);
  void OnShowHandSuggestMainMenu(bool isShow);

  std::vector<Ref<ItemHeroSelectGame>> lstItemHero;
  Ref<ItemHeroSelectGame> currentItemHeroSelectGame;
  MaterialList lstMaterial;
};
