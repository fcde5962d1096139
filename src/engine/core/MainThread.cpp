/*
 * Keeps a queue of timed work, filled from any thread and emptied by `RunDue`. `Open` names the
 * calling thread as the main one, and until then, as after `Close`, posts are dropped. One mutex
 * guards all the state, but posted work and the waker run outside it.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Posted {
  float secondsLeft;
  Callback work;
};

// Outside the engine's keeping, since another thread may post while the engine ends.
std::mutex queueMutex;
std::vector<Posted> queue;
std::thread::id mainThread;  ///< No thread while no engine runs.
Callback waker;

}  // namespace

void MainThread::Post(Callback work) {
  PostAfter(0, std::move(work));
}

void MainThread::PostAfter(float seconds, Callback work) {
  Callback wake;
  {
    const std::scoped_lock lock(queueMutex);
    if (work && mainThread != std::thread::id()) {
      queue.push_back({seconds, std::move(work)});
      if (mainThread != std::this_thread::get_id()) {
        wake = waker;
      }
    }
  }
  // Called on a copy after the lock is released, so the waker may itself post.
  if (wake) {
    wake();
  }
}

std::optional<float> MainThread::SecondsToNext() {
  const std::scoped_lock lock(queueMutex);
  std::optional<float> next;
  for (const Posted& posted : queue) {
    // Overdue work counts as 0: waits of 2 and -0.5 seconds give 0.
    next = std::max(0.f, std::min(next.value_or(posted.secondsLeft), posted.secondsLeft));
  }
  return next;
}

void MainThread::SetWaker(Callback wake) {
  const std::scoped_lock lock(queueMutex);
  waker = std::move(wake);
}

bool MainThread::IsCurrent() {
  const std::scoped_lock lock(queueMutex);
  return mainThread == std::this_thread::get_id();
}

void MainThread::Open() {
  const std::scoped_lock lock(queueMutex);
  mainThread = std::this_thread::get_id();
}

void MainThread::RunDue(float realDelta) {
  std::vector<Callback> due;
  {
    const std::scoped_lock lock(queueMutex);
    for (Posted& posted : queue) {
      posted.secondsLeft -= realDelta;
      // Written as a negation so that a not-a-number delay is due at once instead of waiting
      // forever.
      if (!(posted.secondsLeft > 0)) {
        due.push_back(std::exchange(posted.work, nullptr));
      }
    }
    std::erase_if(queue, [](const Posted& posted) { return !posted.work; });
  }
  // Work posted from here joins the queue, not this list, so it waits for the next `RunDue`.
  for (const Callback& work : due) {
    Guarded("posted work", work);
  }
}

void MainThread::Close() {
  // Declared before the lock, so the dropped work is destroyed after the lock is released.
  std::vector<Posted> dropped;
  const std::scoped_lock lock(queueMutex);
  mainThread = {};
  dropped.swap(queue);
}

}  // namespace engine
