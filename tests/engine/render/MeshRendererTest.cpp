/*
 * Renders cubes, a skinned mesh and a line, and probes the picture at points given in world units.
 * The cube reaches one unit out from its centre, so edges, outlines and blends can be predicted
 * from scale and position. Meshes are shared and changed before the first draw, while transforms,
 * colours or cameras may change between draws of one test.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTest.h"

namespace engine {
namespace {

using MeshRendererTest = RenderTest;
const Color kInk = Material().outlineColor;

TEST_F(MeshRendererTest, ShowsTheNearFaceWithAnEvenOutlineAtAnyScale) {
  const auto mesh = Cube();
  for (MeshVertex& vertex : mesh->vertices) {
    // The camera looks along positive z, so the red face is the one turned towards it.
    vertex.color = vertex.normal.z < 0 ? kRed : kBlue;
  }
  MeshRenderer& cube = MakeCube(kWhite);
  cube.mesh = mesh;
  // An odd number of negative scales turns the triangles' winding around, which must not show the
  // cube's inside. A negative z swaps front and back, hence the blue face in the last case.
  const std::pair<Vec3, Color> cases[] = {{{1, 1, 1}, kRed},  {{3, 3, 3}, kRed},  {{4, 1, 0.1f}, kRed},
                                          {{2, 2, 0}, kRed},  {{-2, 2, 2}, kRed}, {{-2, -2, 2}, kRed},
                                          {{2, 2, -2}, kBlue}};
  for (const auto& [scale, face] : cases) {
    cube.transform().SetLocalScale(scale);
    const Texture picture = DrawPicture();
    const float edge = std::abs(scale.x);
    EXPECT_THAT(Seen(picture, edge - 0.1f, 0), LooksLike(face));
    // The outline must reach beyond 0.17 but not 0.22 world units past the edge, whatever the
    // scale.
    EXPECT_THAT(Seen(picture, edge + 0.17f, 0), LooksLike(kInk));
    EXPECT_THAT(Seen(picture, edge + 0.22f, 0), LooksLike(kWhite));
  }
}

TEST_F(MeshRendererTest, FlatScalesDrawAFlatThingOrNothing) {
  MeshRenderer& cube = MakeCube(kRed);
  cube.material = std::make_shared<Material>(Material{.tint = kRed});
  const Pixel lit = Seen(DrawPicture(), 0, 0);
  cube.transform().SetLocalScale({1, 1, 0});
  // A z scale of 0 has no inverse, yet the face must keep exactly the light it had before.
  EXPECT_EQ(Seen(DrawPicture(), 0, 0), lit);
  cube.transform().SetLocalScale(0);
  EXPECT_THAT(DrawPicture().Pixels(), testing::Each(Pixel::From(kWhite)));
}

TEST_F(MeshRendererTest, TheCloseUpTakesOverWhereTheMeshIsShownLarge) {
  const auto fine = Cube();
  for (MeshVertex& vertex : fine->vertices) {
    vertex.color = kGreen;
  }
  const auto coarse = Cube();
  // The callback returns a reference, so it holds a share of the fine mesh to keep it alive.
  coarse->closeUp = [fine]() -> const Mesh& { return *fine; };
  coarse->closeUpFrom = 30;
  MeshRenderer& cube = MakeCube(kWhite);
  cube.mesh = coarse;
  camera->showsCloseUps = true;
  EXPECT_THAT(Seen(DrawPicture(), 0, 0), LooksLike(kWhite));
  // The threshold lies between the sizes at which the cube is shown at scales 1 and 2.
  cube.transform().SetLocalScale(2);
  EXPECT_THAT(Seen(DrawPicture(), 0, 0), LooksLike(kGreen));
  camera->showsCloseUps = false;
  EXPECT_THAT(Seen(DrawPicture(), 0, 0), LooksLike(kWhite));
}

TEST_F(MeshRendererTest, TheTintSparesTrims) {
  const auto mesh = Cube();
  MeshRenderer& cube = MakeCube(kRed);
  for (MeshVertex& vertex : mesh->vertices) {
    vertex.color = kGreen;
    // A tint of 0 keeps the vertex's own green free of the renderer's red.
    vertex.tint = 0;
  }
  cube.mesh = mesh;
  EXPECT_THAT(Seen(DrawPicture(), 0, 0), LooksLike(kGreen));
}

TEST_F(MeshRendererTest, BonesCarryVerticesAndAnAbsentBoneLeavesThemInPlace) {
  const auto mesh = Cube();
  // The second bind pose moves the cube's top from 1 to 0, so a bone at 25 carries it to 25. The
  // blend is that bone's share: half for the top and nothing for the bottom.
  mesh->bindPoses = {Mat4(1), ComposeMatrix({0, -1, 0}, {}, Vec3(1))};
  for (MeshVertex& vertex : mesh->vertices) {
    vertex.bones = {0, 1};
    vertex.boneBlend = vertex.position.y > 0 ? 0.5f : 0;
  }
  auto& skin = MakeCube<SkinnedMeshRenderer>(kRed, {0, -20, 0});
  skin.mesh = mesh;
  SceneObject& bone = SceneObject::Create("Bone");
  bone.transform().SetPosition({0, 25, 0});
  // The missing first bone leaves its share of each vertex where the renderer puts it.
  skin.bones = {nullptr, bone.transform()};

  // The top is half-way between -19 and 25, although the renderer itself is far out of view.
  const Texture stretched = DrawPicture();
  EXPECT_THAT(Seen(stretched, 0, 2.8f), LooksLike(kRed));
  EXPECT_THAT(Seen(stretched, 0, 3.6f), LooksLike(kWhite));

  DestroyNow(bone);
  // With its bone gone the top drops back to -19, out of sight.
  EXPECT_THAT(Seen(DrawPicture(), 0, 0), LooksLike(kWhite));
}

TEST_F(MeshRendererTest, BlendsFarToNearAndBehindWhatIsOpaque) {
  MakeCube(kRed.WithAlpha(0.5f), {0, 0, 0}, Blending::Transparent);
  MakeCube(kBlue.WithAlpha(0.5f), {0, 0, 3}, Blending::Transparent);
  MakeCube(kBlack, {0, 1.5f, -3});
  const Texture picture = DrawPicture();
  // Over white, the far blue gives (0.5, 0.5, 1) and the near red then (0.75, 0.25, 0.5). The red
  // cube was made first, so drawing in order of creation would give another colour.
  EXPECT_THAT(Seen(picture, 0, -0.5f), LooksLike({0.75f, 0.25f, 0.5f}));
  EXPECT_THAT(Seen(picture, 0, 0.75f), LooksLike(kBlack));
}

TEST_F(MeshRendererTest, ABrokenMeshIsReportedAndTheRestIsDrawn) {
  const auto mesh = Cube();
  // The index points past the cube's vertices. The broken mesh must be left out with one exception
  // kept for the test, while the red cube in the same place is still drawn.
  mesh->indices.back() = 99;
  MakeCube(kBlue).mesh = mesh;
  MakeCube(kRed);
  EXPECT_THAT(Seen(DrawPicture(), 0, 0), LooksLike(kRed));
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(MeshRendererTest, ALineIsARibbonOfItsWidthAndAnEmptyOneIsNothing) {
  auto& line = Make<LineRenderer>();
  line.color = kRed;
  line.startWidth = 2;
  line.endWidth = 0;
  EXPECT_THAT(Seen(DrawPicture(), 0, 0), LooksLike(kWhite));

  // The doubled first point makes a segment without length, and so without a direction, which must
  // not spoil the ribbon.
  line.points = {{0, -4, 0}, {0, -4, 0}, {0, 4, 0}};
  const Texture picture = DrawPicture();
  // Half-way between widths 2 and 0 the ribbon is 1 wide, so its edge is at 0.5, with the outline
  // just beyond.
  EXPECT_THAT(Seen(picture, 0.4f, 0), LooksLike(kRed));
  EXPECT_THAT(Seen(picture, 0.6f, 0), LooksLike(kInk));
  EXPECT_THAT(Seen(picture, 0.8f, 0), LooksLike(kWhite));
}

}  // namespace
}  // namespace engine
