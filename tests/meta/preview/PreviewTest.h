/*
 * Fixture for tests of previews: the constructor registers the content and builds the scene, which
 * sets the canvas that AddCell needs. Tests then fill cells with the items and heroes made here.
 */
#pragma once

#include "content/Content.h"
#include "content/kit/Kit.h"
#include "data/DataTest.h"
#include "engine/core/Template.h"

/// A scene with the real rigs and art, and an empty canvas.
class PreviewTest : public DataTest {
protected:
  struct Cell {
    Ref<RawImage> image;
    Ref<ItemUILoader> loader;
  };

  PreviewTest() {
    content::RegisterAll();
    Instantiate({"Scene", [this](SceneObject& scene) {
                   canvas = content::kit::Interface(scene, content::kit::Over::Nothing);
                   content::PlacePreviews(scene);
                 }});
  }

  Cell AddCell(Vec2 centre = {}, float size = 300) {
    Cell cell;
    content::kit::Preview(*canvas, "Cell", size, cell.image, cell.loader).Centre(centre.x, centre.y);
    return cell;
  }

  // The id follows from the hero's number, so two calls with the same number describe the same
  // item.
  static MaterialPtr Item(int heroID) {
    return std::make_shared<MaterialPrefs>(
        MaterialPrefs{.id = fmt::format("item {}", heroID), .heroID = heroID});
  }

  /// A hero made of the first parts of one row.
  MaterialPtr Hero(int heroID, SkinType skin = SkinType::blue) {
    using enum FragmentType;
    const MaterialPtr hero = Item(heroID);
    // The running number makes ids differ even for one heroID: the first two calls of Hero(2) give
    // "hero 1" and "hero 2".
    hero->id = fmt::format("hero {}", ++heroCount);
    // Each fragment carries its own hero number, so a test can replace one part with another
    // hero's.
    hero->heroPrefs = {true,
                       {HEAD, heroID, 1},
                       {BODY, heroID, 1},
                       {ARM, heroID, 1},
                       {LEG, heroID, 1},
                       {SKIN, heroID, int(skin)}};
    return hero;
  }

  Ref<SceneObject> canvas;
  int heroCount = 0;
};
