/*
 * Swaps beam instances and plays states on their animators.
 */
#include "framework/effects/BeamSelector.h"

#include "engine/anim/Animator.h"

void BeamSelector::CreateBeam(int index) {
  // Looked up before Destroy, so a bad index leaves the old beam standing.
  const Template& chosen = beamTemplates.at(index);
  Destroy(beam);
  beam = Instantiate(chosen);
}

void BeamSelector::Play(std::string_view state) {
  if (beam) {
    beam->GetInChildren<Animator>()->Play(state);
  }
}
