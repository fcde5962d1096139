/*
 * Outlines a fighter's meshes and swaps in a tinted copy of each material for a moment after its
 * health drops. The drop is found by comparing health between late frames, so no event is needed.
 */
#include "duel/FighterTrim.h"

#include "duel/HeroRagdollBase.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void FighterTrim::OnLateFrame() {
  if (parts.empty()) {
    GatherParts();
  }
  const float healthNow = fighter->HealthComponent().CurrentHealth();
  // The exchange stores the new reading even when nothing was lost. As health starts at 0, the
  // first reading never counts as a loss.
  if (healthNow < std::exchange(health, healthNow)) {
    blinksUntil = Time::RealNow() + blinkSeconds;
  }
  for (const Part& part : parts) {
    part.renderer->material = Time::RealNow() < blinksUntil ? part.blinking : part.plain;
  }
}

void FighterTrim::GatherParts() {
  for (const auto& renderer : fighter->object().GetAllInChildren<SkinnedMeshRenderer>()) {
    Material plain = *renderer->material;
    plain.outline = outline;
    plain.outlineColor = outlineColor;
    Material blinking = plain;
    blinking.tint = blinkColor;
    blinking.accent = blinkColor;
    parts.push_back({renderer, std::make_shared<Material>(plain), std::make_shared<Material>(blinking)});
  }
}
