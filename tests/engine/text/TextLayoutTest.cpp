/*
 * Checks the way from marked-up bytes to quads: tags are stripped, UTF-8 is decoded, fonts are
 * chosen, lines are broken or shrunk, and links are found. A layout is measured from its text,
 * style and box alone. The atlas comes in when a mesh is asked for at some scale, and the layouts
 * share its page.
 */
#include "content/theme/Theme.h"
#include "engine/paint/Atlas.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TextLayoutTest : public EngineTest {
protected:
  TextLayoutTest() { content::theme::UseFonts(); }

  static constexpr TextStyle kPlain{.size = 50, .minScale = 1};
};

TEST_F(TextLayoutTest, OnlyWellFormedTagsAreStripped) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#00FFFF>Rare</color>!", "Rare!"},
      {"<link=\"https://a.b/?c=d\">here</link>", "here"},
      {"1 < 2 <color=#11223344>> 0", "1 < 2 > 0"},
      {"<b>x</b> <color=#12345G> <color=> <", "<b>x</b> <color=#12345G> <color=> <"},
      {"</color></link>", ""}};
  for (const auto& [markup, plain] : cases) {
    EXPECT_EQ(StripTags(markup), plain);
  }
}

TEST_F(TextLayoutTest, MalformedBytesAreReplacedOneByOne) {
  // The stray \x80 and \xff give one U+FFFD each, and the cut sequence \xe4\xbd gives one for each
  // of its two bytes.
  EXPECT_EQ(DecodeUtf8("Đ\x80z\xff\xe4\xbd"), U"Đ\ufffdz\ufffd\ufffd\ufffd");
}

TEST_F(TextLayoutTest, FallsBackUntilNoFontIsLeft) {
  EXPECT_EQ(Use<Fonts>().Missing("Đức\nสวัสดี 你好 \U0001F600"), U"\U0001F600");
  std::vector<int> faces;
  for (const ShapedGlyph& glyph : Use<Fonts>().ShapeLine(U"ứส你")) {
    faces.push_back(glyph.face);
  }
  EXPECT_EQ(faces, (std::vector{0, 1, 2}));
}

TEST_F(TextLayoutTest, WrapsWithinTheBox) {
  const float word = TextLayout("word", kPlain, {}).Size().x;
  // A final break opens an empty line, so "a\n\nb\n" has four. Chinese breaks between characters:
  // at size 50, two fit into 110 and five take three lines.
  const struct {
    const char* text;
    float width;
    int lines;
  } cases[] = {{"word word word", word * 2.5f, 2}, {"word word", word, 2}, {"a\n\nb\n", 500, 4},
               {"wordword", word * 1.1f, 2},       {"你好世界你", 110, 3}, {"你好。", 110, 2}};
  for (const auto& [text, width, lines] : cases) {
    const TextLayout layout(text, kPlain.Wrapped(), {width, 0});
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Size().x, width + 0.1f) << text;
  }
}

TEST_F(TextLayoutTest, ShrinksBeforeItCutsAWordAndNoFurtherThanAllowed) {
  const TextStyle style{.size = 100, .wrap = true, .minScale = 0.5f};
  const float width = TextLayout("Congratulations", style, {}).Size().x;
  const TextLayout shrunk("Congratulations", style, {width * 0.7f, 400});
  EXPECT_EQ(shrunk.LineCount(), 1);
  // 0.7 of the natural width allows at most 70 of the size 100.
  EXPECT_NEAR(shrunk.FontSize(), 68, 3);
  // Nothing fits into 1 x 1, so the size stops at 100 * 0.5.
  EXPECT_EQ(TextLayout("Congratulations", style, {1, 1}).FontSize(), 50);
}

TEST_F(TextLayoutTest, LinksAreFoundWhereTheyAreAligned) {
  const TextLayout layout("see <link=\"terms\">this</link>", kPlain.Aligned(TextAlign::Right), {600, 100});
  EXPECT_EQ(layout.LinkAt({590, 50}), "terms");
  // The line ends at 600, so this point is 5 inside its left end, on the word before the link.
  EXPECT_FALSE(layout.LinkAt({605 - layout.Size().x, 50}));
  EXPECT_FALSE(layout.LinkAt({590, 99}));
  EXPECT_FALSE(FindService<Atlas>()) << "measuring must not paint";
}

TEST_F(TextLayoutTest, OutlinesComeFirstAndTheShapeHoldsAtAnyScale) {
  const TextStyle style{.size = 80, .outline = 0.1f, .minScale = 1};
  TextLayout layout("<color=#FF0000>H</color> H", style, {400, 200});
  for (const float scale : {0.4f, 1.f, 1e9f}) {
    const auto& quads = layout.Mesh(scale).quads;
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[1].color, kBlack);
    EXPECT_EQ(quads[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(quads[3].color, kWhite);
    // The outline is 0.1 of size 80, so its quad starts 8 further left.
    EXPECT_NEAR(quads[2].min.x - quads[0].min.x, 8, 2);
    EXPECT_NEAR((quads[2].min.y + quads[2].max.y) / 2, 100, 2);
  }
  EXPECT_EQ(layout.Mesh(0).quads.size(), 4u);
  EXPECT_EQ(layout.Mesh(NAN).quads.size(), 4u);
}

TEST_F(TextLayoutTest, ATextThatOverflowsTheAtlasStillDrawsFromOnePage) {
  TextLayout early("H", kPlain, {});
  // Weak, so that the test does not keep the page alive itself.
  const std::weak_ptr<Texture> firstPage = early.Mesh(1).texture;
  std::string many;
  for (int i = 0; i < 128; ++i) {
    // Spells U+5000 to U+507F in UTF-8: i = 64 gives e5 81 80, which is U+5040.
    many += {'\xe5', static_cast<char>(0x80 + i / 64), static_cast<char>(0x80 + i % 64)};
  }
  TextLayout huge(many, kPlain, {});
  EXPECT_EQ(huge.Mesh(10).quads.size(), 128u);
  EXPECT_EQ(huge.Mesh(10).texture, Use<Atlas>().Page());
  // The page was replaced, so the early layout has to build its mesh again.
  EXPECT_EQ(early.Mesh(1).texture, Use<Atlas>().Page());
  EXPECT_TRUE(firstPage.expired());
}

}  // namespace
}  // namespace engine
