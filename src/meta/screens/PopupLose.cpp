/*
 * Opens the defeat screen, plays its sound, offers an interstitial and brings in the late parts
 * one by one. Show stores the mode and the callback before Init and the Ok button use them.
 */
#include "meta/screens/PopupLose.h"

#include "data/keys/ModelUIKeys.h"
#include "framework/util/Helper.h"
#include "meta/Reveal.h"
#include "meta/preview/ItemUILoader.h"
#include "meta/screens/ResultAdvert.h"
#include "services/AudioManager.h"

void PopupLose::Show(ModeType modeType, Callback onClose) {
  Open([&](PopupLose& popup) {
    popup.modeType = modeType;
    popup.onClose = std::move(onClose);
  });
}

void PopupLose::Init() {
  Popup::Init();
  itemUILoader->InitMascot(ModelUIKeys::ItemFleer, imgGod);
  // Stops a reveal left from an earlier opening before a new one starts.
  StopAllRoutines();
  StartRoutine(ShowLateParts());
  AudioManager::Instance().PLayAudio_Lose();
  OfferResultInterstitial(&AnalyticsManager::LogEventPlus_ShowInterstitial_Lose);
  AnalyticsManager::Instance().LogEventPlus_popup_lose(static_cast<int>(modeType) + 1);
}

// The chicken appears after 2 seconds and the button after 3.
Routine PopupLose::ShowLateParts() {
  objChicken->SetActive(false);
  objButtonOk->SetActive(false);
  co_await Helper::Wait(2);
  PopIn(*objChicken);
  co_await Helper::Wait(1);
  PopIn(*objButtonOk);
}
