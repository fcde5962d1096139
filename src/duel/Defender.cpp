#include "duel/Defender.h"

#include "data/keys/TagKeys.h"
#include "data/tables/DB_Player.h"
#include "duel/HeroRagdollBase.h"
#include "engine/physics/Collider.h"

float Defender::DamageFactor(const Collider& collider) {
  constexpr std::pair<const char*, float> kFactors[] = {{TagKeys::Head, DB_Player::PercentAtk_Head()},
                                                        {TagKeys::Body, DB_Player::PercentAtk_Body()},
                                                        {TagKeys::Arm, DB_Player::PercentAtk_Hand()},
                                                        {TagKeys::Leg, DB_Player::PercentAtk_Leg()}};
  for (const auto& [tag, factor] : kFactors) {
    if (collider.object().HasTag(tag)) {
      return factor;
    }
  }
  return 0;
}

Ref<HeroRagdollBase> Defender::FighterOf(const Collider& collider) {
  return DamageFactor(collider) > 0 ? collider.object().Get<Defender>()->heroRagdollBase : nullptr;
}
