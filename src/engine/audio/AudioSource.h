#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Plays clips through the `Speaker`. Without one it works the same, silently.
class AudioSource : public Behaviour {
public:
  /// Starts `clip` from its beginning, in place of whatever this source was playing.
  void Play();
  void Stop();
  /// Plays a clip once, on top of everything else.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot);
  /// Has a clip made ahead of time, so that it will not be late.
  static void Preload(const std::shared_ptr<AudioClip>& upcoming);

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;

private:
  void OnDeactivate() override { Stop(); }

  int voice = 0;  ///< What `Play` started; 0 when stopped and -1 when there is no speaker.
};

}  // namespace engine
