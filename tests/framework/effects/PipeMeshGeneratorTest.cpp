/*
 * Checks pipe meshes by their geometry: whether edges pair up, how much volume is enclosed and how
 * far vertices stray. A test sets options on the fixture's one generator, and Render rebuilds the
 * mesh before handing it over for measuring.
 */
#include <map>

#include "engine/render/MeshRenderer.h"
#include "framework/effects/PipeMeshGenerator.h"
#include "support/EngineTest.h"
#include "support/Meshes.h"

namespace {

class PipeMeshGeneratorTest : public EngineTest {
protected:
  const Mesh& Render() {
    pipe.RenderPipe();
    return *pipe.object().Get<MeshRenderer>()->mesh;
  }

  /// In a closed mesh every edge is walked as often one way as the other.
  static bool IsClosed(const Mesh& mesh) {
    // Keyed by position and not by index, so corners that flat shading duplicates still cancel
    // out.
    std::map<std::array<float, 6>, int> balance;
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
      const Vec3 a = mesh.vertices[mesh.indices[i]].position;
      // The next corner of the same triangle: i = 5 gives 3 + 6 % 3 = 3, its first corner.
      const Vec3 b = mesh.vertices[mesh.indices[i / 3 * 3 + (i + 1) % 3]].position;
      ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
      --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
  }

  PipeMeshGenerator& pipe = Make<PipeMeshGenerator>();
};

TEST_F(PipeMeshGeneratorTest, WithEndCapsItIsClosedAndHoldsTheVolumeOfItsLength) {
  pipe.points = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 4}, {0, 4, 4}};
  pipe.pipeSegments = 48;
  pipe.elbowSegments = 16;
  EXPECT_FALSE(IsClosed(Render()));
  EXPECT_EQ(pipe.points.size(), 5u);

  pipe.generateEndCaps = true;
  for (const bool elbows : {false, true}) {
    for (const bool flat : {false, true}) {
      pipe.generateElbows = elbows;
      pipe.flatShading = flat;
      const Mesh& mesh = Render();
      // Four runs of 4 make 16; at each of the three corners an elbow swaps 2 radii of straight
      // pipe for an arc of pi / 2 radii.
      const float length = 16 - (elbows ? 3 * (2 - kPi / 2) * pipe.elbowRadius : 0);
      EXPECT_TRUE(IsClosed(mesh));
      EXPECT_NEAR(Volume(mesh), kPi * pipe.pipeRadius * pipe.pipeRadius * length, 0.01f);
    }
  }
  pipe.makeDoubleSided = true;
  // The inner faces wind the other way, so the signed volumes cancel.
  EXPECT_NEAR(Volume(Render()), 0, 0.001f);
}

TEST_F(PipeMeshGeneratorTest, AHairpinStaysFiniteAndOnePointIsRefused) {
  pipe.points = {{1, 1, 1}, {1, 1, 1}};
  EXPECT_THROW(pipe.RenderPipe(), std::invalid_argument);
  EXPECT_FALSE(pipe.object().Get<MeshRenderer>());

  pipe.points = {{0, 0, 0}, {0, 3, 0}, {0, 1, 0}};
  for (const bool elbows : {false, true}) {
    pipe.generateElbows = elbows;
    for (const MeshVertex& vertex : Render().vertices) {
      // A NaN fails this comparison too.
      ASSERT_LT(glm::length(vertex.position), 4);
    }
  }
}

}  // namespace
