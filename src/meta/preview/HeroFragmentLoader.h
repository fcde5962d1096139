#pragma once

#include <optional>
#include <string>

#include "data/records/MaterialPrefs.h"
#include "framework/Prelude.h"
#include "framework/util/Stitcher.h"

namespace Tarvic::Framework {
class IActor;
}

/// Puts a hero's body together from six part models, on the skeleton that lies below its object.
class HeroFragmentLoader : public Behaviour {
public:
  /// The layer "ItemUI", which holds the parts in previews and fights alike.
  static constexpr int kItemUILayer = 8;

  /// Only the first call builds: another hero needs another loader.
  void Init(MaterialPtr materialPrefs);
  const MaterialPtr& Entry() const { return materialPrefs; }

  void UpdateUI();
  /// Loads, stitches and names one part. Empty when there is no such model.
  Ref<SceneObject> UpdateUIFragment(const std::string& path, FragmentType type);
  /// Without a material at that path the part keeps its own.
  void UpdateSkin(Ref<SceneObject> part, const std::string& path);
  Ref<SceneObject> GetNewItem(const std::string& path);

  Ref<IActor> actor;  ///< If set, the parts go under its animation transform.

private:
  void AddPart(FragmentType type, const FragmentPrefs& fragment, bool isLeft);

  Stitcher stitcher;
  MaterialPtr materialPrefs;
  bool loaded = false;
};
