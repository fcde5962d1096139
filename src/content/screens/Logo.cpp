/*
 * Draws the logo as nine pieces: a white rim and eight letters, each an image of its own so that
 * it can beat by itself. A letter's strokes are merged into one shape, from which its ink, cloths,
 * seam and stitches are cut. The table `kLetters` feeds both the rim and the placing of the
 * letters, so a letter that is moved there takes its part of the rim along.
 */
#include "content/screens/Logo.h"

#include "content/kit/Kit.h"
#include "content/theme/Brushes.h"

namespace content {
namespace {

using namespace brushes;

// Must hold a letter with its ink. The foot of an M reaches down to -92 - 38 - 17 - 16 = -163,
// just inside the limit of -170.
constexpr Vec2 kLetterSize{340, 340};
constexpr float kStrokeWidth = 76;
constexpr float kInkWidth = 17;
constexpr Vec2 kInkDrop{0, -16};

using Line = std::vector<Vec2>;

/// The middle lines of a letter's strokes.
std::vector<Line> Strokes(char letter) {
  switch (letter) {
    case 'M':
      return {{{-98, -92}, {-88, 92}, {0, -28}, {88, 92}, {98, -92}}};
    case 'I':
      return {{{0, -92}, {0, 92}}};
    case 'S':
      return {Path({50, 80})
                  .Curve({10, 108}, {-56, 100}, {-54, 50})
                  .Curve({-52, 0}, {54, 4}, {56, -48})
                  .Curve({58, -102}, {-16, -108}, {-54, -76})
                  .Points()};
    case 'H':
      return {{{-62, -92}, {-62, 92}}, {{62, -92}, {62, 92}}, {{-48, 0}, {48, 0}}};
    // Any letter without a case of its own comes out as an A, a round arch with a crossbar.
    default:
      return {
          Path({-76, -92}).Curve({-78, 40}, {-62, 96}, {0, 96}).Curve({62, 96}, {78, 40}, {76, -92}).Points(),
          {{-56, -50}, {56, -50}}};
  }
}

// Merges the strokes, so that growing or shrinking the result follows the outline of the whole
// letter and not of each stroke. `Strokes` gives at least one line for every input, so the result
// is set by the end.
Shape Body(char letter) {
  std::optional<Shape> body;
  for (const Line& line : Strokes(letter)) {
    const Shape stroke = Shape::Stroke(line, kStrokeWidth);
    body = body ? *body | stroke : stroke;
  }
  return *body;
}

/// A letter sewn from two cloths, which meet along a seam through `seamAt` that rises by `seamAngle`.
struct Letter {
  char letter;
  Tone lower;
  Tone upper;
  Vec2 seamAt;
  float seamAngle;
  Vec2 place;
  float tilt;
};

constexpr std::array<Letter, 8> kLetters{{
    {'M', Tone::Danger, Tone::Gold, {0, 12}, 62, {-282, 142}, 7},
    {'I', Tone::Go, Tone::Video, {0, 20}, -14, {-76, 162}, -4},
    {'S', Tone::Gold, Tone::Orange, {0, 0}, 52, {84, 158}, 4},
    {'H', Tone::Violet, Tone::Go, {0, 0}, -78, {304, 142}, -7},
    {'M', Tone::Video, Tone::Go, {0, -30}, -12, {-338, -140}, 4},
    {'A', Tone::Gold, Tone::Danger, {0, 18}, 10, {-76, -124}, -3},
    {'S', Tone::Go, Tone::Violet, {0, 0}, 60, {138, -128}, 5},
    {'H', Tone::Orange, Tone::Gold, {0, -50}, 10, {358, -142}, -5},
}};

// Paints from back to front, and each fill covers what lies below it. The lower cloth is laid over
// the whole letter, and the upper one then hides it beyond the seam.
void DrawLetter(Easel& easel, const Letter& design) {
  const Shape body = Body(design.letter);
  const auto alongSeam = [&](const Shape& shape) {
    return shape.Turned(design.seamAngle).Moved(design.seamAt);
  };
  const auto cloth = [&](const Shape& area, Tone tone) {
    const Shades shades = ShadesOf(tone);
    easel.Fill(body & area, shades.dark);
    // The overlap with a copy moved up by 15 leaves out the letter's lower edges, where the dark
    // shade shows as a thickness.
    easel.Fill(body & body.Moved({0, 15}) & area, Paint::Vertical(150, shades.light, -20, shades.base));
  };

  easel.Fill(body.Grown(kInkWidth) | body.Grown(kInkWidth).Moved(kInkDrop), kInk);
  cloth(easel.Everything(), design.lower);
  cloth(alongSeam(Shape::Above(0)), design.upper);
  // What remains of the shrunken letter beside its shifted copy is a thin gloss along the upper
  // left edges.
  easel.Fill(body.Grown(-10) - body.Grown(-10).Moved({4, -9}), White(0.6f));

  easel.Fill(body & alongSeam(Shape::Box({0, 0}, {600, 7})), kInk);
  for (float x = -162; x <= 162; x += 27) {
    const Vec2 middle = design.seamAt + Vec2(Euler(0, 0, design.seamAngle) * Vec3(x, 0, 0));
    // Distances are negative inside the shape. A stitch is sewn only where its middle lies more
    // than 12 deep, so none sits on the edge or in a gap between strokes.
    if (body.Distance(middle) < -12) {
      const Shape stitch = alongSeam(Shape::Stroke({{x - 2, -13}, {x + 2, 13}}, 7));
      easel.Fill(stitch.Grown(3), kInk);
      easel.Fill(stitch, kWhite);
    }
  }
}

/// The white rim that joins all the letters into one sticker.
void DrawRim(Easel& easel) {
  std::optional<Shape> all;
  for (const Letter& design : kLetters) {
    // Half the ink's drop centres the rim on letter and ink together. Around an upright letter, 46
    // - 8 - 17 = 21 of white shows above, and 46 + 8 - 33 = 21 below.
    const Shape placed = Body(design.letter).Turned(design.tilt).Moved(design.place + kInkDrop / 2.f);
    all = all ? *all | placed : placed;
  }
  const Shape rim = all->Grown(46) | Shape::Box({0, 0}, {660, 420});
  easel.Fill(rim.Moved({0, -18}), Ink(0.35f));
  easel.Fill(rim, Paint::Vertical(300, kWhite, -300, kCard));
}

// The sprites are made on the first call and shared by every logo after that. There is one per
// entry, not per character, since the two M's differ in their cloths. The painters keep a
// reference to their entry, which is sound because `kLetters` lives as long as the program.
const SpritePtr& LetterSprite(size_t index) {
  static const auto sprites = [] {
    std::vector<SpritePtr> all;
    for (const Letter& design : kLetters) {
      all.push_back(Sprite::Create(
          kLetterSize, [&design](Easel& easel) { DrawLetter(easel, design); }, {}, 1));
    }
    return all;
  }();
  return sprites.at(index);
}

/// Never counts as off the screen. So its sprite is painted while the title waits up there, and not in the
/// middle of the drop.
class EagerImage : public Image {
public:
  Rect Extent() const override { return Rect::FromCorners(Vec2(-1e5f), Vec2(1e5f)); }
};

Builder AddPiece(Builder logo, std::string name, const SpritePtr& sprite) {
  const Builder piece = logo.Group(std::move(name)).Size(sprite->Size().x, sprite->Size().y);
  piece.Add<EagerImage>().sprite = sprite;
  return piece;
}

}  // namespace

Builder Logo(Builder parent) {
  const Builder logo = parent.Group("Logo").Size(960, 620);
  AddPiece(logo, "Rim",
           Once(
               {1080, 720}, [](Easel& easel) { DrawRim(easel); }, {}, 1));
  for (size_t i = 0; i < kLetters.size(); ++i) {
    const Letter& design = kLetters[i];
    const Builder letter = AddPiece(logo, std::string(1, design.letter), LetterSprite(i));
    // Each at a pace of its own, so that they drift out of step.
    kit::Pulse(letter.Centre(design.place.x, design.place.y).Rotation({0, 0, design.tilt}), 1.05f,
               0.62f + 0.07f * static_cast<float>(i * 3 % kLetters.size()));
  }
  return logo;
}

}  // namespace content
