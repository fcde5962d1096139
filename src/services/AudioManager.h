#pragma once

#include <memory>
#include <vector>

#include "framework/util/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Plays the music and the sound effects, while the saved sound switch is on. Placed in the start scene.
/// An effect whose clip is not set is skipped.
class AudioManager : public SingletonDontDestroy<AudioManager> {
public:
  using Clip = std::shared_ptr<AudioClip>;

  /// Each starts a track drawn at random from its list.
  void PlayMusic_Lobby();
  void PlayMusic_InGame();
  /// Null for an empty list.
  Clip GetMusic_Lobby() const;
  Clip GetMusic_InGame() const;
  void StopMusic();
  /// Plays the track that the source holds, whatever the switch says.
  void PlayMusic();

  void PlayEffect(const Clip& clip);
  void PlayAudio_Button() { PlayEffect(buttonClip); }
  void PLayAudio_MergeSuccess() { PlayEffect(mergeSuccessClip); }
  void PLayAudio_MergeFail() { PlayEffect(mergeFailClip); }
  void PLayAudio_Win() { PlayEffect(winClip); }
  void PLayAudio_Lose() { PlayEffect(loseClip); }
  void PLayAudio_Upgrade() { PlayEffect(upgradeClip); }
  void PLayAudio_AttackEnemy() { PlayEffect(attackEnemyClip); }
  void PLayAudio_KO() { PlayEffect(koClip); }
  void PLayAudio_Ready() { PlayEffect(readyClip); }
  void PLayAudio_Die() { PlayEffect(dieClip); }
  void PLayAudio_Princess() { PlayEffect(princessClip); }
  void PLayAudio_Boom() { PlayEffect(boomClip); }
  void PLayAudio_Throw() { PlayEffect(throwClip); }
  void PLayAudio_BoxSpider() { PlayEffect(boxClip); }

  Ref<AudioSource> music;
  Ref<AudioSource> sound;
  std::vector<Clip> musicLobbyClips;
  std::vector<Clip> musicInGameClips;
  Clip buttonClip;
  Clip mergeSuccessClip;
  Clip mergeFailClip;
  Clip winClip;
  Clip loseClip;
  Clip upgradeClip;
  Clip attackEnemyClip;
  Clip koClip;
  Clip princessClip;
  Clip boomClip;
  Clip throwClip;
  Clip boxClip;
  Clip readyClip;
  Clip dieClip;

private:
  void StartTrack(Clip (AudioManager::*pick)() const);
};
