#pragma once

#include "content/previews/Rigs.h"
#include "engine/ui/Builder.h"
#include "meta/preview/ItemUILoader.h"

namespace content::kit {

/// A square for a live 3D preview, whose image and loader go into the two fields. Answers the frame, which
/// carries the loader; the image is its child, and may be moved about without counting as out of view.
/// The scene needs `PlacePreviews`.
///
///     kit::Preview(stage, "Hero", 800, popup.imgHero, popup.itemUILoader).Centre(0, 100);
inline Builder Preview(Builder parent, std::string name, float size, Ref<RawImage>& image,
                       Ref<ItemUILoader>& loader) {
  const Builder frame = parent.Group(std::move(name)).Size(size);
  image = frame.Picture("Image", size);
  loader = frame.Add<ItemUILoader>();
  return frame;
}

}  // namespace content::kit
