#pragma once

#include "engine/paint/Sprite.h"
#include "meta/inventory/InventoryCell.h"

/// The cell of one finished hero.
class ItemHero : public InventoryCell {
public:
  void Init(int index, MaterialPtr entry, ClickCallback callback);
  void UpdateUI();
  void ButtonClick();

  Ref<RawImage> imgHero;
  Ref<Image> imgStar;  ///< Takes the sprite of the hero's stars.
  SpritePtr sprStar_1;
  SpritePtr sprStar_2;
  SpritePtr sprStar_3;
  SpritePtr sprStar_4;
  SpritePtr sprStar_5;
  std::vector<Ref<SceneObject>> imgStars;
  Ref<SceneObject> objPicked;  ///< The mark of a hero not yet seen.
  Ref<SceneObject> objMiddle;  ///< Where a lesson's spotlight centres.
};
