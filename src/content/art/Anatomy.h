#pragma once

#include "content/art/Paints.h"
#include "content/art/kit/MeshBuilder.h"

/// The faces, limbs and ornaments that the toys share. See HeroDesign for the space of each part.
namespace content::anatomy {

// For the modelling files, which open this namespace and little else.
using namespace contour;
using namespace paint;
using engine::kUp;
using engine::Vec2;
using engine::Vec3;

inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kOutward{1, 0, 0};

struct EyeStyle {
  Vec2 at{0.26f, 0.06f};  ///< The eye at +x; the other mirrors it.
  Vec2 size{0.17f, 0.2f};
  Finish iris = 0x3d8bff;
  float lid = 0;        ///< The share of the eye's upper half that is shut.
  float slant = 0;      ///< The slope of the lid: above 0 fierce, below 0 worried.
  float pupil = 0.66f;  ///< The iris's share of the eye.
};

void Eyes(MeshBuilder& m, const EyeStyle& style);
/// An open smile that hangs from `top`, with a tongue and a row of teeth.
void Grin(MeshBuilder& m, Vec2 top, float halfWidth, float depth, bool teeth = true);
/// A closed smile whose corners are level with `top`; a frown for a negative `depth`.
void Smile(MeshBuilder& m, Vec2 top, float halfWidth, float depth);
void Cheeks(MeshBuilder& m, Vec2 at);
/// A printed tooth that hangs from `root` for a positive `length`, and its twin across x = 0.
void Fangs(MeshBuilder& m, Vec2 root, float halfWidth, float length);

/// A bean that takes in the neck, shoulders and hips, given its half widths.
Piece Torso(MeshBuilder& m, Finish finish, float chest, float belly);
/// A pale belly crossed by seams.
void BellyPlates(MeshBuilder& m, Finish plate, Finish seam);
/// A tapering tail that curls out to one side, and ends at kTailTip.
Piece Tail(MeshBuilder& m);
inline constexpr Vec3 kTailTip{1.02f, -0.16f, 0.36f};

/// A limb that bends smoothly, given its radius at each of its joints.
Piece Arm(MeshBuilder& m, Finish finish, float shoulder, float elbow, float wrist);
Piece Leg(MeshBuilder& m, Finish finish, float hip, float knee, float ankle);
/// A band round an arm, `along` from the shoulder.
Piece Cuff(MeshBuilder& m, Finish finish, float along, float radius, float halfWidth = 0.05f);
void Fist(MeshBuilder& m, Finish finish, float size = 1);
/// Three claws that fan out from the hand.
void Claws(MeshBuilder& m, Finish finish, float length);
/// Sets on the end of the leg a foot that `model` makes about the origin, with its sole at y = -0.24.
void Foot(MeshBuilder& m, const std::function<void()>& model);
/// For use inside Foot.
Piece Shoe(MeshBuilder& m, Finish finish);
/// A Foot with three claws.
void Paw(MeshBuilder& m, Finish claws, float length);

/// A leaf, petal or feather that lies in the plane of the picture and turns about its root.
/// `heading` is in degrees anticlockwise from straight up.
Piece Leaf(MeshBuilder& m, Finish finish, Vec3 root, float heading, float length, float halfWidth);
/// The same, but pointed: a spine, a straw or a plate.
Piece Spike(MeshBuilder& m, Finish finish, Vec3 root, float heading, float length, float halfWidth);
/// Anchored at its root.
Piece Flame(MeshBuilder& m, Vec3 root, float height);
/// A flash of lightning: two overlapping triangles, for printing or puffing.
std::vector<Contour> Lightning(Vec2 centre, float halfHeight);

}  // namespace content::anatomy
