/*
 * Copies what the running game shows into a plain `View`, which stays as it was while the game
 * moves on. `Take` gathers popups, texts, reachable buttons, the pointing hand, an advert and the
 * actors. Screen points from the engine pass through `FlipY` on their way in, so that all points
 * in a view count from the top left.
 */
#include "playtest/View.h"

#include "actors/states/StateComponent.h"
#include "duel/HeroRagdollBase.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeName.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/BasePopup.h"
#include "meta/tutorial/Hands.h"
#include "platform/local/AdvertStage.h"
#include "spider/bodies/HeroBaseSpider.h"

namespace playtest {
namespace {

/// `mover` is on the object whose position counts as the actor's.
View::Actor Describe(const Actor& actor, std::string kind, const Component& mover) {
  const Vec3 world = mover.transform().Position();
  const Ref<StateComponent> states = actor.object().Get<StateComponent>();
  return {.className = ShortName(typeid(actor)),
          .kind = std::move(kind),
          .point = FlipY(Camera::Main()->WorldToScreenPoint(world)),
          .world = world,
          .health = actor.HealthComponent().CurrentHealth(),
          .maxHealth = actor.HealthComponent().MaxHealth(),
          .state = states ? states->CurrentStateName() : "",
          .dead = actor.IsDie()};
}

}  // namespace

// Its own inverse: at a height of 1000, y = 200 becomes 800 and 800 becomes 200.
Vec2 FlipY(Vec2 point) {
  return {point.x, Screen::Size().y - point.y};
}

std::vector<View::Actor> ViewActors() {
  std::vector<View::Actor> actors;
  for (const Ref<Actor>& actor : SceneObject::FindAll<Actor>()) {
    // A ragdoll's place is that of its rigid body, not of the actor's own object. Actors that are
    // neither ragdolls nor spider bodies are left out.
    if (const auto fighter = actor.As<HeroRagdollBase>()) {
      actors.push_back(Describe(*actor, fighter->IsPlayer() ? "Player" : "Enemy", *fighter->rigidbody));
    } else if (const auto body = actor.As<HeroBaseSpider>()) {
      // Indexed by the value of `HeroSpiderType`, so the names must keep the order of that enum. A
      // value past the end makes `at` throw.
      constexpr std::array kKinds{"Player", "Ally", "Enemy", "Box", "Cannon"};
      actors.push_back(Describe(*actor, kKinds.at(static_cast<size_t>(body->heroSpiderType)), *body));
    }
  }
  return actors;
}

namespace {

template <class Hand>
std::optional<Vec2> PointOf() {
  const Ref<Hand> hand = SceneObject::Find<Hand>();
  const Ref<Transform> target = hand ? hand->Target() : nullptr;
  // Covers both a missing hand and a hand without a target.
  if (!target) {
    return std::nullopt;
  }
  return FlipY(glm::round(target->object().Get<RectTransform>()->ScreenRect().Centre()));
}

}  // namespace

View View::Take() {
  View view{.scene = Scenes::Current(), .time = Time::RealNow(), .timeScale = Time::Scale()};
  for (const Ref<BasePopup>& popup : SceneObject::FindAll<BasePopup>()) {
    view.popups.push_back(ShortName(typeid(*popup)));
  }
  view.texts = inspect::Texts();
  for (const inspect::ReachableButton& button : inspect::Buttons()) {
    view.buttons.push_back({button.handler, FlipY(button.point)});
  }
  const std::optional<Vec2> lessonHand = PointOf<HandTut>();
  // The lesson's hand goes before the hint's when both point at something.
  view.hand = lessonHand ? lessonHand : PointOf<HandSuggest>();
  // Without this service `advert` stays empty, just as when none is showing.
  if (const auto* stage = FindService<platform::AdvertStage>()) {
    view.advert = stage->Showing();
  }
  view.actors = ViewActors();
  return view;
}

bool View::HasPopup(std::string_view name) const {
  return std::ranges::count(popups, name) > 0;
}

bool View::HasText(std::string_view text) const {
  // Compares whole texts; a part of one does not match.
  return std::ranges::count(texts, text) > 0;
}

std::vector<Vec2> View::ButtonsOf(std::string_view handler) const {
  std::vector<Vec2> points;
  for (const Button& button : buttons) {
    if (button.handler == handler) {
      points.push_back(button.point);
    }
  }
  return points;
}

}  // namespace playtest
