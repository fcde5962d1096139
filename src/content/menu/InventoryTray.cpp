/*
 * Builds the inventory at the bottom of the workshop: two tabs above a tray that holds a list of
 * materials and a list of heroes. `AddInventory` makes the tree, hangs the components on it and
 * fills in the fields through which `Inventory` and its two panels reach their objects. Cells come
 * from the template that each panel gets, a name paired with a builder function. `FitInventory`
 * derives all heights from a count of rows, first during the build and again whenever the caller
 * refits the screen.
 */
#include "content/kit/Kit.h"
#include "content/menu/WorkshopParts.h"
#include "framework/ui/SwapSprite.h"
#include "framework/ui/UIButton.h"
#include "meta/inventory/Inventory.h"
#include "meta/inventory/InventoryHeroes.h"
#include "meta/inventory/InventoryMaterials.h"
#include "meta/inventory/ItemHero.h"
#include "meta/inventory/ItemMaterial.h"
#include "meta/preview/ItemUILoader.h"

namespace content {
namespace {

using theme::Tone;

/// Four and a bit columns fit the reference screen, which shows that the list scrolls.
constexpr float kCellSize = 216;
constexpr float kCellSpacing = 16;
constexpr float kListPadding = 20;
/// Above and below the list, in the tray.
constexpr float kTrayRim = 52;
constexpr float kTabsHeight = 104;

void BuildItemCell(Builder root) {
  auto& cell = root.Add<ItemMaterial>();
  const kit::Card card = kit::FurnishCard(root, kCellSize);
  root.With<UIButton>().OnClick<&ItemMaterial::ButtonClick>(cell);
  // Relies on the card's face being the first child, so nothing may be added to the root before
  // `FurnishCard`.
  cell.baseNormal = root.transform().Child(0).object();
  cell.baseRare = card.rare;
  cell.imgMaterial = card.picture;
  cell.itemUILoader = card.picture;
  cell.objMidle = card.picture;
  cell.objMask = root.Image("Mask", {sprites::CardShape(), theme::kInk.WithAlpha(0.5f)}).Fill();

  const Builder count = root.Text("Count", theme::kBody.Sized(58)).Size(96, 70).Right(4).Bottom(8);
  cell.objNumber = count;
  cell.txtNumber = count;

  // Stands in the same lower right corner as the count, so the two overlap if both are shown.
  const Builder video = root.Image("Video", {sprites::Button(Tone::Video), kWhite, 0.55f});
  video.Size(100, 80).Right(4).Bottom(6).Icon("Icon", icons::Video(), 58).Move(0, 4);
  cell.objVideo = video;

  const Builder stone = root.Icon("Stone", icons::Stone(), 66).Top(6).Left(6);
  stone.Text("Bonus", theme::kBody.Sized(44), "x2").Size(70, 56).Right(-62);
  cell.objStone = stone;

  const Builder lock = root.Group("Lock");
  lock.Icon("Icon", icons::Lock(), 70).Top(6).Right(2);
  const Builder strip = lock.Image("Strip", {sprites::PillShape(), theme::kInk.WithAlpha(0.85f), 0.75f});
  cell.txtDayUnlocked =
      strip.Height(48).FillX(5, 5).Bottom(12).Text("Condition", theme::kBody.Sized(32)).FillX(6, 6);
  cell.objLock = lock;
}

void BuildHeroCell(Builder root) {
  auto& cell = root.Add<ItemHero>();
  const kit::Card card = kit::FurnishCard(root, kCellSize);
  root.With<UIButton>().OnClick<&ItemHero::ButtonClick>(cell);
  // A light behind the hero, who may be of the card's own colour.
  root.Icon("Light", sprites::Glow(), kCellSize).Move(0, 12).transform().SetSiblingIndex(1);
  // The light went in at index 1 and not 0, since the face is looked up as child 0 below.
  cell.imgHero = card.picture.Size(184).Centre(0, 18);
  cell.itemUILoader = card.picture;
  cell.objMiddle = card.picture;

  // The whole face is the badge of the hero's rank.
  cell.imgStar = root.transform().Child(0).object().Get<Image>();
  // The post-increment gives rank 1 to the first sprite and rank 5 to the fifth, so the order of
  // the list matters.
  for (int stars = 1; SpritePtr * face :
                      {&cell.sprStar_1, &cell.sprStar_2, &cell.sprStar_3, &cell.sprStar_4, &cell.sprStar_5}) {
    *face = sprites::Card(theme::RankTone(stars++));
  }
  const kit::Stars stars = kit::StarRow(root, 41);
  stars.root.Bottom(-2);
  cell.imgStars = stars.stars;
  cell.objPicked = kit::Badge(root, "New", "NEW", Tone::Danger, {88, 44}).Top(-6).Left(-6);
}

// Makes one list panel for any component that has the fields set below. The two lanes are only a
// start, as `FitInventory` sets their number again.
template <class Panel>
Panel& AddPanel(Builder window, std::string name, Template cell) {
  const Builder body = window.Group(name);
  auto& panel = body.Add<Panel>();
  const Builder list = body.List("List", {.spacing = Vec2(kCellSpacing),
                                          .padding = Vec2(kListPadding),
                                          .lanes = 2,
                                          .cellSize = Vec2(kCellSize),
                                          .align = anchor::kTop});
  panel.bg = body;
  panel.rectBG = body;
  panel.scrollRect = list;
  panel.content = list.Content();
  panel.itemTemplate = std::move(cell);
  return panel;
}

// The note hangs on the panel and not on the list's content, so it is no cell and does not scroll.
// It starts hidden; the heroes' panel gets it as `objOutOfHero`.
Builder AddNoHeroesNote(Builder panel) {
  const Builder note = panel.Group("No Heroes").Hidden();
  note.Icon("Star", icons::EmptyStar(), 170).Centre(0, 110);
  note.Text("Title", theme::kBody.Sized(68), "No heroes yet").Size(800, 90).Centre(0, -40);
  note.Text("Hint", theme::kCaption.Sized(44).Colored(theme::kMuted), "Merge three items to make one")
      .Size(860, 70)
      .Centre(0, -125);
  return note;
}

/// The inventory switches on the look of the tab that is not shown, so that one is the dull look.
Builder AddTab(Builder tabs, const char* text, float left) {
  const Builder tab = kit::TabButton(tabs, text, text).Top().Left(left);
  auto& looks = tab.Get<SwapSprite>();
  std::swap(looks.objOn, looks.objOff);
  return tab;
}

}  // namespace

// The component sits on the root and not on the body that it gets as `bg`, so switching off the
// body leaves it running. Both panels must exist before `parts` is made, which reads the layouts
// from their content objects.
InventoryTray AddInventory(Builder area) {
  const Builder root = area.Group("Inventory").FillX(10, 10);
  auto& inventory = root.Add<Inventory>();
  const Builder body = root.Group("Body");
  inventory.bg = body;

  const Builder tabs = body.Group("Tabs").Height(120).FillX().Top(6);
  const Builder itemsTab = AddTab(tabs, "Items", 56).OnClick<&Inventory::ButtonMaterials>(inventory);
  inventory.swapSpriteButtonMaterials = itemsTab;
  inventory.swapSpriteButtonHeroes = AddTab(tabs, "Heroes", 416).OnClick<&Inventory::ButtonHeroes>(inventory);

  const Builder tray = body.Panel("Tray", sprites::Panel()).FillX();
  const Builder window = tray.Group("Window").FillX(17, 17).FillY(26, 20).Clip();
  inventory.inventoryMaterials =
      AddPanel<InventoryMaterials>(window, "Items", {"Menu/ItemMaterial", BuildItemCell});
  auto& heroes = AddPanel<InventoryHeroes>(window, "Heroes", {"Menu/ItemHero", BuildHeroCell});
  heroes.objOutOfHero = AddNoHeroesNote(heroes.object());
  heroes.objButtonMaterial = itemsTab;
  inventory.inventoryHeroes = heroes;

  const InventoryTray parts{.inventory = inventory,
                            .root = root,
                            .tray = tray,
                            .lists = {inventory.inventoryMaterials->content->object().Get<Layout>(),
                                      heroes.content->object().Get<Layout>()}};
  FitInventory(parts, 2);
  return parts;
}

// Two rows give a tray of 2 * 216 + 16 + 2 * 20 + 52 = 540 and, with the tabs, a height of 644;
// three rows give 772 and 876. `rows` must be at least 1.
float FitInventory(const InventoryTray& parts, int rows) {
  const float lanes = static_cast<float>(rows);
  const float trayHeight = lanes * kCellSize + (lanes - 1) * kCellSpacing + 2 * kListPadding + kTrayRim;
  const float height = trayHeight + kTabsHeight;
  parts.tray.Height(trayHeight).Bottom();
  parts.root.Height(height).Bottom(6);
  for (const Ref<Layout>& list : parts.lists) {
    // The style is copied, changed and set back whole, which keeps its spacing, padding and cell
    // size. Both lists get it, so a change of tab keeps the number of rows.
    LayoutStyle style = list->Style();
    style.lanes = rows;
    list->SetStyle(style);
  }
  return height;
}

}  // namespace content
