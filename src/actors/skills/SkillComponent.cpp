/*
 * Adds, finds, casts and ticks an actor's skills by name, with separate locks for casting and for
 * the countdowns.
 */
#include "actors/skills/SkillComponent.h"

namespace Tarvic::Framework {

bool SkillComponent::CastSkill(const std::string& skillKey) {
  if (locked) {
    return false;
  }
  // An unknown key clears `currentSkill`, whereas a locked call leaves it as it was.
  currentSkill = dicSkill.Find(skillKey);
  if (currentSkill) {
    // A busy skill is not turned away: casting it restarts its countdown.
    currentSkill->CastSkill();
  }
  return currentSkill != nullptr;
}

SkillPtr SkillComponent::AddSkill(const std::string& skillID, float currentTimeCoolDown,
                                  float maxTimeCoolDown) {
  if (dicSkill.Find(skillID)) {
    throw std::invalid_argument(fmt::format("{} already has the skill \"{}\"", object().Name(), skillID));
  }
  // A new skill starts out busy, so even one with no time left becomes ready only at its next
  // update.
  return dicSkill.Add(skillID, std::make_shared<Skill>(currentTimeCoolDown, maxTimeCoolDown));
}

SkillPtr SkillComponent::GetSkill(const std::string& skillID) const {
  if (const SkillPtr skill = dicSkill.Find(skillID)) {
    return skill;
  }
  throw std::out_of_range(fmt::format("{} has no skill \"{}\"", object().Name(), skillID));
}

void SkillComponent::UpdateComponent() {
  if (!coolDownLocked) {
    dicSkill.ForEach([](ISkill& skill) { skill.UpdateTimeCoolDown(Time::Delta()); });
  }
}

}  // namespace Tarvic::Framework
