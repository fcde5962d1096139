#pragma once

#include "actors/BaseComponent.h"
#include "actors/NamedList.h"
#include "actors/skills/Skill.h"

namespace Tarvic::Framework {

/// Keeps an actor's skills and counts them down on scaled time.
class SkillComponent : public BaseComponent, public ISkillComponent, public IUpdate {
public:
  bool Locked() const override { return locked; }
  bool CoolDownLocked() const override { return coolDownLocked; }
  bool CastSkill(const std::string& skillKey) override;
  void Lock(bool value) override { locked = value; }
  void LockCoolDown(bool value) override { coolDownLocked = value; }
  SkillPtr AddSkill(const std::string& skillID, float currentTimeCoolDown, float maxTimeCoolDown) override;
  SkillPtr GetSkill(const std::string& skillID) const override;
  void UpdateComponent() override;

private:
  bool locked = false;
  bool coolDownLocked = false;
  SkillPtr currentSkill;  ///< That of the last attempt to cast.
  NamedList<ISkill> dicSkill;
};

}  // namespace Tarvic::Framework
