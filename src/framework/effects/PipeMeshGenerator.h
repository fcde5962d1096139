#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Builds a tube through some points, and shows it on its own object.
class PipeMeshGenerator : public Behaviour {
public:
  /// Throws, and changes nothing, with fewer than two different points.
  void RenderPipe();

  std::vector<Vec3> points;  ///< Local.
  float pipeRadius = 0.2f;
  float elbowRadius = 0.5f;  ///< Of a bend's middle line; less where the straights are too short for it.
  int pipeSegments = 8;      ///< Around the tube.
  int elbowSegments = 6;     ///< Along each bend.
  std::shared_ptr<const Material> pipeMaterial;
  bool flatShading = false;
  bool avoidStrangling = true;  ///< Carries each ring on from the one before, so that the tube never twists.
  bool generateEndCaps = false;
  bool generateElbows = true;  ///< Otherwise the straights meet in a mitre.
  bool generateOnStart = false;
  bool makeDoubleSided = false;
  /// A point goes when the unit directions before and after it differ by less than this.
  float colinearThreshold = 0.001f;

private:
  struct Ring {
    Vec3 centre;
    Vec3 direction;
    Vec3 incoming;  ///< Differs from `direction` only at a mitre.
  };

  void OnFirstFrame() override;

  std::vector<Vec3> WithoutColinearPoints() const;
  std::vector<Ring> PlaceRings() const;
  void AddCorner(std::vector<Ring>& rings, Vec3 before, Vec3 corner, Vec3 after) const;
  Mesh BuildTube(const std::vector<Ring>& rings) const;
};

}  // namespace Tarvic::Framework
