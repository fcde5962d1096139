/*
 * Turns a behaviour's switches into its life-cycle calls, and starts its routines. Sync compares
 * the state that the switches ask for with the one that is running and calls a moment only when
 * they differ, so a repeated call with nothing changed does nothing.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Routines.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
  isEnabled = value;
  Sync();
}

RunningRoutine Behaviour::StartRoutine(Routine routine) {
  if (!IsAlive() || !object().IsActive()) {
    Log::Warning("A routine cannot start on the inactive object {}", object().Name());
    return {};
  }
  return Use<Routines>().Start(*this, std::move(routine));
}

RunningRoutine Behaviour::Delay(float seconds, Callback callback) {
  return StartRoutine(After(WaitFor::Seconds(seconds), std::move(callback)));
}

RunningRoutine Behaviour::DelayRealTime(float seconds, Callback callback) {
  return StartRoutine(After(WaitFor::RealSeconds(seconds), std::move(callback)));
}

RunningRoutine Behaviour::DelayEndOfFrame(Callback callback) {
  return StartRoutine(After(WaitFor::EndOfFrame(), std::move(callback)));
}

void Behaviour::Sync() {
  if (!isCreated && !isDying && object().IsActive()) {
    isCreated = true;
    // While `OnCreate` runs, a nested Sync, as from `SetEnabled`, returns early below. The
    // switches are read afterwards, so a behaviour that disables itself there is not activated.
    isCreating = true;
    Call(&Behaviour::OnCreate);
    isCreating = false;
  }
  const bool shouldRun = isEnabled && !isDying && object().IsActive();
  if (isCreating || shouldRun == isRunning) {
    return;
  }
  isRunning = shouldRun;
  ++activation;
  if (isRunning) {
    Use<World>().Enlist(*this);
  }
  Call(isRunning ? &Behaviour::OnActivate : &Behaviour::OnDeactivate);
}

void Behaviour::SyncAll(const std::vector<Ref<Behaviour>>& behaviours) {
  for (const Ref<Behaviour>& behaviour : behaviours) {
    if (behaviour && behaviour->WakesFirst() && behaviour->object().IsActive()) {
      behaviour->Sync();
    }
  }
  // Those woken above pass through Sync without effect. The reference is tested again, since a
  // moment called meanwhile may have destroyed the behaviour.
  for (const Ref<Behaviour>& behaviour : behaviours) {
    if (behaviour) {
      behaviour->Sync();
    }
  }
}

void Behaviour::Call(void (Behaviour::*moment)()) {
  Guarded(typeid(*this).name(), [&] { (this->*moment)(); });
}

}  // namespace engine
