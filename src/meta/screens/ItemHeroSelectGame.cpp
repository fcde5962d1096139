/*
 * Fills a hero card and keeps its highlight in step with the chooser. A tap clears the new mark
 * and goes to the callback from Init; when the chooser raises onUpdateHighlight, a subscribed card
 * lights up or goes dark.
 */
#include "meta/screens/ItemHeroSelectGame.h"

#include "data/tables/DB_Hero.h"
#include "engine/core/Saturate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/Reveal.h"
#include "meta/preview/ItemUILoader.h"
#include "meta/screens/PopupSelectGame.h"

void ItemHeroSelectGame::Init(::PopupSelectGame& chooser, int index, MaterialPtr entry,
                              ClickCallback callback) {
  PopupSelectGame = chooser;
  id = index;
  hero = std::move(entry);
  onClick = std::move(callback);
  // Removing first keeps a reused card from being subscribed twice.
  chooser.onUpdateHighlight.Remove(this, &ItemHeroSelectGame::OnUpdateHighlight);
  chooser.onUpdateHighlight.Add(this, &ItemHeroSelectGame::OnUpdateHighlight);
  UpdateUI();
}

void ItemHeroSelectGame::ButtonClick() {
  hero->SetPicked();
  objPicked->SetActive(false);
  CallIfSet(onClick, *this);
}

void ItemHeroSelectGame::OnDeactivate() {
  // Empty until Init has run.
  if (PopupSelectGame) {
    PopupSelectGame->onUpdateHighlight.Remove(this, &ItemHeroSelectGame::OnUpdateHighlight);
  }
}

void ItemHeroSelectGame::UpdateUI() {
  SetHighlight(false);
  itemUILoader->InitEntry(hero, imgHero, false);
  // Base values plus the hero's own, summed in 64 bits: 10 + 100 + 50 + 5 shows 165.
  const int64_t power =
      int64_t{DB_Hero::GetAtkBase()} + DB_Hero::GetHPBase() + hero->heroPrefs.hp + hero->heroPrefs.atk;
  txtPower->SetText(std::to_string(Saturate<int>(power)));
  ShowStars(imgStars, hero->starNumber);
  objPicked->SetActive(!hero->picked);
  imgBG->sprite = ByStars<SpritePtr>(hero->starNumber, {sprBG_1, sprBG_2, sprBG_3, sprBG_4, sprBG_5});
}

void ItemHeroSelectGame::SetHighlight(bool on) {
  objHighlight->SetActive(on);
  objHighlight2->SetActive(on);
}
