/*
 * Keeps a stack of playing clips and writes their blend to the bones. `Start` adds a layer and
 * binds its tracks to bone slots, `Advance` moves times and weights, and `Apply` samples and
 * writes. The bottom layer has weight 1, so there is a full pose to blend onto.
 */
#include "engine/anim/PoseMixer.h"

namespace engine {

void PoseMixer::Start(PlaybackPtr playback, float fadeSeconds) {
  if (fadeSeconds <= 0) {
    layers.clear();
  } else if (!layers.empty() && layers.back().weight == 0) {
    // A layer still at weight 0 has not been seen, as when two clips start in one frame, so it is
    // replaced.
    layers.pop_back();
  }
  Layer layer{std::move(playback), {}, layers.empty() ? 1.0f : 0.0f, fadeSeconds};
  for (const AnimationClip::Track& track : layer.playback->Clip()->Tracks()) {
    layer.boneOfTrack.push_back(Bind(track.bone));
  }
  layers.push_back(std::move(layer));
}

size_t PoseMixer::Bind(const std::string& name) {
  const size_t index = std::ranges::find(bones, name, &Bone::name) - bones.begin();
  // Slots are never removed, so the indices in the layers hold. The rest pose is read just once,
  // because later the transform holds an animated one.
  if (index == bones.size()) {
    Bone bone{name, root.FindDescendant(name), {}};
    if (const Transform* found = bone.transform.Get()) {
      bone.rest = {found->LocalPosition(), found->LocalRotation(), found->LocalScale()};
    }
    bones.push_back(std::move(bone));
  }
  return index;
}

Playback::Passed PoseMixer::Advance(float seconds) {
  Playback::Passed passed;
  auto firstSeen = layers.begin();
  for (auto layer = layers.begin(); layer != layers.end(); ++layer) {
    // Overwritten by each layer, so the answer is that of the last, the current clip.
    passed = layer->playback->Advance(seconds);
    if (layer->weight < 1) {
      layer->weight = Clamp01(layer->weight + seconds / layer->fadeSeconds);
    }
    if (layer->weight == 1) {
      firstSeen = layer;
    }
  }
  // A layer at full weight hides those below it: of weights 1, 0.4 and 1, just the last stays.
  layers.erase(layers.begin(), firstSeen);
  return passed;
}

void PoseMixer::Sample(const Layer& layer, std::vector<Placement>& pose) const {
  // Bones that this clip has no track for get the neutral placement, which blends them back to
  // rest.
  pose.assign(bones.size(), {});
  const AnimationClip& clip = *layer.playback->Clip();
  for (size_t track = 0; track < layer.boneOfTrack.size(); ++track) {
    const BonePose sample = clip.Sample(clip.Tracks()[track], layer.playback->Time());
    pose[layer.boneOfTrack[track]] = {sample.offset, Euler(sample.angles), sample.scale};
  }
}

void PoseMixer::Apply() {
  if (layers.empty()) {
    return;
  }
  Sample(layers.front(), mixed);
  for (auto layer = layers.begin() + 1; layer != layers.end(); ++layer) {
    Sample(*layer, incoming);
    for (size_t i = 0; i < bones.size(); ++i) {
      // Each layer blends over the result so far: 10, then 20 at 0.5, then 0 at 0.5 gives 15 and
      // then 7.5.
      mixed[i] = {Lerp(mixed[i].position, incoming[i].position, layer->weight),
                  Lerp(mixed[i].rotation, incoming[i].rotation, layer->weight),
                  Lerp(mixed[i].scale, incoming[i].scale, layer->weight)};
    }
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    if (Transform* bone = bones[i].transform.Get()) {
      const Placement& rest = bones[i].rest;
      bone->SetLocalPosition(rest.position + mixed[i].position);
      bone->SetLocalRotation(mixed[i].rotation * rest.rotation);
      bone->SetLocalScale(rest.scale * mixed[i].scale);
    }
  }
}

}  // namespace engine
