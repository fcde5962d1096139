/*
 * Plays music and effects with the sound on and then off, and compares the calls that reached the
 * audio service, in order.
 */
#include <gmock/gmock.h>

#include "content/sounds/Sounds.h"
#include "data/DataManager.h"
#include "engine/core/CallLog.h"
#include "platform/local/LocalServices.h"
#include "services/AudioManager.h"
#include "support/EngineTest.h"

namespace {

using testing::StartsWith;
using AudioManagerTest = EngineTest;

TEST_F(AudioManagerTest, TheSoundSwitchGatesEffectsAndNewTracksButNotResuming) {
  content::BuildAudioManager(SceneObject::Create("Audio"));
  AudioManager& audio = AudioManager::Instance();
  audio.PlayMusic_Lobby();
  audio.PLayAudio_Win();
  DataManager::Instance().AudioPrefs().SetSound(0);
  audio.StopMusic();
  audio.PlayMusic_InGame();
  audio.PLayAudio_KO();
  // Resuming works with the sound off and brings back the lobby track: the refused in-game track
  // must not have taken its place.
  audio.PlayMusic();

  std::vector<std::string> heard;
  for (const CallLog::Call& call : Use<CallLog>().calls) {
    if (call.service == "audio") {
      heard.push_back(call.name);
    }
  }
  EXPECT_THAT(heard, testing::ElementsAre(StartsWith("lobby"), "win", "stop", StartsWith("lobby")));
}

}  // namespace
