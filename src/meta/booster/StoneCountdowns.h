#pragma once

#include "framework/ui/TimeCoolDownBase.h"
#include "meta/Controls.h"

/// The main menu's booster clock: minutes and seconds, without the hours.
class Time_StoneLucky : public TimeCoolDownBase {
public:
  void StartTime() override { objTime->SetActive(true); }
  void StopTime() override { objTime->SetActive(false); }
  void UpdateUI_Time(int time) override;

  Ref<Label> txtTime;
  Ref<SceneObject> objTime;  ///< Not the countdown's own object, which must stay active to tick.
};

/// The bar that drains on the fourth merge slot.
class Time_StoneSlot : public TimeCoolDownBase {
public:
  void Run(int seconds, Callback callback) override;
  void StartTime() override { UpdateUI_Time(curTime); }
  void UpdateUI_Time(int time) override;

  Ref<Image> imgBar;

private:
  int maxTime = 0;  ///< The seconds of a full bar.
};
