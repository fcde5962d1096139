/*
 * Draws the booster's remaining time, as a clock and as a bar.
 */
#include "meta/booster/StoneCountdowns.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/Helper.h"

// The remainder drops whole hours: 3725 seconds become 125, shown as two minutes and five seconds.
void Time_StoneLucky::UpdateUI_Time(int time) {
  // A countdown that starts at 0 ends at -1.
  txtTime->SetText(Helper::FormatTimer(std::max(time, 0) % 3600));
}

void Time_StoneSlot::Run(int seconds, Callback callback) {
  // Set before the base starts, since drawing the bar divides by it.
  maxTime = DataManager::Instance().StoneLuckyPrefs().maxSecs;
  TimeCoolDownBase::Run(seconds, std::move(callback));
}

void Time_StoneSlot::UpdateUI_Time(int time) {
  imgBar->fillAmount = maxTime > 0 ? Clamp01(static_cast<float>(time) / static_cast<float>(maxTime)) : 0;
}
