#pragma once

/// The keys under which an actor holds its skills.
struct SkillKeys {
  static constexpr const char* SKILL_1 = "SKILL_1";
  static constexpr const char* SKILL_2 = "SKILL_2";
};

/// The names of the skill data assets.
struct SkillDataKeys {
  static constexpr const char* Skill_AttackTarget_OneTimes = "Skill_AttackTarget_OneTimes";
  static constexpr const char* Skill_BuffAtkAlly = "Skill_BuffAtkAlly";
  static constexpr const char* Skill_BuffAtkMySelf = "Skill_BuffAtkMySelf";
  static constexpr const char* Skill_BuffAtkAndDefMySelf = "Skill_BuffAtkAndDefMySelf";
  static constexpr const char* Skill_BuffDefAlly = "Skill_BuffDefAlly";
  static constexpr const char* Skill_BuffHPForHealthLowerest = "Skill_BuffHPForHealthLowerest";
  static constexpr const char* Skill_BuffHPAlly = "Skill_BuffHPAlly";
  static constexpr const char* Skill_DeBuffAtkAllEnemy = "Skill_DeBuffAtkAllEnemy";
};
