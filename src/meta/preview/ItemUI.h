#pragma once

#include "data/records/MaterialPrefs.h"
#include "meta/preview/ItemUIBase.h"

class HeroFragmentLoader;
class ItemRotate;

/// The rig that shows an inventory entry, item or hero.
class ItemUI : public ItemUIBase {
public:
  /// Faces the model front, sizes it, and builds a hero's body. Safe to call again.
  void Init(const MaterialPtr& materialPrefs);
  /// Start and stop the spin.
  void Play();
  void Stop();

  Ref<ItemRotate> itemRotate;
  Ref<HeroFragmentLoader> heroFragmentLoader;
};

/// A rig for a hero at full size.
class HeroUI : public ItemUIBase {
public:
  void Init(const MaterialPtr& materialPrefs);

  Ref<ItemRotate> itemRotate;
  Ref<HeroFragmentLoader> heroFragmentLoader;
};
