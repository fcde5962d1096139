/*
 * Plays random music tracks on one source and one-shot effects on another. The saved switch is
 * read at each start, not while something plays, so silencing current music takes `StopMusic`.
 */
#include "services/AudioManager.h"

#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace {

bool IsSoundOn() {
  return DataManager::Instance().AudioPrefs().sound > 0;
}

// Passing the size as the upper limit relies on `Range` leaving that limit out.
AudioManager::Clip Draw(const std::vector<AudioManager::Clip>& tracks) {
  return tracks.empty() ? nullptr : tracks[Random::Range(0, static_cast<int>(tracks.size()))];
}

}  // namespace

void AudioManager::PlayMusic_Lobby() {
  StartTrack(&AudioManager::GetMusic_Lobby);
}

void AudioManager::PlayMusic_InGame() {
  StartTrack(&AudioManager::GetMusic_InGame);
}

AudioManager::Clip AudioManager::GetMusic_Lobby() const {
  return Draw(musicLobbyClips);
}

AudioManager::Clip AudioManager::GetMusic_InGame() const {
  return Draw(musicInGameClips);
}

void AudioManager::StopMusic() {
  if (music) {
    music->Stop();
  }
}

void AudioManager::PlayMusic() {
  if (music) {
    music->Play();
  }
}

// The track is drawn only once the source and the switch allow it. An empty list leaves the source
// with a null clip.
void AudioManager::StartTrack(Clip (AudioManager::*pick)() const) {
  if (music && IsSoundOn()) {
    music->clip = (this->*pick)();
    music->loop = true;
    music->Play();
  }
}

void AudioManager::PlayEffect(const Clip& clip) {
  if (clip && IsSoundOn()) {
    sound->PlayOneShot(clip);
  }
}
