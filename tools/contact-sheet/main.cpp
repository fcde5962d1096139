// Draws every item, hero, mascot and weapon, and a dozen random merges in random poses, into one picture.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "content/art/HeroMeshes.h"
#include "content/art/Models.h"
#include "content/art/Skeleton.h"
#include "content/art/kit/MeshBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Window.h"

namespace {

using namespace content;
using namespace engine;

// Sets the number of rows, and with it the camera's view and the picture's height. Fill does not
// consult it, so a change to what Fill draws has to be matched here.
constexpr int kCards = 48;
// A tenth more than the two preview halves, which leaves a margin between neighbours.
constexpr float kPitch = 2.2f * kPreviewHalfSize;

/// Lays out cards in reading order, in front of a camera that sees them all.
class Sheet {
public:
  explicit Sheet(int columns) : columns(columns) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.orthographic = true;
    camera.showsCloseUps = true;
    // Half the height of all rows. The picture has square cells, so the columns then fill its
    // width as well.
    camera.orthographicSize = kPitch * float(Rows(columns)) / 2;
    camera.clearColor = Color::Hex(0x35297a);
    // More rows make smaller cards, so the outline shrinks with them: 8 rows give 2.75.
    camera.outlineWidth = 22.f / float(Rows(columns));
    // The first card is centred on the origin and rows go downwards, so 6 columns and 8 rows put
    // the camera at 2.5 pitches across and 3.5 down.
    camera.transform().SetPosition(
        {kPitch * float(columns - 1) / 2, kPitch * float(1 - Rows(columns)) / 2, -10});

    MeshBuilder m;
    m.Puff(Finish(0xdfe6ff).Glowing().Outlined(0), contour::Rounded(Vec2(0), Vec2(kPitch * 0.48f), 0.2f, 6),
           3, 0.01f);
    card = m.Build();
  }

  // Rounds up so that a part-filled last row counts: 48 cards in 7 columns need 7 rows. It is
  // static because the picture's size is needed before there is a sheet.
  static int Rows(int columns) { return (kCards + columns - 1) / columns; }

  /// An object on a new card, where a preview rig would have its attach point.
  SceneObject& NextCard() {
    SceneObject& cell = SceneObject::Create("Cell");
    // The cell is shifted down by the preview's centre and the card back up by as much, so the
    // card sits on the grid while the cell's origin serves as the attach point. With 6 columns, a
    // count of 7 lands in the second column of the second row.
    cell.transform().SetPosition(
        {kPitch * float(count % columns), -kPitch * float(count / columns) - kPreviewCentreY, 0});
    AddModel(cell, "Card", card).transform().SetLocalPosition({0, kPreviewCentreY, 0});
    ++count;
    return cell;
  }

private:
  int columns;
  int count = 0;
  std::shared_ptr<const Mesh> card;
};

// Hero ids count from 0, variants from 1.
struct Choice {
  int heroId;
  int variant;
};

/// `choices` are for the head, the body, the arms and the legs.
Transform& AddFigure(SceneObject& cell, const std::array<Choice, 4>& choices, SkinType skin) {
  SceneObject& figure = AddSkeleton(cell);
  figure.transform().SetLocalPosition({0, 0.28f, 0});
  figure.transform().SetLocalScale(0.43f);
  // Leads from the six parts to the four choices, so both arms share one and both legs another. It
  // relies on HeroPart listing head, body, arms and legs in that order.
  constexpr std::array<std::size_t, 6> kChoiceOfPart{0, 1, 2, 2, 3, 3};
  for (std::size_t part = 0; part < kChoiceOfPart.size(); ++part) {
    const Choice& choice = choices[kChoiceOfPart[part]];
    auto& renderer = SceneObject::Create("Part", figure.transform()).Add<SkinnedMeshRenderer>();
    renderer.mesh = PartMesh(choice.heroId, HeroPart(part), choice.variant);
    renderer.material = SkinMaterial(skin);
    // Bones are added in the order of the mesh's names, and looked up within this figure so that
    // it moves apart from the others.
    for (const std::string& name : renderer.mesh->boneNames) {
      renderer.bones.push_back(figure.transform().FindDescendant(name));
    }
  }
  return figure.transform();
}

void AddPureHero(SceneObject& cell, Choice choice) {
  AddFigure(cell, {choice, choice, choice, choice}, Design(choice.heroId).skin);
}

