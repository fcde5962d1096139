#include "playtest/DuelPlayer.h"

#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/HandlerChain.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace playtest {

using namespace engine;

namespace {

/// A thumb follows the eye a fifth of a second late.
constexpr size_t kReactionFrames = 12;

/// Where a left thumb rests, clear of every button.
Vec2 ThumbRest() {
  return Screen::Size() * Vec2(0.33f, 0.74f);
}

/// The way from the player to the bot, as the picture shows it.
Vec2 TowardsBot() {
  Vec2 way;
  for (const View::Actor& actor : ViewActors()) {
    way += FlipY(actor.point) * (actor.kind == "Player" ? -1.f : 1.f);
  }
  return Normalized(way);
}

}  // namespace

void DuelPlayer::Begin(size_t weaponPlace) {
  constexpr int kGlances = 100;
  constexpr int kFramesBetweenGlances = 12;

  if (!watch.HasBegun()) {
    // The fighters warm up meanwhile, so that no two seeds start from the same pose.
    driver.Step(RandomStream(Engine::Config().seed).Range(0.2f, 2.f));
  }
  for (int glance = 0; !watch.HasBegun(); ++glance) {
    if (glance == kGlances) {
      throw std::runtime_error("The duel does not begin");
    }
    const View view = driver.Look();
    const auto weapons = view.ButtonsOf("ItemWeapon.ButtonClick");
    const auto start = view.ButtonsOf("PopupGamePlayRagdoll.ButtonTapToPlay");
    // In the lesson there is no button, and a touch anywhere does.
    if (weaponPlace < weapons.size()) {
      driver.Tap(weapons[weaponPlace]);
    } else if (!view.HasPopup("PopupSelectWeapon")) {
      driver.Tap(start.empty() ? ThumbRest() : start.front());
    }
    watch.Observe();
    for (int frame = 0; frame < kFramesBetweenGlances && !watch.HasBegun(); ++frame) {
      driver.Step();
      watch.Observe();
    }
  }
}

const FightFigures& DuelPlayer::Fight(Style style, double seconds) {
  Begin();
  std::deque<Vec2> seen;
  for (const double end = Time::RealNow() + seconds; !watch.Figures().knockOutAt && Time::RealNow() < end;) {
    if (style == Style::Charge) {
      seen.push_back(TowardsBot());
      if (seen.size() > kReactionFrames) {
        seen.pop_front();
      }
      Steer(seen.front());
    } else {
      driver.Step();
      FinishFrame();
    }
  }
  LetGo();
  return watch.Figures();
}

void DuelPlayer::Steer(Vec2 direction) {
  if (std::exchange(isHolding, true)) {
    const float fullPush = 0.14f * Screen::Size().x;
    driver.Move(ThumbRest() + Vec2(direction.x, -direction.y) * fullPush);
  } else {
    driver.Down(ThumbRest());
  }
  FinishFrame();
}

void DuelPlayer::LetGo() {
  if (std::exchange(isHolding, false)) {
    driver.Up();
    FinishFrame();
  }
}

void DuelPlayer::FinishFrame() {
  watch.Observe();
  CallIfSet(afterFrame);
}

}  // namespace playtest
