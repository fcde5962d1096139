#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/System.h"

namespace engine {

/// The sound device. The application provides one; it is silent while the game is paused, and altogether when
/// there is no device. The device opens after the first frame, and clips are made on another thread.
class Speaker final : public System {
public:
  Speaker();
  ~Speaker() override;

  void Preload(const std::shared_ptr<AudioClip>& clip) { Find(clip); }
  /// Answers a number above 0 for `Stop`. A clip that is not made yet starts when it is.
  int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
  void Stop(int voice);

private:
  struct Sound;
  struct Voice {
    int id;
    Sound* sound;
    float volume;
    bool loop;
    int channel = -1;  ///< None yet.
  };
  enum class Device { Unopened, Open, Missing };

  void Layout() override;
  void OpenDevice();
  Sound& Find(const std::shared_ptr<AudioClip>& clip);
  void MakeNextSound();
  void StartReadyVoices();

  Device device = Device::Unopened;
  bool hasSeenFrame = false;
  bool isPaused = false;
  int lastVoice = 0;
  std::vector<std::unique_ptr<Sound>> sounds;
  std::vector<Voice> voices;
  std::future<void> making;
};

}  // namespace engine
