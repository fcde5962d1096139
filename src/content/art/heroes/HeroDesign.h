#pragma once

#include <vector>

#include "data/Enums.h"

namespace content {

class MeshBuilder;

/// How to model the parts of one hero; each list holds the variants, part id 1 first.
///
/// Each part is modelled in a space of its own, and then posed, mirrored and bound to the bones for it:
/// - a head about its centre, reaching down past the neck at y = -0.5 and up to y = 1.1 at most;
/// - a body in the skeleton's space, taking in the neck, both shoulders and both hips;
/// - an arm along +x, from the shoulder at the origin, by the elbow at 0.48, to the hand at 0.96;
/// - a leg likewise along -y, with +x outward.
/// A limb has a round end about the origin, so that it sits in any body at any angle. As a mixed hero wears
/// one colour all over, every part needs a shape or a trim that tells whose it is.
struct HeroDesign {
  using Variants = std::vector<void (*)(MeshBuilder&)>;

  SkinType skin;  ///< What its item wears, and its parts until they are dressed.
  Variants heads, bodies, arms, legs;
};

namespace heroes {

HeroDesign Dummy();
HeroDesign Bolt();
HeroDesign Rex();
HeroDesign Pip();
HeroDesign Tusk();
HeroDesign Prickle();
HeroDesign Gale();
HeroDesign Fin();
HeroDesign Ember();
HeroDesign Gourd();
HeroDesign Hex();
HeroDesign Nova();

}  // namespace heroes
}  // namespace content
