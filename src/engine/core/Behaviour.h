#pragma once

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

/// A component that the engine calls at fixed moments. Override the moments privately or as protected.
/// What a moment throws is logged, and the frame goes on.
/// Moments that a class does not override cost nothing.
class Behaviour : public Component {
public:
  /// The behaviour's own switch. Switching it off leaves its routines running.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool value);
  /// Between `OnActivate` and `OnDeactivate`: enabled, on an active object.
  bool IsActiveAndEnabled() const { return isRunning; }

  /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed; on an
  /// inactive object it does not start.
  RunningRoutine StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }
  uint32_t RoutineEpoch() const { return routineEpoch; }

  /// Routines that wait and then call back:
  /// in scaled seconds, in real seconds, or after this frame's drawing.
  RunningRoutine Delay(float seconds, Callback callback);
  RunningRoutine DelayRealTime(float seconds, Callback callback);
  RunningRoutine DelayEndOfFrame(Callback callback);

  /// Managers answer true, to wake before everything else that becomes active with them.
  virtual bool WakesFirst() const { return false; }

  /// Once, when the object is first active, even if the behaviour is not enabled.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  /// Once, before the first `OnStep`, `OnFrame` or `OnLateFrame`.
  virtual void OnFirstFrame() {}
  /// Before each physics step.
  virtual void OnStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  /// Also comes before destruction.
  virtual void OnDeactivate() {}
  /// Only if `OnCreate` ran.
  virtual void OnDestroy() {}

  // The application's moments, heard while active and enabled.
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

private:
  friend class SceneObject;
  friend class World;

  /// Notes which of the recurring moments `T` overrides. An override that is out of reach counts as one.
  template <class T>
  void DetectMoments() {
    wantsStep = !requires {
      Inherited(&T::OnStep);
    };
    wantsFrame = !requires {
      Inherited(&T::OnFrame);
    };
    wantsLateFrame = !requires {
      Inherited(&T::OnLateFrame);
    };
  }
  static void Inherited(void (Behaviour::*)()) {}

  /// Calls whichever of `OnCreate`, `OnActivate` and `OnDeactivate` the switches now ask for.
  void Sync();
  static void SyncAll(const std::vector<Ref<Behaviour>>& behaviours);
  void Call(void (Behaviour::*moment)());

  bool isEnabled = true;
  bool isCreated = false;
  bool isCreating = false;
  bool isRunning = false;
  bool hadFirstFrame = false;
  bool isDying = false;
  bool wantsStep = false;
  bool wantsFrame = false;
  bool wantsLateFrame = false;
  uint32_t activation = 0;  ///< Counts activations, so that the frame lists can drop outdated entries.
  uint32_t routineEpoch = 0;
};

}  // namespace engine
