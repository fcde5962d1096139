#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Flags for the moments at which the safe area may be applied.
enum class AreaUpdateTiming {
  OnReciveMessage = 1,
  OnCreate = 2,
  OnActivate = 4,
  OnFirstFrame = 8,
  OnFrame = 16,
  OnStep = 32,
};

constexpr AreaUpdateTiming operator|(AreaUpdateTiming a, AreaUpdateTiming b) {
  return static_cast<AreaUpdateTiming>(static_cast<int>(a) | static_cast<int>(b));
}

/// Fits the nested canvas on its object into the screen's safe area, when told to.
class CanvasPropertyOverrider : public Behaviour {
public:
  bool isSafeCanvas = true;
  int additionalSortingOrder = 0;

  /// `offset` holds insets in pixels: x left, y top, width right, height bottom.
  void UpdateCanvasProperty(int rootSortingOrder, const Rect& offset);
};

/// Fits a camera's viewport into the screen's safe area, when told to.
class CameraPropertyOverrider : public Behaviour {
public:
  bool isSafeAreaCamera = true;
  bool useFullSize = true;
  Ref<Camera> myCamera;  ///< Unset: the one on its own object.

  /// Both are in shares of the screen.
  Rect RectSize() { return OwnCamera().viewport; }
  Rect SafeSize();

  /// `offset` is added to the viewport, member by member.
  void UpdateCameraProperty(const Rect& offset);

private:
  Camera& OwnCamera();
};

/// Applies the safe area to the overriders of the canvases below it and of all cameras, when told to.
class SafeAreaController : public Behaviour {
public:
  bool addSoftkeyArea = false;
  AreaUpdateTiming UpdateTimming = AreaUpdateTiming::OnCreate;
  Ref<Canvas> _mainCanvas;
  float offsetBottom = 0;

  /// In pixels, shared by all controllers; 0 until `GetNavigationBarHeight` has measured it.
  static int& navigationBarHeight();
  static void GetNavigationBarHeight();
  /// The system's interface runs on the main thread here, so the action runs at the start of the next frame.
  static void RunOnAndroidUiThread(Callback action);

  Rect Offset() const;
  bool HaveMask(AreaUpdateTiming flags) const {
    return (static_cast<int>(UpdateTimming) & static_cast<int>(flags)) != 0;
  }

  void UpdateSubCanvasProperty();
  void UpdateCameraProperty();
  void UpdateSafeArea();
  /// `UpdateSafeArea`, with the canvas on its own object as the main one unless that is set.
  void Active();
};

}  // namespace Tarvic::Framework
