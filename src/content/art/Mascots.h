#pragma once

#include <memory>

namespace engine {
struct Mesh;
}

namespace content {

enum class Mascot {
  Robot,  ///< The mechanic who waves while a scene loads.
  Sage,   ///< Rides a cloud, and brings gifts.
  Fleer,  ///< Runs from a lost fight.
};

/// Posed and unskinned, about the origin and within 1.6 of it. It takes no tint.
std::shared_ptr<const engine::Mesh> MascotMesh(Mascot mascot);

}  // namespace content
