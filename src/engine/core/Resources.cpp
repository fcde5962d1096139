/*
 * Stores builders for templates and makers for shared assets, each kind in a map keyed by path.
 * Loading a template copies its builder out, while loading an asset runs its maker when nothing is
 * stored yet and then shares the stored result.
 */
#include "engine/core/Resources.h"

#include <unordered_map>

#include "engine/core/System.h"

namespace engine {
namespace {

struct Asset {
  const std::type_info* type;
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> made;
};

struct Library {
  std::unordered_map<std::string, std::function<void(SceneObject&)>> templates;
  std::unordered_map<std::string, Asset> assets;
};

}  // namespace

void Resources::Add(std::string path, std::function<void(SceneObject&)> build) {
  Use<Library>().templates[std::move(path)] = std::move(build);
}

Template Resources::Load(const std::string& path) {
  const auto& templates = Use<Library>().templates;
  const auto found = templates.find(path);
  return {path, found == templates.end() ? nullptr : found->second};
}

void Resources::AddErased(std::string path, const std::type_info& type,
                          std::function<std::shared_ptr<void>()> make) {
  // Registering a path again discards the stored result, so the next load runs the new maker;
  // earlier holders keep the old asset.
  Use<Library>().assets[std::move(path)] = {&type, std::move(make), nullptr};
}

std::shared_ptr<void> Resources::LoadErased(const std::string& path, const std::type_info& type) {
  auto& assets = Use<Library>().assets;
  const auto found = assets.find(path);
  // The types must match exactly, because LoadAsset casts the erased pointer back without a check.
  // Asking for a base class gives null.
  if (found == assets.end() || *found->second.type != type) {
    return nullptr;
  }
  // References into an unordered_map survive insertions, so a maker may register further assets
  // while this one is in use.
  Asset& asset = found->second;
  if (!asset.made) {
    asset.made = asset.make();
  }
  return asset.made;
}

}  // namespace engine
