/*
 * Derives its speed from its change of position, and from that how far it swings as a sine wave.
 */
#include "duel/weapons/Flail.h"

#include <cmath>

void Flail::OnFrame() {
  constexpr float kLag = 0.2f;
  const Vec3 position = transform().Position();
  // The first frame has no earlier position, and a stopped clock would divide by zero.
  if (lastPosition && Time::Delta() > 0) {
    const float speed = glm::distance(position, *lastPosition) / Time::Delta();
    // At a speed of 2.65, midway between 1.8 and 3.5, the vigour drifts towards 0.5.
    vigour = Lerp(vigour, Clamp01((speed - leastSpeed) / (fullSpeed - leastSpeed)), Time::Delta() / kLag);
  }
  lastPosition = position;
  const auto wave = static_cast<float>(std::sin(Time::Now() * swingsPerSecond * 2 * kPi));
  transform().SetLocalEulerAngles({0, 0, Lerp(rest, swing * wave, vigour)});
}
