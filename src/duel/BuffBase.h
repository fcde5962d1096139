#pragma once

#include "duel/Mounts.h"

/// Shows the shield of a fighter's buff, and times the buff.
class BuffBase : public Mount {
public:
  Ref<SceneObject> armorShield;
  Ref<SceneObject> powerShield;
  float timeBuff = 60;  ///< Game seconds. Replaced from the hero table at the first frame.

  // `done` runs when the time is up. A new buff replaces the running one, whose `done` is then dropped.
  void ShowShield_Armor(Callback done) { Show(*armorShield, std::move(done)); }
  void ShowShield_Power(Callback done) { Show(*powerShield, std::move(done)); }

private:
  void OnCreate() override { HangUnderTarget(); }
  void OnFirstFrame() override;

  void Show(SceneObject& shield, Callback done);
  void HideShields();

  Callback onComplete;
};
