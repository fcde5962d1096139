#include "content/sounds/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "services/AudioManager.h"

namespace content {

void BuildAudioManager(SceneObject& object) {
  auto& manager = object.Add<AudioManager>();
  manager.sound = object.Add<AudioSource>();
  manager.sound->volume = 0.6f;
  manager.music = object.Add<AudioSource>();
  manager.music->volume = 0.4f;
  manager.music->loop = true;

  SetEffects(manager);
  manager.musicLobbyClips = LobbyMusic();
  manager.musicInGameClips = FightMusic();
  // What plays when sound is switched on in a run that began with it off.
  manager.music->clip = manager.musicLobbyClips.front();
  std::ranges::for_each(manager.musicLobbyClips, AudioSource::Preload);
  std::ranges::for_each(manager.musicInGameClips, AudioSource::Preload);
}

}  // namespace content
