/*
 * Fills both previews and holds back the close button for 2 seconds, on the popup's timer as this
 * class has none.
 */
#include "meta/unlock/LockedItemOffer.h"

#include "data/keys/ModelUIKeys.h"
#include "meta/preview/ItemUILoader.h"

void LockedItemOffer::Present(Behaviour& popup) {
  itemUILoader->InitMascot(ModelUIKeys::ItemGod, imgGod);
  itemUILoaderMaterial->InitEntry(materialPrefs, imgMaterial, true);
  objButtonClose->SetActive(false);
  popup.Delay(2, [this] { objButtonClose->SetActive(true); });
}
