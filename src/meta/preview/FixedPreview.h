#pragma once

#include "meta/preview/ItemUILoader.h"

/// Shows one entry that the scene chose and nobody owns, as decoration.
class FixedPreview : public Behaviour {
public:
  MaterialPtr entry;
  Ref<RawImage> image;
  Ref<ItemUILoader> itemUILoader;

private:
  void OnFirstFrame() override { itemUILoader->InitEntry(entry, image, true); }
};
