#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/util/Singleton.h"
#include "meta/preview/ItemUIBase.h"

/// The rigs made from one template. They are the children of its object.
class ModelUIList : public Behaviour {
public:
  std::string itemPath = "ModelUI";  ///< The template's resource path.
  /// By model path followed by id.
  std::unordered_map<std::string, Ref<ItemUIBase>> dicModel;
};

/// A scene's cache of preview rigs. All images that show the same thing share one rig; a rig without viewers
/// is switched off and kept.
class ModelUIManager : public SingletonNormal<ModelUIManager> {
public:
  struct Viewed {
    Ref<ItemUIBase> rig;  ///< Empty, after a line in the log, when the template or its list is missing.
    bool firstSpawn = false;
  };

  /// Adds a viewer to the rig of that template, model path and id, which is made if need be.
  Viewed GetRenderTexture(const std::string& itemPath, const std::string& path, const std::string& id);
  /// Takes a viewer away again.
  void HideModel(const std::string& itemPath, const std::string& path, const std::string& id);

  /// The n-th rig stands at x = offsetX + padding * n, so that each camera sees only its own model.
  float padding = 10;
  int offsetX = 1000;
  std::vector<Ref<ModelUIList>> lstModelUIList;

private:
  Ref<ModelUIList> GetModelUIList(const std::string& itemPath) const;
  // These two work on the current list.
  Ref<ItemUIBase> GetHeroUI(const std::string& path, const std::string& id) const;
  Ref<ItemUIBase> Spawn(const std::string& path, const std::string& id);

  int count = 0;
  Ref<ModelUIList> currentList;
};
