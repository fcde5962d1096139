/*
 * Tells the player of a failed merge, granting one random material as the popup opens. The buttons
 * run the callbacks kept by Show and then dismiss the popup.
 */
#include "meta/merge/PopupMergeFail.h"

#include "data/DataManager.h"
#include "data/keys/StringKeys.h"
#include "engine/ui/Label.h"
#include "framework/events/GameEvents.h"
#include "meta/preview/ItemUILoader.h"
#include "services/AudioManager.h"

void PopupMergeFail::Show(Callback onMakeMore, Callback onPlay) {
  Open([&](PopupMergeFail& popup) {
    popup.onMakeMore = std::move(onMakeMore);
    popup.onPlay = std::move(onPlay);
  });
}

void PopupMergeFail::Init() {
  Popup::Init();
  GameMaterialsPrefs& collection = DataManager::Instance().GameMaterials();
  // With no material on offer nothing is added and the number and picture are left alone, but the
  // sound still plays.
  if (const MaterialPtr consolation = collection.GetNewRandomMaterial()) {
    collection.AddMaterial(consolation, 1);
    txtNumber->SetText(fmt::format(StringKeys::x, 1));
    itemUILoader->InitEntry(consolation, imgIcon, false);
  }
  AudioManager::Instance().PLayAudio_MergeFail();
}

void PopupMergeFail::ButtonMakeMore() {
  // Listeners hear of the changed materials before the caller's callback runs.
  Server::Get<OnMaterialChanged>().Dispatch();
  CallIfSet(onMakeMore);
  Dismiss();
}

void PopupMergeFail::ButtonPlay() {
  CallIfSet(onPlay);
  Dismiss();
}
