#pragma once

#include <memory>
#include <string>

#include "content/art/Mascots.h"
#include "content/art/Weapons.h"
#include "engine/core/SceneObject.h"

namespace engine {
struct Material;
}

/// Puts the art into scene objects. All of it faces -z.
namespace content {

/// The square that a preview's camera must see, in the space of the rig's attach point. Heroes and items fill
/// it once the rig has placed and scaled them; the mascots and weapons below fill it as they are.
inline constexpr float kPreviewCentreY = 0.43f;
inline constexpr float kPreviewHalfSize = 0.9f;

/// Registers the bare skeleton, and each hero's parts, skins and item.
void RegisterArt();

/// Adds an object "Skeleton" that holds all the bones at rest.
engine::SceneObject& AddSkeleton(engine::SceneObject& parent);
/// Adds an object that draws an unskinned mesh; with no material it is glossy and outlined.
engine::SceneObject& AddModel(engine::SceneObject& parent, std::string name,
                              std::shared_ptr<const engine::Mesh> mesh,
                              std::shared_ptr<const engine::Material> material = {});

/// Each adds an object with one child, "Pivot",
/// that rests at the object's origin and is there to be animated.
engine::SceneObject& AddMascotPreview(engine::SceneObject& parent, Mascot mascot);
engine::SceneObject& AddWeaponPreview(engine::SceneObject& parent, WeaponType weapon);

}  // namespace content
