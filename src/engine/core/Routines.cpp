/*
 * Drives coroutines step by step on behalf of their owning behaviours. Each started routine has a
 * state with a stack of frames: awaiting another routine pushes its frame, and awaiting a wait
 * records when to go on. Run resumes the top frame until a wait is recorded or the routine ends,
 * and Resume calls it for states whose wait is due.
 */
#include "engine/core/Routines.h"

#include "engine/core/Behaviour.h"

namespace engine {
namespace {

/// Frame times are summed floats, so a wait of a whole number of frames may fall a hair short.
constexpr double kDeadlineSlack = 1e-5;

}  // namespace

struct RoutineState {
  // A changed epoch on the owner ends all routines started under the old one, without visiting
  // them.
  bool IsRunning() const { return !isStopped && owner && owner->RoutineEpoch() == epoch; }

  void BeginWait(WaitFor next, const WaitCondition* until) {
    wait = next.kind;
    condition = until;
    waitFrame = Time::Frame();
    // A wait of 0.5 seconds begun at 10 gets the deadline 10.49999.
    deadline =
        (wait == WaitFor::Kind::Seconds ? Time::Now() : Time::RealNow()) + next.seconds - kDeadlineSlack;
    isWaiting = true;
  }

  bool IsDue(Routines::Moment moment) const {
    if (wait == WaitFor::Kind::EndOfFrame) {
      return moment == Routines::Moment::EndOfFrame;
    }
    const double now = wait == WaitFor::Kind::Seconds ? Time::Now() : Time::RealNow();
    // The frame test keeps a zero-length wait from ending in the frame it began. The condition
    // comes last, so it is asked only once the other tests pass.
    return moment == Routines::Moment::Frame && Time::Frame() > waitFrame && now >= deadline &&
           !(condition && condition->KeepWaiting());
  }

  Routine root;
  Ref<Behaviour> owner;
  uint32_t epoch = 0;
  std::vector<Routine::Frame> stack;  ///< The root, then the routines that it is awaiting.
  WaitFor::Kind wait = WaitFor::Kind::Seconds;
  const WaitCondition* condition = nullptr;
  double deadline = 0;
  int64_t waitFrame = 0;
  bool isWaiting = false;
  bool isStopped = false;
};

// Control returns to the loop in Run, which finds the awaited frame on top and starts it without
// waiting a frame.
void Routine::await_suspend(Frame caller) {
  frame.promise().state = caller.promise().state;
  frame.promise().state->stack.push_back(frame);
}

// Runs as the caller resumes, so an exception from the awaited routine surfaces at its co_await
// and can be caught there.
void Routine::await_resume() const {
  if (frame.promise().fault) {
    std::rethrow_exception(frame.promise().fault);
  }
}

void WaitFor::await_suspend(Routine::Frame caller) const {
  caller.promise().state->BeginWait(*this, nullptr);
}

void WaitCondition::Awaiter::await_suspend(Routine::Frame caller) const {
  caller.promise().state->BeginWait(WaitFor::NextFrame(), condition);
}

Routine After(WaitFor wait, Callback callback) {
  co_await wait;
  CallIfSet(std::move(callback));
}

bool RunningRoutine::IsRunning() const {
  const auto started = state.lock();
  return started && started->IsRunning();
}

void RunningRoutine::Stop() {
  if (const auto started = state.lock()) {
    started->isStopped = true;
  }
}

RunningRoutine Routines::Start(Behaviour& owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>(std::move(routine), owner, owner.RoutineEpoch());
  state->root.frame.promise().state = state.get();
  state->stack.push_back(state->root.frame);
  // Stored before the first run, since the returned handle is weak and `running` is what keeps the
  // state alive.
  running.push_back(state);
  Run(*state);
  return RunningRoutine(state);
}

void Routines::Resume(Moment moment) {
  // Routines started on the way wait for the next round.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // This refers to the state itself, not the vector's element, so it stays valid when a routine
    // starts another and `running` grows.
    RoutineState& state = *running[i];
    Guarded("a wait condition", [&] {
      if (state.IsRunning() && state.IsDue(moment)) {
        Run(state);
      }
    });
  }
  // Frames are freed only here, so a routine that stops itself still has its locals.
  std::erase_if(running, [](const auto& state) { return !state->IsRunning(); });
}

void Routines::Run(RoutineState& state) {
  // Read before resuming, because the routine may destroy its owner and using the dead reference
  // would then throw.
  const char* const ownerType = typeid(*state.owner).name();
  state.isWaiting = false;
  while (!state.isWaiting && state.IsRunning()) {
    const Routine::Frame frame = state.stack.back();
    frame.resume();
    if (frame.done()) {
      // Only the handle is popped; the awaiting frame still owns the finished one and reads its
      // fault on the next pass.
      state.stack.pop_back();
    }
    if (state.stack.empty()) {
      // Ends the loop and lets Resume erase the state; the root has no awaiting caller, so its
      // fault is rethrown here.
      state.isStopped = true;
      Guarded(ownerType, [&] { state.root.await_resume(); });
    }
  }
}

}  // namespace engine
