#pragma once

#include "engine/core/Template.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

class SkillData : public Behaviour {
public:
  std::string key;
  Template skillTemplate;
};

/// Finds skill objects by their names.
class SkillDatas : public Behaviour {
public:
  /// An unknown key logs, and answers a new, empty projectile.
  Transform& GetSkill(const std::string& skillKey) const;

  std::vector<Ref<Transform>> lstSkill;
};

}  // namespace Tarvic::Framework
