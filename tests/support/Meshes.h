#pragma once

#include "engine/render/Mesh.h"

/// Of a closed mesh, wherever it lies; negative when its faces point inward.
inline float Volume(const engine::Mesh& mesh) {
  const auto at = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
  }
  return volume;
}
