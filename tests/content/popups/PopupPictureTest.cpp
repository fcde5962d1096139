/*
 * Opens two popups on top of each other and checks the drawn pixels: text with its outline, the
 * dimming mask, live previews and the clipping of a list. The build functions store references in
 * their popup, which the test uses to find areas of the screen. Cameras film mascots into textures
 * that the second popup displays. Pictures taken before and after a change are then compared at
 * chosen points or counted over an area.
 */
#include "content/Content.h"
#include "content/art/Models.h"
#include "content/kit/Kit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/popups/Popup.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace content {
namespace {

using theme::Tone;

class Greetings : public Popup<Greetings> {
public:
  std::vector<Ref<Label>> labels;
};

class Gallery : public Popup<Gallery> {
public:
  Ref<RectTransform> list;
  std::vector<Ref<RawImage>> pictures;
};

void BuildGreetings(Builder root, Greetings& popup) {
  const Builder panel = kit::Dialog(root, popup, "HELLO", {940, 1500});
  // Four lines of 130 units fill the height of 520 exactly, so a fifth would need a taller column.
  const Builder column = panel.Column("Lines", 0).Size(820, 520).Top(110);
  // Colour markup, Vietnamese accents, Thai and Chinese characters between them need more glyphs
  // than plain Latin text.
  for (const char* text :
       {"Mishmash <color=#FFD23F>heroes</color>", "Nguyễn Minh Đức", "สวัสดีผู้เล่นที่รัก", "你好，英雄"}) {
    popup.labels.push_back(column.Text("Line", theme::kHeading, text).Size(820, 130));
  }
  panel
      .Text("Hint", theme::kParagraph.Colored(theme::kMuted),
            "Merge three items into a hero, then take it into a duel.")
      .Size(760, 200)
      .Bottom(260);
  kit::TextButton(panel, "Ok", "OK").Bottom(60);
  kit::CloseButton(panel);
}

void BuildGallery(Builder root, Gallery& popup) {
  const Builder panel = kit::Dialog(root, popup, "PREVIEWS", {800, 560}, Tone::Danger).Move(0, -330);
  const Builder list = panel.List("List", {.spacing = Vec2(14)}).FillX(40, 40).Height(280).Top(100);
  popup.list = list;
  // Four cards of 270 with gaps of 14 need 1122 units, but the list is 800 - 80 = 720 wide. Two
  // cards fit whole, about 150 units of the third show, and the rest is clipped.
  for (int i = 0; i < 4; ++i) {
    popup.pictures.push_back(kit::PreviewCard(list.Content(), "Cell", 270).picture);
  }
  kit::VideoButton(panel, "Claim", "CLAIM x3", Tone::Go, {500, 130}).Bottom(40);
}

class PopupPictureTest : public EngineTest {
protected:
  /// A mascot far from the others, and a camera that films it into `picture`.
  static SceneObject& Film(int index, RawImage& picture) {
    // Rigs stand 50 units apart, at x = 50, 100 and so on, which keeps the neighbours out of each
    // camera's view.
    const Builder rig = Builder(SceneObject::Create("Rig")).Position({50.f * (index + 1), 0, 0});
    auto& camera = rig.Child("Camera").Position({0, kPreviewCentreY, -5}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kPreviewHalfSize;
    camera.clearColor = kClear;
    // Camera and picture share one texture, so whatever the camera draws appears in the popup
    // without copying.
    picture.texture = camera.targetTexture = std::make_shared<RenderTexture>(1024, 1024);
    return AddMascotPreview(rig.object(), static_cast<Mascot>(index % 3));
  }

  static Pixel At(const Texture& picture, Vec2 screen) {
    // Screen points count upward and picture rows downward: in a picture 960 high, y = 600 is row
    // 359.
    return picture.At(static_cast<int>(screen.x), picture.Height() - 1 - static_cast<int>(screen.y));
  }

  /// How many pixels of an area pass the test.
  static int Count(const Rect& area, const std::function<bool(Vec2)>& test) {
    int count = 0;
    for (float y = area.y; y < area.Max().y; ++y) {
      for (float x = area.x; x < area.Max().x; ++x) {
        count += test({x, y});
      }
    }
    return count;
  }
};

TEST_F(PopupPictureTest, StacksOutlinedTextAndAClippedListOfLivePreviews) {
  RegisterAll();
  kit::AddPopup(BuildGreetings);
  kit::AddPopup(BuildGallery);
  Instantiate({"Scene", [](Builder scene) {
                 kit::Backdrop(kit::Interface(scene, kit::Over::Nothing), theme::kMenuSky);
               }});
  Greetings::Show();
  RunSeconds(0.4f);
  const Texture one = DrawPicture("one-popup");
  for (const Ref<Label>& label : Greetings::Instance()->labels) {
    for (const Color& color : {kWhite, theme::kInk}) {
      // Just exact matches count, so blended pixels at the edges of letters are left out. White is
      // the fill and ink the outline.
      const auto matches = [&](Vec2 p) { return At(one, p) == Pixel::From(color); };
      EXPECT_GT(Count(label->rectTransform().ScreenRect(), matches), 300) << label->Text();
    }
  }

  Gallery::Show();
  const Gallery& gallery = *Gallery::Instance();
  std::vector<Ref<SceneObject>> models;
  for (const Ref<RawImage>& picture : gallery.pictures) {
    // The number of models so far serves as the index, which gives every rig its own place.
    models.push_back(Film(std::ssize(models), *picture));
  }
  RunSeconds(0.4f);
  const Texture two = DrawPicture("two-popups");
  // A point on the first panel that the second popup leaves uncovered, so it shows the dimming
  // alone.
  const Vec2 lowerPanel(60, 600);
  EXPECT_THAT(At(one, lowerPanel), LooksLike(theme::kPanel));
  EXPECT_THAT(At(two, lowerPanel), LooksLike(Lerp(theme::kPanel, theme::kDim.WithAlpha(1), theme::kDim.a)));
  EXPECT_EQ(At(two, {5, 5}), At(one, {5, 5})) << "the one mask moves; it does not darken twice";

  for (const Ref<SceneObject>& model : models) {
    model->transform().Rotate({0, 90, 0});
  }
  // No frames are run after the turn, so drawing by itself has to refresh the previews.
  const Texture turned = DrawPicture();
  const auto changed = [&](Vec2 p) { return At(turned, p) != At(two, p); };
  const Rect list = gallery.list->ScreenRect();
  EXPECT_GT(Count(gallery.pictures[0]->rectTransform().ScreenRect(), changed), 1000);
  EXPECT_GT(Count(gallery.pictures[2]->rectTransform().ScreenRect(), changed), 300);
  // Starts one pixel past the list's right edge and ends at the edge of the screen. A change here
  // would mean that the clipped cards show outside the list.
  EXPECT_EQ(Count(Rect::FromCorners({list.Max().x + 1, list.y}, {540, list.Max().y}), changed), 0);

  Gallery::Dismiss();
  RunSeconds(0.4f);
  EXPECT_THAT(At(DrawPicture(), lowerPanel), LooksLike(theme::kPanel));
}

}  // namespace
}  // namespace content