void AddRandomMerge(SceneObject& cell, int headId, SkinType skin) {
  std::array<Choice, 4> choices;
  for (Choice& choice : choices) {
    // Comparing addresses picks out the first choice, the head, which the caller sets. Hero 0
    // stays out of the merges, as the draws and the given heads start at 1.
    choice.heroId = &choice == &choices.front() ? headId : Random::Range(1, kHeroCount);
    // The head's number of variants stands for all the parts, so a hero's other parts need as
    // many.
    choice.variant = 1 + Random::Range(0, VariantCount(choice.heroId, HeroPart::Head));
  }
  Transform& figure = AddFigure(cell, choices, skin);
  // Turns a bone about the z axis only, within the picture's plane. Left and right limbs get
  // mirrored ranges below.
  const auto bend = [&](Bone bone, float from, float to) {
    figure.FindDescendant(skeleton::Info(bone).name)->SetLocalEulerAngles({0, 0, Random::Range(from, to)});
  };
  using enum Bone;
  bend(Head, -20, 20);
  bend(Hips, -18, 18);
  bend(UpperArmLeft, -85, 0);
  bend(UpperArmRight, 0, 85);
  bend(ThighLeft, 0, 50);
  bend(ThighRight, -50, 0);
  for (const Bone bone : {ForearmLeft, ShinRight}) {
    bend(bone, -20, 65);
  }
  for (const Bone bone : {ForearmRight, ShinLeft}) {
    bend(bone, -65, 20);
  }
}

void Fill(Sheet& sheet) {
  AddMascotPreview(sheet.NextCard(), Mascot::Robot);
  // Busts begin at hero 1, while the full figures further down include hero 0.
  for (int heroId = 1; heroId < kHeroCount; ++heroId) {
    Transform& bust =
        AddModel(sheet.NextCard(), "Item", BustMesh(heroId), SkinMaterial(Design(heroId).skin)).transform();
    bust.SetLocalPosition({0, -0.4f, 0});
    bust.SetLocalScale(0.84f);
  }
  for (int heroId = 0; heroId < kHeroCount; ++heroId) {
    AddPureHero(sheet.NextCard(), {heroId, 1});
  }
  // Every head and every skin has its turn.
  for (int i = 0; i < 12; ++i) {
    // The product comes before the remainder. With 11 heads the order is 1, 5, 9, 2, 6 and so on.
    // Steps of four reach every head only while their number is odd and at most 12.
    AddRandomMerge(sheet.NextCard(), 1 + i * 4 % (kHeroCount - 1), kSkins[i % kSkins.size()].skin);
  }
  for (int heroId = 0; heroId < kHeroCount; ++heroId) {
    // Variant 1 was drawn with the full figures above.
    for (int variant = 2; variant <= VariantCount(heroId, HeroPart::Head); ++variant) {
      AddPureHero(sheet.NextCard(), {heroId, variant});
    }
  }
  AddMascotPreview(sheet.NextCard(), Mascot::Sage);
  AddMascotPreview(sheet.NextCard(), Mascot::Fleer);
  for (const WeaponType weapon : {WeaponType::weapon_1_gloves, WeaponType::weapon_2_sword,
                                  WeaponType::weapon_3_shield, WeaponType::weapon_4_chicken}) {
    AddWeaponPreview(sheet.NextCard(), weapon);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string file = "docs/heroes.png";
  int cell = 240;
  int columns = 6;
  EngineConfig config;
  CLI::App app("Draws all the characters of Mishmash into one picture.");
  app.add_option("file", file, "The PNG file to write")->capture_default_str();
  app.add_option("--cell", cell, "The size of each card, in pixels")
      ->capture_default_str()
      ->check(CLI::Range(32, 640));
  app.add_option("--columns", columns, "Cards in each row")->capture_default_str()->check(CLI::Range(4, 12));
  app.add_option("--seed", config.seed, "Chooses the merges")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  // The defaults give 6 cards of 240 pixels across and 8 down, 1440 by 1920.
  config.screenWidth = cell * columns;
  config.screenHeight = cell * Sheet::Rows(columns);
  try {
    // The engine takes the size when it is built and must exist before the sheet creates objects.
    // Declared first, it is also destroyed last.
    Engine engine(config);
    Sheet sheet(columns);
    Fill(sheet);
    // Only a written picture returns 0; a failed write and a window error both end in 1.
    if (Use<Window>().Screenshot(file)) {
      return 0;
    }
    fmt::print(stderr, "Cannot write {}\n", file);
  } catch (const WindowError& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return 1;
}
