/*
 * Fills the cell of one hero with its picture, stars and mark, and on a tap sets the entry as
 * picked before it goes to the board.
 */
#include "meta/inventory/ItemHero.h"

#include "engine/ui/Image.h"
#include "meta/Reveal.h"
#include "meta/preview/ItemUILoader.h"

void ItemHero::Init(int index, MaterialPtr entry, ClickCallback callback) {
  Bind(index, std::move(entry), std::move(callback));
  UpdateUI();
}

void ItemHero::UpdateUI() {
  const int stars = materialPrefs->starNumber;
  itemUILoader->InitEntry(materialPrefs, imgHero, false);
  imgStar->sprite = ByStars<SpritePtr>(stars, {sprStar_1, sprStar_2, sprStar_3, sprStar_4, sprStar_5});
  ShowStars(imgStars, stars);
  // The test is inverted: the mark is lit while the entry is not picked.
  objPicked->SetActive(!materialPrefs->picked);
}

void ItemHero::ButtonClick() {
  materialPrefs->SetPicked();
  MoveToBoard();
  OfferInterstitial();
}
