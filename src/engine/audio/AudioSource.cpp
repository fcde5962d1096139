/*
 * Passes requests to the speaker service and logs them, keeping the number of one voice so that it
 * can be replaced or stopped.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Speaker.h"
#include "engine/core/CallLog.h"

namespace engine {
namespace {

// Logs before looking for a speaker, so the log is the same without one.
int Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  CallLog::Record("audio", clip->name, loop ? R"({"loop":true})" : R"({"loop":false})");
  Speaker* const speaker = FindService<Speaker>();
  return speaker ? speaker->Play(clip, volume, loop) : -1;
}

}  // namespace

void AudioSource::Play() {
  Stop();
  if (clip) {
    voice = Start(clip, volume, loop);
  }
}

void AudioSource::Stop() {
  // A voice of -1 goes on, so that its stop is logged as well.
  if (voice == 0) {
    return;
  }
  CallLog::Record("audio", "stop");
  if (Speaker* speaker = FindService<Speaker>()) {
    speaker->Stop(voice);
  }
  voice = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) {
  if (oneShot) {
    // The number is dropped, so `Stop` does not cut a one-shot short.
    Start(oneShot, volume, false);
  }
}

void AudioSource::Preload(const std::shared_ptr<AudioClip>& upcoming) {
  if (Speaker* speaker = FindService<Speaker>(); speaker && upcoming) {
    speaker->Preload(upcoming);
  }
}

}  // namespace engine
