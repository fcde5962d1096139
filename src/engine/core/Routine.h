#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/HandlerChain.h"

namespace engine {

struct RoutineState;

/// A resumable piece of work: any function that returns `Routine` and uses `co_await`. It does nothing until
/// it is given to `Behaviour::StartRoutine` or awaited by another routine. Take its parameters by value, and
/// do not write it as a capturing lambda: references and captures do not survive the first wait.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    RoutineState* state = nullptr;
    std::exception_ptr fault;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) {
      frame.destroy();
    }
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const;

private:
  friend class Routines;

  explicit Routine(Frame coroutine) : frame(coroutine) {}

  Frame frame;
};

/// A wait for `co_await`. It is a plain value: each routine that awaits it gets a deadline of its own.
struct WaitFor {
  enum class Kind { Seconds, RealSeconds, EndOfFrame };

  /// Scaled game time. It ends in a later frame, however short it is.
  static WaitFor Seconds(float time) { return {Kind::Seconds, time}; }
  static WaitFor RealSeconds(float time) { return {Kind::RealSeconds, time}; }
  static WaitFor NextFrame() { return RealSeconds(0); }
  /// After this frame's drawing.
  static WaitFor EndOfFrame() { return {Kind::EndOfFrame}; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}

  Kind kind = Kind::Seconds;
  float seconds = 0;
};

/// A wait for `co_await` that is asked at once, and then once a frame, whether it goes on.
class WaitCondition {
public:
  virtual ~WaitCondition() = default;
  virtual bool KeepWaiting() const = 0;

  struct Awaiter {
    bool await_ready() const { return !condition->KeepWaiting(); }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}

    const WaitCondition* condition;
  };
  Awaiter operator co_await() const { return {this}; }
};

/// Waits, then calls `callback` if there is one.
Routine After(WaitFor wait, Callback callback);

/// Follows a started routine. Dropping it does not stop the routine.
class RunningRoutine {
public:
  RunningRoutine() = default;
  explicit RunningRoutine(std::weak_ptr<RoutineState> started) : state(std::move(started)) {}

  bool IsRunning() const;
  /// It will not resume again. Harmless when it has ended.
  void Stop();

private:
  std::weak_ptr<RoutineState> state;
};

}  // namespace engine
