/*
 * Puts a test into the real duel scene. Enter applies the given progress, chooses the last entry
 * of the material list as the player's, loads the scene and keeps hold of both fighters. A test
 * must call it before it uses `player` or `bot`.
 */
#pragma once

#include "content/Content.h"
#include "data/DataManager.h"
#include "data/keys/SceneKeys.h"
#include "duel/GameMode_Ragdoll.h"
#include "duel/HeroRagdollBase.h"
#include "engine/physics/RigidBody.h"
#include "playtest/Progress.h"
#include "services/GameManager.h"
#include "support/ServicesTest.h"

/// The real duel scene after its first frames, with both fighters still held.
class DuelTest : public ServicesTest {
protected:
  DuelTest() { content::RegisterAll(); }

  void Enter(const Progress& progress = {.level = 2}) {
    // Progress and choice come before the load, because the scene sets up its fighters from them.
    progress.Apply();
    GameManager::Instance().currentPlayer = Materials().lstMaterialPrefs.back()->id;
    GameManager::Instance().LoadScene(SceneKeys::GamePlay, false);
    RunFrames(3);
    const auto duel = SceneObject::Find<GameMode_Ragdoll>();
    player = duel->player;
    bot = duel->enemy;
  }

  static GameMaterialsPrefs& Materials() { return DataManager::Instance().GameMaterials(); }
  static float Health(Ref<HeroRagdollBase> fighter) { return fighter->HealthComponent().CurrentHealth(); }

  Ref<HeroRagdollBase> player;
  Ref<HeroRagdollBase> bot;
};
