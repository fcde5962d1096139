#pragma once

#include "engine/ui/Builder.h"

/// The particles and trails of the duel's weapons and of their box.
namespace content {

// Each adds an object that runs for as long as it is active.
engine::Builder GloveFlames(engine::Builder glove);
engine::Builder FistTrail(engine::Builder fist);
/// Behind a blade that points along +y and moves towards +x.
engine::Builder SwordWhirl(engine::Builder sword);
engine::Builder ShieldAura(engine::Builder shield);
engine::Builder ChickenFeathers(engine::Builder chicken);
engine::Builder BoxTwinkles(engine::Builder box);
/// The dust of the landing, and a column of light that shows from afar where the box lies.
engine::Builder BoxBeacon(engine::Builder box, float groundY);

}  // namespace content
