/*
 * Checks that a camera's conversions between screen and world match the picture it draws, that
 * geometry crossing the camera's plane is cut correctly, and that the main camera can be looked up
 * at the right times.
 */
#include "engine/core/World.h"
#include "engine/render/RenderTest.h"

namespace engine {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ScreenPointsAndRaysAgreeWithThePicture) {
  const Vec3 place{2, 1, 3};
  MakeCube(kRed, place).transform().SetLocalScale(0.3f);
  // An offset viewport, a tilted view and a scaled camera object are combined so that an error in
  // handling one of them would show.
  camera->viewport = {0.25f, 0, 0.75f, 1};
  camera->transform().SetEulerAngles({5, 12, 30});
  camera->transform().SetLocalScale(3);
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 point = camera->WorldToScreenPoint(place);
    // Screen points count y from the bottom and picture rows from the top, so in a 200-pixel
    // picture row 199 is y 0.
    EXPECT_THAT(DrawPicture().At(int(point.x), 199 - int(point.y)), LooksLike(kRed));
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), place), 1e-3f);
    const Ray ray = camera->ScreenPointToRay(point);
    // Going the measured distance along the ray lands on the cube only if the ray's direction has
    // unit length.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-3f);
  }
}

TEST_F(CameraTest, AFloorThatRunsBehindTheCameraIsDrawn) {
  camera->orthographic = false;
  MakeCube(kGreen, {0, -2, 0}).transform().SetLocalScale({100, 1, 100});
  const Texture picture = DrawPicture();
  EXPECT_THAT(picture.At(5, 195), LooksLike(kGreen));
  EXPECT_THAT(picture.At(100, 50), LooksLike(kWhite));
}

TEST_F(CameraTest, TheMainCameraIsFoundBeforeItWakesAndNotOnceItIsOff) {
  struct Asker : Behaviour {
    void OnCreate() override { found = Camera::Main(); }
    Ref<Camera> found;
  };
  SceneObject& rig = Use<World>().CreateAndBuild("Rig", nullptr, [](SceneObject& object) {
    // The asker is added before the camera, so its OnCreate can find the camera only if it runs
    // after the whole object is built.
    object.Add<Asker>();
    object.Add<Camera>().isMain = true;
  });
  EXPECT_EQ(rig.Get<Asker>()->found, rig.Get<Camera>());
  rig.SetActive(false);
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace engine
