/*
 * Shows one shield at a time for the buff's length, and stops the older timer so that it cannot
 * end a newer buff early.
 */
#include "duel/BuffBase.h"

#include "data/tables/DB_Hero.h"

void BuffBase::OnFirstFrame() {
  timeBuff = DB_Hero::GetTimeBuffShield();
}

void BuffBase::Show(SceneObject& shield, Callback done) {
  onComplete = std::move(done);
  HideShields();
  shield.SetActive(true);
  StopAllRoutines();
  Delay(timeBuff, [this] {
    HideShields();
    CallIfSet(onComplete);
  });
}

void BuffBase::HideShields() {
  armorShield->SetActive(false);
  powerShield->SetActive(false);
}
