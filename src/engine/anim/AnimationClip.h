#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// How far a bone is from its rest pose, in its parent's axes.
struct BonePose {
  Vec3 angles{0};  ///< Degrees. Keys are mixed angle by angle, so 0 to 360 is a full turn.
  Vec3 offset{0};
  Vec3 scale{1};

  bool operator==(const BonePose&) const = default;
};

/// A call that a clip makes when playback passes `time`.
struct ClipEvent {
  float time = 0;
  std::string function;
  std::string text;

  bool operator==(const ClipEvent&) const = default;
};

/// Keyframes for bones, which are the descendants of an `Animator` by name. Motion is smooth through the keys
/// and never overshoots one, so two equal keys are a hold. Bones without keys rest.
///
///     clip->Key("Jaw", 0, {}).Key("Jaw", 0.2f, {.angles = {30, 0, 0}}).Event(0.2f, "bite");
class AnimationClip {
public:
  /// The function that `Event` calls.
  static constexpr const char* kOnEvent = "OnEvent";

  enum class Wrap {
    Once,  ///< Stays on its last pose.
    Loop,  ///< Leads from each bone's last key back to its first.
  };

  struct Keyframe {
    float time = 0;
    BonePose pose;
  };
  struct Track {
    std::string bone;
    std::vector<Keyframe> keys;  ///< By time; never empty.
  };

  /// `length` is in seconds and must be positive.
  AnimationClip(std::string name, float length, Wrap wrap = Wrap::Once);

  /// Keys come in any order; a second one at the same time replaces the first.
  AnimationClip& Key(std::string_view bone, float time, const BonePose& pose);
  AnimationClip& Event(float time, std::string text) { return AddEvent({time, kOnEvent, std::move(text)}); }
  /// An event equal to one that the clip has is dropped. One outside the clip's length is never reached.
  AnimationClip& AddEvent(ClipEvent event);

  const std::string& Name() const { return name; }
  float Length() const { return length; }
  bool Loops() const { return wrap == Wrap::Loop; }
  const std::vector<Track>& Tracks() const { return tracks; }
  /// By time.
  const std::vector<ClipEvent>& Events() const { return events; }

  /// `time` runs from 0 to the length.
  BonePose Sample(const Track& track, float time) const;

private:
  std::string name;
  float length;
  Wrap wrap;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

using ClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
