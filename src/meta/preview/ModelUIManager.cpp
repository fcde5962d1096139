/*
 * Finds or makes the rig for a template, model path and id, and keeps count of its viewers. Both
 * public methods first choose the current list by template, and the lookup and spawning then work
 * on that list, so it must be set before them. A rig is switched on here and switches itself off
 * when its last viewer is taken away.
 */
#include "meta/preview/ModelUIManager.h"

#include "engine/core/Resources.h"
#include "engine/render/RenderTexture.h"

namespace {

// Width and height of the texture that each rig gets for itself.
constexpr int kTextureSize = 1024;

}  // namespace

ModelUIManager::Viewed ModelUIManager::GetRenderTexture(const std::string& itemPath, const std::string& path,
                                                        const std::string& id) {
  currentList = GetModelUIList(itemPath);
  if (!currentList) {
    Log::Error("Can't find ModelUIList: ItemPath: {}", itemPath);
    return {};
  }
  const Ref<ItemUIBase> cached = GetHeroUI(path, id);
  const Ref<ItemUIBase> rig = cached ? cached : Spawn(path, id);
  if (!rig) {
    Log::Error("Can't find hero path: {}", path);
    return {};
  }
  rig->object().SetActive(true);
  rig->AddCountShow();
  return {rig, !cached};
}

void ModelUIManager::HideModel(const std::string& itemPath, const std::string& path, const std::string& id) {
  currentList = GetModelUIList(itemPath);
  // An unknown template or rig is passed over without a log line.
  if (const Ref<ItemUIBase> rig = currentList ? GetHeroUI(path, id) : nullptr) {
    rig->RemoveCountShow();
  }
}

Ref<ModelUIList> ModelUIManager::GetModelUIList(const std::string& itemPath) const {
  for (const Ref<ModelUIList>& list : lstModelUIList) {
    if (list && list->itemPath == itemPath) {
      return list;
    }
  }
  return {};
}

Ref<ItemUIBase> ModelUIManager::GetHeroUI(const std::string& path, const std::string& id) const {
  // The key must be joined just as in Spawn: path "ab" and id "7" are kept under "ab7".
  const auto found = currentList->dicModel.find(path + id);
  return found == currentList->dicModel.end() ? nullptr : found->second;
}

Ref<ItemUIBase> ModelUIManager::Spawn(const std::string& path, const std::string& id) {
  const Template recipe = Resources::Load(currentList->itemPath);
  if (!recipe) {
    return {};
  }
  const Ref<ItemUIBase> rig = Instantiate(recipe).Get<ItemUIBase>();
  rig->transform().SetParent(currentList->transform());
  // A rig whose model fails to load is still cached and returned, so users of the rig have to
  // allow for an empty objItem.
  rig->LoadData(path);
  rig->SetRenderTexture(std::make_shared<RenderTexture>(kTextureSize, kTextureSize));
  currentList->dicModel[path + id] = rig;
  // Raised before use and never lowered, so no place is given out twice. By default the first rig
  // stands at 1000 + 10 * 1 = 1010 and the second at 1020, across all lists.
  ++count;
  rig->transform().SetPosition({static_cast<float>(offsetX) + padding * static_cast<float>(count), 0, 0});
  return rig;
}
