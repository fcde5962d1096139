#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

/// The scheduler behind `Behaviour::StartRoutine`. Internal to the engine.
class Routines {
public:
  enum class Moment { Frame, EndOfFrame };

  /// Runs the routine up to its first wait.
  RunningRoutine Start(Behaviour& owner, Routine routine);
  /// Resumes, oldest first, the routines whose wait ends at this moment.
  void Resume(Moment moment);

private:
  static void Run(RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> running;
};

}  // namespace engine
