#include "meta/preview/ItemUILoader.h"

#include "data/keys/ModelUIKeys.h"
#include "data/keys/ResKeys.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"
#include "meta/preview/ItemUI.h"
#include "meta/preview/ModelUIManager.h"

namespace Tarvic::Framework {

void ItemUILoader::Init(std::string itemPath, std::string path, std::string id, Ref<RawImage> image,
                        bool force, OnLoaded callback) {
  bound = {std::move(itemPath), std::move(path), std::move(id)};
  rawImage = image;
  onLoaded = std::move(callback);
  rawImage->SetEnabled(false);
  rawImage->object().SetActive(true);
  if (force || InView()) {
    Show();
  } else {
    HideModel();
  }
}

void ItemUILoader::InitEntry(const MaterialPtr& entry, Ref<RawImage> image, bool force) {
  Init(ModelUIKeys::ItemUI, ResKeys::GetHeroPath(*entry), entry->id, image, force,
       [entry](ItemUIBase& rig, bool) { dynamic_cast<ItemUI&>(rig).Init(entry); });
}

void ItemUILoader::InitMascot(std::string itemPath, Ref<RawImage> image, OnLoaded callback) {
  Init(std::move(itemPath), "", "0", image, true, std::move(callback));
}

void ItemUILoader::Show() {
  isVisible = true;
  const Ref<ModelUIManager> manager = ModelUIManager::Instance();
  if (!manager) {
    Log::Warning("The scene has no ModelUIManager to show {}", bound.itemPath);
    return;
  }
  // The new viewer comes before the old one goes, so that showing the same rig again never switches it off.
  const auto [rig, firstSpawn] = manager->GetRenderTexture(bound.itemPath, bound.path, bound.id);
  HideModel();
  rawImage->SetEnabled(bool(rig));
  if (rig) {
    viewed = bound;
    renderTexture = rig->GetRenderTexture();
    rawImage->texture = renderTexture;
    CallIfSet(onLoaded, *rig, firstSpawn);
  }
}

void ItemUILoader::HideModel() {
  if (const std::optional<Binding> released = std::exchange(viewed, {})) {
    if (const Ref<ModelUIManager> manager = ModelUIManager::Instance()) {
      manager->HideModel(released->itemPath, released->path, released->id);
    }
  }
}

void ItemUILoader::OnEnterView() {
  // A forced binding is on show already, and an image that its owner has hidden has nothing to show.
  if (!viewed && rawImage && rawImage->object().IsActive()) {
    Show();
  }
  isVisible = true;
}

void ItemUILoader::OnLeaveView() {
  HideModel();
  isVisible = false;
}

void ItemUILoader::OnDeactivate() {
  ViewSensor::OnDeactivate();
  // A forced binding may never have come into view.
  OnLeaveView();
}

}  // namespace Tarvic::Framework
