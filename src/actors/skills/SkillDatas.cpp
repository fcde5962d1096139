/*
 * Looks up a skill's transform by its object's name, and creates a placeholder object when none
 * matches.
 */
#include "actors/skills/SkillDatas.h"

#include "actors/bullets/Bullet.h"

namespace Tarvic::Framework {

Transform& SkillDatas::GetSkill(const std::string& skillKey) const {
  for (const Ref<Transform>& skill : lstSkill) {
    // Empty entries are skipped, and the first match wins over later ones of the same name.
    if (skill && skill->object().Name() == skillKey) {
      return *skill;
    }
  }
  Bullet& empty = SceneObject::Create("Empty skill").Add<Bullet>();
  Log::Error("Check Get Skill Data Null!!!!!!!! {}", skillKey);
  return empty.transform();
}

}  // namespace Tarvic::Framework
