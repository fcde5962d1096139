/*
 * Puts the hero together in layers: the root has the body, the rope and the throwing, its child
 * Body holds the look, and Lean below that carries the model. AddHero makes them in this order and
 * fills the fields of PlayerSpider as it goes. HeroFigure is wired last, since it refers to parts
 * from all the layers. Hook and wake hang on Body beside Lean, so that they do not tilt with it.
 */
#include "actors/anim/MixerAnimator.h"
#include "actors/states/Brain.h"
#include "content/effects/Effects.h"
#include "content/effects/Layers.h"
#include "content/rope/Bodies.h"
#include "content/rope/Clips.h"
#include "content/rope/Layers.h"
#include "content/rope/Props.h"
#include "content/rope/Rig.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Sprites.h"
#include "data/keys/TagKeys.h"
#include "engine/anim/Animator.h"
#include "engine/render/LineRenderer.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "spider/bodies/FinderInSight.h"
#include "spider/bodies/PlayerSpider.h"
#include "spider/bodies/SpiderMovement.h"
#include "spider/figures/HeroFigure.h"
#include "spider/figures/SoundCue.h"

namespace content::rope {
namespace {

/// Across any map: without a target, the hero would not throw a box that it has reeled in.
constexpr float kThrowingRange = 50;
/// In front of the rope, which so seems to end in the hand.
constexpr float kFigureDepth = -0.4f;

void AddRopeWork(PlayerSpider& hero, Builder root) {
  auto& movement = root.Add<SpiderMovement>();
  movement.rope = AddRope(root, Color::Hex(0xfff6e0));
  movement.midPoint = root;
  // At its top speed in a third of a second, so that a short touch is answered too.
  movement.speed = 0.9f;
  // With the hook layer, the rope's mask covers enemies, allies, cannons and boxes as well as
  // walls.
  movement.wallLayer = LayerBit(kWallLayer) | LayerBit(kHookLayer);
  hero.spiderMovement = movement;
}

void AddThrowing(PlayerSpider& hero, Builder root) {
  auto& finder = root.Add<FinderInSight>();
  // Only walls hide a target. With the hook layer in here, a box or an ally in between would do so
  // too.
  finder.obstacles = LayerBit(kWallLayer);
  // Allies and boxes share the layer below with the enemies, so the tag is what keeps them from
  // being picked.
  finder.tag = TagKeys::Enemy;
  finder.layer = LayerBit(kHookLayer);
  finder.radius = kThrowingRange;
  finder.autoFindTarget = true;
  finder.maxUpdateFindTarget = 4;
  finder.removeTargetWhenKilled = true;

  const Builder bumper = root.Child("Bumper");
  bumper.object().SetLayer(kCargoLayer);
  // The bumper is an object of its own, so it needs the tag as well to be known as the player.
  bumper.object().SetTag(TagKeys::Player);
  auto& ball = bumper.Add<SphereCollider>();
  ball.radius = kFigureRadius;
  // Or the hero would perch in the air beside a crate's corner.
  ball.friction = 0;
  hero.enviromentCollider = bumper;
  // High enough for a box: centred here, its lower face is at 1.35 - 0.5 = 0.85, just on top of
  // the bumper.
  hero.firePoint = root.Child("Fire Point").Position({0, 1.35f, 0});
}

Builder AddHook(Builder parent) {
  const Builder hook = AddProp(parent, "Hook", Prop::Hook).Hidden();
  hook.Add<SoundCue>().clip = RopeSound();
  effects::AddLayer(hook.object(), effects::Shockwave(kWhite, 2));
  effects::AddLayer(hook.object(), effects::Streaks(6, 0.9f, {kWhite, theme::kGold}));
  return hook;
}

ParticleSystem& AddWake(Builder parent) {
  return effects::AddLayer(parent.object(),
                           {.looping = true,
                            .radius = {0, 0.35f},
                            .lifetime = {0.25f, 0.4f},
                            .speed = 0.3f,
                            .size = {0.16f, 0.34f},
                            .colors = {kWhite.WithAlpha(0.55f)},
                            .sizeOverLife = {1, 0},
                            .sprite = sprites::Disc()},
                           0.3f);
}

}  // namespace

PlayerSpider& AddHero(SceneObject& parent) {
  const Builder root = Builder(parent).Child("Hero");
  auto& hero = root.Add<PlayerSpider>();
  // The trigger of 0.7 is narrower than the bumper of 0.85, which makes hazards a little
  // forgiving: a bolt, with 0.22, must come within 0.92 of the centre.
  FurnishBody(hero, TagKeys::Player, kHeroLayer, 0.7f, 1);
  AddRopeWork(hero, root);
  AddThrowing(hero, root);

  const Builder upright = root.Child("Body");
  const Builder lean = upright.Child("Lean").Position({0, 0, kFigureDepth});
  const Figure figure(hero, upright, lean, theme::Tone::Go);
  Brain& brain = AddAnimation(hero, figure.model, HeroClips());
  // The six state names are those of the clips in HeroClips, so rename a state and its clip
  // together.
  brain.Add<IdleState>("stand");
  brain.Add<FallState>("fall");
  brain.Add<SwingState>("swing");
  brain.Add<AttackState>("punch");
  brain.Add<SkillState>("fly_kick");
  brain.Add<AttackState_2>("throw");

  hero.body = upright;
  hero.heroFragmentLoader = figure.model;
  hero.anim = figure.model.Get<ClipPlayer>();
  hero.animator = figure.model.Get<Animator>();
  hero.hitTemplate = effects::WeaponHit();
  hero.upgradeEffect = effects::AddUpgradeSparkle(upright.Child("Upgrade").transform());

  auto& show = upright.Add<HeroFigure>();
  show.hero = hero;
  show.model = figure.model;
  show.lean = lean;
  show.hips = figure.BoneOf(Bone::Hips);
  show.hook = AddHook(upright);
  show.wake = AddWake(upright);
  show.defeat = hero.virtualCamera;
  // Describes the arm in the "swing" clip, so a change to that pose needs a new kGripAngle too, or
  // hand and rope no longer line up.
  show.gripAngle = kGripAngle;
  show.headHeight = 1.2f;
  return hero;
}

}  // namespace content::rope
