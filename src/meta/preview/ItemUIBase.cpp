/*
 * Gives a rig its model, its render target and its count of viewers. LoadData comes before
 * anything that poses the model, since it sets objItem.
 */
#include "meta/preview/ItemUIBase.h"

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"

namespace Tarvic::Framework {

void ItemUIBase::LoadData(const std::string& path) {
  if (!isLoadData) {
    return;
  }
  const Template model = Resources::Load(path);
  if (!model) {
    Log::Error("Can't Load Item: {}", path);
    return;
  }
  objItem = Instantiate(model);
  objItem->transform().SetParent(objBase->transform());
  // Set after the parent, so that both values are relative to the base object.
  objItem->transform().SetLocalScale(1);
  objItem->transform().SetLocalPosition(Vec3(0));
}

void ItemUIBase::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
  renderTexture = std::move(texture);
  camera->targetTexture = renderTexture;
}

std::shared_ptr<RenderTexture> ItemUIBase::GetRenderTexture() const {
  return camera->targetTexture;
}

void ItemUIBase::RemoveCountShow() {
  // With two viewers the first to leave brings the count to 1 and the rig stays on; the second
  // brings it to 0.
  if (--countShow <= 0) {
    object().SetActive(false);
  }
}

}  // namespace Tarvic::Framework
