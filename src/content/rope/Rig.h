#pragma once

#include "content/art/Skeleton.h"
#include "content/theme/Theme.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Template.h"
#include "engine/ui/Builder.h"
#include "spider/bodies/HeroBaseSpider.h"

namespace engine {
class LineRenderer;
class SphereCollider;
}  // namespace engine
namespace Tarvic::Framework {
class Brain;
}

/// The pieces that the rope mode's bodies are put together from.
namespace content::rope {

/// Of a hero's model, which is 3 tall as it is made.
inline constexpr float kFigureScale = 0.6f;

/// Puts a trigger on the object, and the object on the layer.
SphereCollider& AddTrigger(Builder thing, int layer, float radius);
/// Gives a body its stats and health, its rigid body and its tagged trigger.
void FurnishBody(HeroBaseSpider& body, const char* tag, int layer, float reach, float mass);
/// Makes the body's states play clips on `model`. The caller adds the states to the answer.
Brain& AddAnimation(HeroBaseSpider& body, Builder model, const ControllerPtr& clips);

/// A body in the shape of a hero: hull, skeleton, health bar and close-up.
struct Figure {
  /// The model goes under `mount`, and the health bar under `upright`.
  Figure(HeroBaseSpider& body, Builder upright, Builder mount, theme::Tone barTone);

  Builder BoneOf(Bone bone) const;

  Builder model;  ///< Has the loader of the parts.
  Builder plate;  ///< The canvas of the health bar.
};

/// A coloured glow behind a thing, which sets it off from any scenery. `size` is in world units.
void AddHalo(Builder parent, Color color, float size);

/// A line that draws nothing until its two points are set.
LineRenderer& AddRope(Builder parent, Color color);

/// A shared effect, at the size of this mode's figures.
Template Shrunk(const Template& effect);

Template BoltTemplate();
Template ShellTemplate();

}  // namespace content::rope
