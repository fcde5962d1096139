#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/records/MaterialPrefs.h"
#include "engine/ui/Control.h"
#include "meta/preview/ItemUIBase.h"

namespace engine {
class RawImage;
}

namespace Tarvic::Framework {

/// Shows a preview rig in a raw image while the loader's own rectangle is in view. It counts as one viewer
/// at most, of the rig that it is bound to now.
class ItemUILoader : public ViewSensor {
public:
  /// Runs on every show, so also each time that the loader comes back into view.
  using OnLoaded = std::function<void(ItemUIBase& rig, bool firstSpawn)>;

  /// Binds the loader to the rig of a template (`itemPath`), a model (`path`) and an id. It shows at once
  /// when in view or forced, and otherwise when it comes into view.
  void Init(std::string itemPath, std::string path, std::string id, Ref<RawImage> rawImage, bool force,
            OnLoaded onLoaded = {});
  /// The usual binding: an inventory entry, on the rig that all its images share.
  void InitEntry(const MaterialPtr& entry, Ref<RawImage> rawImage, bool force);
  /// Shows the one rig of a template that holds its own model.
  void InitMascot(std::string itemPath, Ref<RawImage> rawImage, OnLoaded onLoaded = {});
  /// Stops viewing the rig.
  void HideModel();

  std::shared_ptr<RenderTexture> GetRenderTexture() const { return renderTexture; }
  bool IsVisible() const { return isVisible; }

private:
  struct Binding {
    std::string itemPath;
    std::string path;
    std::string id;
  };

  void OnEnterView() override;
  void OnLeaveView() override;
  void OnDeactivate() override;
  void Show();

  std::shared_ptr<RenderTexture> renderTexture;
  Binding bound;
  std::optional<Binding> viewed;  ///< The rig that counts this loader as a viewer.
  Ref<RawImage> rawImage;
  bool isVisible = false;
  OnLoaded onLoaded;
};

}  // namespace Tarvic::Framework
