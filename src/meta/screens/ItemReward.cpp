/*
 * Draws one reward cell and plays its burst of two rings. Init fills the cell and hides both
 * rings; Fade brings them back when the caller wants the burst.
 */
#include "meta/screens/ItemReward.h"

#include "data/keys/StringKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "meta/preview/ItemUILoader.h"

namespace {

void SendOut(Image& ring, float duration, float fadeDelay) {
  // A reused cell's rings are still large and faded from last time.
  KillTweens(ring);
  ring.color.a = 1;
  ring.transform().SetLocalScale(1);
  ring.object().SetActive(true);
  TweenScale(ring.transform(), 1.5f, duration);
  TweenFade(ring, 0, duration).SetDelay(fadeDelay);
}

}  // namespace

void ItemReward::Init(int index, MaterialPtr entry, int amount) {
  id = index;
  materialPrefs = std::move(entry);
  number = amount;
  UpdateUI();
}

void ItemReward::Fade(float duration) {
  SendOut(*imgFade, duration, 0);
  // Both rings grow together, but this one fades half a duration later: for 0.3 seconds, growth
  // ends at 0.3 while the fade runs from 0.15 to 0.45.
  SendOut(*imgFade1, duration, duration / 2);
}

void ItemReward::UpdateUI() {
  txtNumber->SetText(fmt::format(StringKeys::x, number));
  objRare->SetActive(materialPrefs->rarityType == RarityType::RARE);
  itemUILoader->InitEntry(materialPrefs, imgMaterial, true);
  objNewItem->SetActive(!materialPrefs->picked);
  imgFade->object().SetActive(false);
  imgFade1->object().SetActive(false);
}
