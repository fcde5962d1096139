#pragma once

#include <memory>
#include <vector>

class AudioManager;

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace content {

/// Makes the object the game's `AudioManager`, with its sources, effects and music.
void BuildAudioManager(engine::SceneObject& object);

void SetEffects(AudioManager& manager);
// Those that objects of the rope mode carry themselves.
std::shared_ptr<engine::AudioClip> RopeSound();
std::shared_ptr<engine::AudioClip> BlasterSound();
std::shared_ptr<engine::AudioClip> WoundSound();

std::vector<std::shared_ptr<engine::AudioClip>> LobbyMusic();
std::vector<std::shared_ptr<engine::AudioClip>> FightMusic();

}  // namespace content
