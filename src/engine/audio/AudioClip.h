#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A sound that is made in code. Nothing is made until a speaker wants it.
class AudioClip {
public:
  static constexpr int kSampleRate = 44100;
  /// One channel, from -1 to 1.
  using Samples = std::vector<float>;

  std::string name;
  std::function<Samples()> make;  ///< Runs on another thread, so it must not touch the engine.
};

}  // namespace engine
