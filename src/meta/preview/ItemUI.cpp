/*
 * Poses a loaded model for its preview camera. ItemUI stops the spin, builds the body if the entry
 * is a hero, and then sets place, size and facing. Without a loaded model, both Init methods do
 * nothing.
 */
#include "meta/preview/ItemUI.h"

#include "meta/preview/HeroFragmentLoader.h"
#include "meta/preview/ItemRotate.h"

namespace {

constexpr float kHeroScale = 0.45f;

// Sizes for single items, by id: 1 gives 1.3, while an unlisted id such as 2 gives 0.9. Heroes use
// the fixed scale above instead.
float ItemScale(int heroID) {
  switch (heroID) {
    case 1:
      return 1.3f;
    case 4:
      return 1.1f;
    case 5:
    case 9:
      return 1;
    case 10:
    case 11:
      return 0.8f;
    default:
      return 0.9f;
  }
}

}  // namespace

void ItemUI::Init(const MaterialPtr& materialPrefs) {
  if (!objItem) {
    return;
  }
  Stop();
  const bool isHero = materialPrefs->heroPrefs.isHero;
  if (isHero) {
    heroFragmentLoader->Init(materialPrefs);
  }
  Transform& model = objItem->transform();
  model.SetLocalPosition({0, -0.4f, 0});
  model.SetLocalScale(isHero ? kHeroScale : ItemScale(materialPrefs->heroID));
  model.SetLocalRotation({});
}

void ItemUI::Play() {
  itemRotate->SetEnabled(true);
}

void ItemUI::Stop() {
  itemRotate->SetEnabled(false);
  // Stopping also turns the model to the front, whatever angle the spin had reached.
  itemRotate->transform().SetEulerAngles({0, 180, 0});
}

void HeroUI::Init(const MaterialPtr& materialPrefs) {
  if (objItem) {
    objItem->transform().SetLocalPosition({0, -1, 0});
    heroFragmentLoader->Init(materialPrefs);
  }
}
