/*
 * Makes the particle effects that screens place over or behind their content. Each function
 * describes its look in a `ParticleStyle`, and `Emitter` turns that into an object under the given
 * parent. Sizes, speeds and offsets are in canvas units, hence the large numbers.
 */
#include "content/screens/Flourishes.h"

#include "content/kit/Kit.h"

namespace content::flourishes {
namespace {

/// Half the width of the widest canvas.
constexpr float kHalfWidth = 720;

// Unscaled time keeps the particles moving while the game's own time is slowed or stopped. Any
// value the caller set for it is overwritten.
Builder Emitter(Builder parent, std::string name, ParticleStyle style) {
  style.unscaledTime = true;
  return kit::Particles(parent, std::move(name), std::move(style));
}

ParticleStyle Paper() {
  return {.size = {30, 52},
          .rotation = {0, 360},
          .spin = {-420, 420},
          .colors = {theme::kGold, theme::kDanger, theme::kGo, theme::kVideo, theme::kViolet, kWhite},
          .sizeOverLife = {1, 1, 1, 1, 1, 0},
          .sprite = sprites::Confetti()};
}

}  // namespace

void Confetti(Builder root) {
  // The sign mirrors one volley into two. For -1 the emitter stands at (0 + 0.35 of the height) on
  // the left edge and leans right by 0.42; for 1 it stands on the right edge and leans left.
  for (const float side : {-1.f, 1.f}) {
    ParticleStyle volley = Paper();
    volley.bursts = {{34, 0.1f}, {22, 0.55f}};
    volley.direction = {-0.42f * side, 1, 0};
    volley.spread = 20;
    volley.lifetime = {2, 3};
    volley.speed = {1200, 3400};
    volley.gravity = {0, -1000, 0};
    volley.drag = 2.2f;
    Emitter(root, "Volley", volley).At({(side + 1) / 2, 0.35f});
  }

  ParticleStyle fall = Paper();
  fall.looping = true;
  fall.rate = 7;
  fall.direction = {0, -1, 0};
  fall.spread = 14;
  fall.box = {kHalfWidth, 0, 0};
  fall.lifetime = {4, 6};
  fall.speed = {220, 380};
  // It goes on for ever, so it stays behind what there is to read.
  Emitter(root, "Fall", fall).At(anchor::kTop, 0, 40).transform().SetAsFirstSibling();
}

Builder Twinkles(Builder parent, Vec2 size, float rate) {
  return Emitter(parent, "Twinkles",
                 {.looping = true,
                  .rate = rate,
                  .box = Vec3(size / 2.f, 0),
                  .lifetime = {0.8f, 1.4f},
                  .speed = {0, 24},
                  .size = {44, 96},
                  .spin = {-50, 50},
                  .colors = {kWhite, theme::ShadesOf(theme::Tone::Gold).light},
                  .sizeOverLife = {0, 1, 0.7f, 0},
                  .sprite = sprites::Spark()});
}

Builder Dust(Builder parent) {
  return Emitter(parent, "Dust",
                 {.looping = true,
                  .rate = 9,
                  .direction = {-1, 0.16f, 0},
                  .spread = 9,
                  .lifetime = {0.6f, 0.9f},
                  .speed = {380, 560},
                  .size = {70, 120},
                  .rotation = {0, 360},
                  .colors = {theme::kMuted.WithAlpha(0.55f)},
                  .sizeOverLife = {0.3f, 1, 0.8f, 0},
                  .sprite = sprites::SmokePuff()});
}

// The drops move 0.14 to the right for each unit down, about 270 over a height of 1920. So the
// emitter is wider than the canvas and shifted left: it spans -1070 to 770, which keeps the lower
// left corner from staying dry.
void Drizzle(Builder root) {
  Emitter(root, "Drizzle",
          {.looping = true,
           .rate = 26,
           .direction = {0.14f, -1, 0},
           .spread = 0,
           .box = {kHalfWidth + 200, 0, 0},
           .lifetime = 1.5f,
           .speed = {1700, 2300},
           .size = {6, 9},
           .colors = {theme::kMuted.WithAlpha(0.3f)},
           .aspect = 14,
           .alongVelocity = true,
           .sprite = sprites::Disc()})
      .At(anchor::kTop, -150, 80);
}

}  // namespace content::flourishes
