/*
 * Plays generated sounds through SDL_mixer. `Play` only queues a voice; the work is done in
 * `Layout`, which opens the device, has one sound at a time made on a worker thread and gives
 * channels to voices whose sound is ready. Voices and the list of sounds belong to the calling
 * thread, and `isReady` hands a finished sound over to it.
 */
#include "engine/audio/Speaker.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"

namespace engine {
namespace {

constexpr int kChannels = 16;
constexpr int kBufferSamples = 1024;

void IgnoreMessage(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a page of complaints when it finds no card, and a line for each late buffer.
void SilenceAlsa() {
  // It stays loaded, so that SDL finds the same copy with the handler set.
  void* const library = dlopen("libasound.so.2", RTLD_LAZY);
  // Looked up at run time, so that a system without the library just skips this.
  if (void* const setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreMessage))>(setHandler)(IgnoreMessage);
  }
}

}  // namespace

// The worker fills this in and sets `isReady` last; until then no other thread may read `pcm` or
// `chunk`. The chunk points into `pcm`, which must not change afterwards.
struct Speaker::Sound {
  void Make() {
    for (const float sample : clip->make()) {
      pcm.push_back(Saturate<int16_t>(sample * 32767));
    }
    chunk.abuf = reinterpret_cast<Uint8*>(pcm.data());
    chunk.alen = static_cast<Uint32>(pcm.size() * sizeof(int16_t));
    chunk.volume = MIX_MAX_VOLUME;
    isReady = true;
  }

  std::shared_ptr<AudioClip> clip;
  std::vector<int16_t> pcm;
  Mix_Chunk chunk{};
  std::atomic<bool> isReady = false;
};

Speaker::Speaker() = default;

Speaker::~Speaker() {
  // The device closes before the sounds it reads from are freed. `making` is declared after
  // `sounds`, so it is destroyed earlier, and its destructor waits for the worker.
  if (device == Device::Open) {
    Mix_CloseAudio();
  }
}

int Speaker::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  // Without a device nothing is queued, but callers still get a fresh number.
  if (device != Device::Missing) {
    voices.push_back({lastVoice + 1, &Find(clip), volume, loop});
  }
  return ++lastVoice;
}

void Speaker::Stop(int voice) {
  // A number whose voice has ended or was dropped is no longer found, and nothing happens.
  if (const auto found = std::ranges::find(voices, voice, &Voice::id); found != voices.end()) {
    if (found->channel >= 0) {
      Mix_HaltChannel(found->channel);
    }
    voices.erase(found);
  }
}

void Speaker::Layout() {
  // The exchange answers false on the first call, so the device opens on the second.
  if (std::exchange(hasSeenFrame, true) && device == Device::Unopened) {
    OpenDevice();
  }
  if (device != Device::Open) {
    return;
  }
  if (isPaused != Use<Lifecycle>().IsPaused()) {
    isPaused = !isPaused;
    (isPaused ? Mix_Pause : Mix_Resume)(-1);
  }
  MakeNextSound();
  if (!isPaused) {
    StartReadyVoices();
  }
}

void Speaker::OpenDevice() {
  SilenceAlsa();
  // Allowing no changes (the last 0) makes SDL convert where needed, so the samples can stay
  // 16-bit mono at 44100 Hz.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    Log::Warning("No sound device, so the game is silent ({})", Mix_GetError());
    device = Device::Missing;
    voices.clear();
    return;
  }
  Mix_AllocateChannels(kChannels);
  device = Device::Open;
}

Speaker::Sound& Speaker::Find(const std::shared_ptr<AudioClip>& clip) {
  const auto found = std::ranges::find_if(sounds, [&](const auto& sound) { return sound->clip == clip; });
  // Sounds are held by pointer, so voices and the worker keep valid addresses while the list
  // grows.
  return found != sounds.end() ? **found : *sounds.emplace_back(std::make_unique<Sound>(clip));
}

void Speaker::MakeNextSound() {
  // A poll that does not block. Replacing the future of a running task would wait for it and stall
  // the frame.
  if (making.valid() && making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  const auto next = std::ranges::find_if(sounds, [](const auto& sound) { return !sound->isReady; });
  if (next != sounds.end()) {
    making = std::async(std::launch::async, &Sound::Make, next->get());
  }
}

void Speaker::StartReadyVoices() {
  // Ended voices go first, which frees their channels and keeps `Stop` from halting a channel that
  // has passed to another voice.
  std::erase_if(voices, [](const Voice& voice) { return voice.channel >= 0 && !Mix_Playing(voice.channel); });
  for (Voice& voice : voices) {
    if (voice.channel >= 0 || !voice.sound->isReady) {
      continue;
    }
    // Takes the lowest channel that no voice holds. A looping voice that finds none stays queued
    // and tries again next frame.
    for (int channel = 0; channel < kChannels && voice.channel < 0; ++channel) {
      if (std::ranges::count(voices, channel, &Voice::channel) == 0) {
        Mix_Volume(channel, Saturate(voice.volume * MIX_MAX_VOLUME));
        voice.channel = Mix_PlayChannel(channel, &voice.sound->chunk, voice.loop ? -1 : 0);
      }
    }
  }
  // With every channel busy an effect is dropped: played late, it would only confuse.
  std::erase_if(voices,
                [](const Voice& voice) { return voice.channel < 0 && voice.sound->isReady && !voice.loop; });
}

}  // namespace engine
