#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

/// A scene that is on its way. Scenes are built from code, so the only wait is for `allowActivation`.
struct SceneLoad {
  std::string name;
  bool allowActivation = true;
  bool isDone = false;
};

/// One scene runs at a time. A change takes place as the next frame begins, so the caller goes on safely.
class Scenes {
public:
  /// `build` makes the scene's objects as children of the root that it is given; they become the roots.
  static void Add(std::string_view name, std::function<void(SceneObject&)> build);

  /// Cancels any other load. An unknown name is logged and changes nothing.
  static void Load(std::string_view name);
  /// Activates at the start of a frame after this one, once allowed. It gives way to a `Load` in the same
  /// frame.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

  /// Empty before the first scene.
  static const std::string& Current();
  /// True from a `Load` until the start of the next frame, when the current scene gives way.
  static bool IsLeaving();

private:
  friend class Engine;

  static void ApplyChange();
};

}  // namespace engine
