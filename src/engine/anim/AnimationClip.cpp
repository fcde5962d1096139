/*
 * Builds a clip's sorted keys and events and turns one bone's keys into a pose at a given time.
 * Building keeps each track ordered by time, and sampling relies on that order to search for the
 * two keys around the time. Those two and one neighbour on either side go to a cubic segment,
 * which mixes angles, offset and scale axis by axis.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

/// The slope through a key between two chords: flat at a peak or a hold, which is what prevents overshoot.
float Slope(float before, float after) {
  // The harmonic mean stays below twice the gentler chord: chords of 1 and 3 give 1.5.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// A Hermite curve between the middle two of four keys.
class Segment {
public:
  Segment(const std::array<float, 4>& times, float time) : span(times[2] - times[1]) {
    // Where a neighbour is missing, the caller repeats the end key, so the times are equal. The
    // zero then makes that chord flat, and the motion eases out of the first key and into the
    // last.
    perBefore = times[1] > times[0] ? 1 / (times[1] - times[0]) : 0;
    perAfter = times[3] > times[2] ? 1 / (times[3] - times[2]) : 0;
    const float t = (time - times[1]) / span;
    rise = SmoothStep(t);
    leaving = t * (1 - t) * (1 - t) * span;
    arriving = t * t * (t - 1) * span;
  }

  Vec3 Mix(Vec3 before, Vec3 from, Vec3 to, Vec3 after) const {
    Vec3 value = from;
    for (int axis = 0; axis < 3; ++axis) {
      if (const float change = to[axis] - from[axis]; change != 0) {
        const float chord = change / span;
        // The neighbours' chords are slopes per second, which is why `leaving` and `arriving`
        // carry a factor of `span`.
        value[axis] += rise * change + leaving * Slope((from[axis] - before[axis]) * perBefore, chord) +
                       arriving * Slope(chord, (after[axis] - to[axis]) * perAfter);
      }
    }
    return value;
  }

private:
  float span;
  float perBefore, perAfter;
  float rise, leaving, arriving;
};

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, Wrap wrap)
    : name(std::move(name)), length(length), wrap(wrap) {
  // Written as a negation so that NaN is refused too. The message needs `this->name`, as the
  // parameter has been moved from.
  if (!(length > 0)) {
    throw std::invalid_argument("The clip \"" + this->name + "\" has no length");
  }
}

// New tracks go to the end, so the track indices that a mixer took earlier stay valid. Times are
// clamped before the search: in a clip of length 1, a key at 1.5 replaces one at 1.
AnimationClip& AnimationClip::Key(std::string_view bone, float time, const BonePose& pose) {
  auto track = std::ranges::find(tracks, bone, &Track::bone);
  if (track == tracks.end()) {
    track = tracks.insert(track, {std::string(bone), {}});
  }
  time = std::clamp(time, 0.0f, length);
  const auto place = std::ranges::lower_bound(track->keys, time, {}, &Keyframe::time);
  if (place != track->keys.end() && place->time == time) {
    place->pose = pose;
  } else {
    track->keys.insert(place, {time, pose});
  }
  return *this;
}

AnimationClip& AnimationClip::AddEvent(ClipEvent event) {
  if (std::ranges::find(events, event) == events.end()) {
    // The upper bound puts an event after those of the same time, so they fire in the order in
    // which they were added.
    const auto place = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(place, std::move(event));
  }
  return *this;
}

BonePose AnimationClip::Sample(const Track& track, float time) const {
  const std::vector<Keyframe>& keys = track.keys;
  const int count = static_cast<int>(keys.size());
  // A track with keys at both ends closes its own loop, possibly a full turn further on.
  const bool wraps = Loops() && keys.back().time - keys.front().time < length;
  const int next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin());
  if (count == 1 || (!wraps && (next == 0 || next == count))) {
    return keys[next == 0 ? 0 : count - 1].pose;
  }

  std::array<float, 4> times;
  std::array<const BonePose*, 4> poses;
  for (int i = 0; i < 4; ++i) {
    // With 3 keys, a length of 2 and `next` 0, the indices -2 to 1 pick keys 1, 2, 0 and 1, the
    // first two a lap (2 seconds) earlier. One lap either way is enough, since a single key has
    // returned above.
    const int index = wraps ? next - 2 + i : std::clamp(next - 2 + i, 0, count - 1);
    const int lap = index < 0 ? -1 : index / count;
    const Keyframe& key = keys[index - lap * count];
    times[i] = key.time + static_cast<float>(lap) * length;
    poses[i] = &key.pose;
  }
  const Segment segment(times, time);
  const auto mix = [&](Vec3 BonePose::*channel) {
    return segment.Mix(poses[0]->*channel, poses[1]->*channel, poses[2]->*channel, poses[3]->*channel);
  };
  return {mix(&BonePose::angles), mix(&BonePose::offset), mix(&BonePose::scale)};
}

}  // namespace engine
