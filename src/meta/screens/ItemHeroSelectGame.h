/*
 * Declares a reusable hero card that the chooser fills through Init and that reports taps back
 * through a callback. It keeps the chooser only to subscribe to its highlight event and to leave
 * it.
 */
#pragma once

#include <functional>
#include <vector>

#include "data/records/MaterialPrefs.h"
#include "engine/paint/Sprite.h"
#include "framework/ui/BaseItem.h"
#include "meta/Controls.h"

class PopupSelectGame;

/// One hero's card in the chooser.
class ItemHeroSelectGame : public BaseItem {
public:
  using ClickCallback = std::function<void(ItemHeroSelectGame&)>;

  void Init(::PopupSelectGame& chooser, int index, MaterialPtr entry, ClickCallback callback);
  // Needs Init first, as it uses the hero without a null test.
  void ButtonClick();

  const MaterialPtr& Hero() const { return hero; }

  Ref<SceneObject> objHighlight;
  Ref<SceneObject> objHighlight2;
  Ref<RawImage> imgHero;
  Ref<ItemUILoader> itemUILoader;
  Ref<Label> txtPower;
  Ref<SceneObject> objPicked;  ///< The "new" mark.
  std::vector<Ref<SceneObject>> imgStars;
  Ref<Image> imgBG;
  SpritePtr sprBG_1, sprBG_2, sprBG_3, sprBG_4, sprBG_5;  ///< By the hero's stars.
  Ref<SceneObject> objMiddle;                             ///< Where a lesson's spotlight centres.

private:
  void OnDeactivate() override;

  void UpdateUI();
  // Compares addresses, so the chosen card lights up and the others go dark.
  void OnUpdateHighlight(const ItemHeroSelectGame& chosen) { SetHighlight(&chosen == this); }
  void SetHighlight(bool on);

  // Has the same name as its class, hence the leading :: on the type.
  Ref<::PopupSelectGame> PopupSelectGame;
  ClickCallback onClick;
  int id = 0;
  MaterialPtr hero;
};
