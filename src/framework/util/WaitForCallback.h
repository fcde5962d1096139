#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"

namespace Tarvic::Framework {

/// Lets a routine wait for a callback: the starter runs at once and is given the callback to answer with.
/// An answer that comes after the routine has ended is harmless.
template <class TResult>
class WaitForCallback final : public engine::WaitCondition {
public:
  using Completion = std::function<void(TResult)>;

  explicit WaitForCallback(const std::function<void(Completion)>& starter) {
    starter([answer = answer](TResult result) { *answer = {true, std::move(result)}; });
  }

  bool KeepWaiting() const override { return !answer->done; }
  const TResult& Result() const { return answer->result; }

private:
  struct Answer {
    bool done = false;
    TResult result{};
  };

  std::shared_ptr<Answer> answer = std::make_shared<Answer>();
};

}  // namespace Tarvic::Framework
