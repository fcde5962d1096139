#pragma once

#include "engine/anim/Playback.h"
#include "engine/core/Transform.h"

namespace engine {

/// Poses the bones below one transform from a stack of clips, each fading in over those before it.
/// A bone's rest pose is the one that it has when a clip first names it.
class PoseMixer {
public:
  explicit PoseMixer(Transform& root) : root(root) {}

  /// Makes `playback` the current one. The first ever, or one with no fade, shows in full at once.
  void Start(PlaybackPtr playback, float fadeSeconds);
  /// The one started last, or null.
  PlaybackPtr Current() const { return layers.empty() ? nullptr : layers.back().playback; }

  /// Moves all clips and fades on. Answers what the current clip passed; those fading out are silent.
  Playback::Passed Advance(float seconds);
  /// Writes the mixed pose to the bones.
  void Apply();

private:
  struct Placement {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};
  };
  struct Bone {
    std::string name;
    Ref<Transform> transform;  ///< Empty when the model has no such bone.
    Placement rest;
  };
  struct Layer {
    PlaybackPtr playback;
    std::vector<size_t> boneOfTrack;
    float weight;
    float fadeSeconds;
  };

  size_t Bind(const std::string& name);
  void Sample(const Layer& layer, std::vector<Placement>& pose) const;

  Transform& root;
  std::vector<Bone> bones;
  std::vector<Layer> layers;               ///< Oldest first.
  std::vector<Placement> mixed, incoming;  ///< Scratch, relative to the rest pose.
};

}  // namespace engine
