/*
 * Turns the screen's safe area into canvas anchors and camera viewports. The controller works out
 * an offset from the navigation bar's height and its own setting, then hands it to the overriders,
 * each of which applies it to its own canvas or camera. The height is one value shared by all
 * controllers. Measuring it updates no layout, so call GetNavigationBarHeight before Active, or
 * run UpdateSafeArea again afterwards.
 */
#include "framework/screen/SafeArea.h"

#include "engine/core/MainThread.h"
#include "engine/core/Screen.h"

namespace Tarvic::Framework {
namespace {

constexpr Rect kWholeScreen{0, 0, 1, 1};

// A type of its own gives the height its own entry in Use, apart from any other int.
struct MeasuredNavigationBar {
  int height = 0;
};

}  // namespace

void CanvasPropertyOverrider::UpdateCanvasProperty(int rootSortingOrder, const Rect& offset) {
  if (isSafeCanvas) {
    const Rect safe = Screen::SafeArea();
    RectTransform& rect = RectTransform::Of(object());
    // Anchors are shares of the screen, so the pixel insets are applied before the division. On a
    // 1080x2340 screen whose safe area runs from 0 to 2250, a bottom inset of 120 and no top inset
    // give y anchors of about 0.051 and 0.962.
    rect.SetAnchors((safe.Min() + Vec2{offset.x, offset.height}) / Screen::Size(),
                    (safe.Max() - Vec2{offset.width, offset.y}) / Screen::Size());
    rect.SetSizeDelta({0, 0});
    // From the anchors: centring it on the parent would push it back under a notch on one side only.
    transform().SetLocalPosition({0, 0, 0});
    rect.SetAnchoredPosition({0, 0});
  }
  object().Get<Canvas>()->sortingOrder = rootSortingOrder + additionalSortingOrder;
}

Camera& CameraPropertyOverrider::OwnCamera() {
  if (!myCamera) {
    myCamera = object().Get<Camera>();
  }
  return *myCamera;
}

Rect CameraPropertyOverrider::SafeSize() {
  const Rect safe = Screen::SafeArea();
  const Rect view = useFullSize ? kWholeScreen : RectSize();
  const Vec2 share = safe.Size() / Screen::Size();
  const Vec2 corner = safe.Min() / Screen::Size() + view.Min() / share;
  const Vec2 size = share / view.Size();
  return {corner.x, corner.y, size.x, size.y};
}

void CameraPropertyOverrider::UpdateCameraProperty(const Rect& offset) {
  const Rect base = isSafeAreaCamera || !useFullSize ? SafeSize() : kWholeScreen;
  OwnCamera().viewport = {base.x + offset.x, base.y + offset.y, base.width + offset.width,
                          base.height + offset.height};
}

int& SafeAreaController::navigationBarHeight() {
  return Use<MeasuredNavigationBar>().height;
}

void SafeAreaController::GetNavigationBarHeight() {
  navigationBarHeight() = Use<Screen>().navigationBarHeight;
}

void SafeAreaController::RunOnAndroidUiThread(Callback action) {
  MainThread::Post(std::move(action));
}

Rect SafeAreaController::Offset() const {
  return {0, offsetBottom, 0, static_cast<float>(navigationBarHeight()) - offsetBottom};
}

// Reads the sorting order of _mainCanvas, so that must be set first; Active sees to it.
void SafeAreaController::UpdateSubCanvasProperty() {
  for (const auto& overrider : object().GetAllInChildren<CanvasPropertyOverrider>()) {
    overrider->UpdateCanvasProperty(_mainCanvas->sortingOrder, Offset());
  }
}

// Searches the whole scene, whereas the canvases are sought only below this object.
void SafeAreaController::UpdateCameraProperty() {
  for (const auto& overrider : SceneObject::FindAll<CameraPropertyOverrider>()) {
    overrider->UpdateCameraProperty(Offset());
  }
}

void SafeAreaController::UpdateSafeArea() {
  UpdateSubCanvasProperty();
  UpdateCameraProperty();
}

void SafeAreaController::Active() {
  if (!_mainCanvas) {
    _mainCanvas = object().Get<Canvas>();
  }
  UpdateSafeArea();
}

}  // namespace Tarvic::Framework
