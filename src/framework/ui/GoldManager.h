#pragma once

#include <deque>

#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "framework/Prelude.h"
#include "framework/util/Singleton.h"

namespace Tarvic::Framework {

class GoldManager;

/// One coin of a `GoldManager`.
class GoldFly : public Behaviour {
public:
  void Init(GoldManager& manager);
  /// Goes back under the manager.
  void Push();

private:
  void OnDeactivate() override { Push(); }

  Ref<GoldManager> goldManager;
};

/// A stock of coins that fly from a target to a point. Each coin flies once.
class GoldManager : public SingletonNormal<GoldManager> {
public:
  Template coinTemplate;  ///< With a `GoldFly` on its root.
  int maxCoins = 0;
  float minAnimDuration = 0;
  float maxAnimDuration = 0;
  Ease easeType = Ease::OutQuad;
  float spread = 0;  ///< How far to either side of the target a coin may start, in world units.

  void SpawnGold(Vec3 collectedCoinPosition, Transform& target, float scale, int amount) {
    Animate(collectedCoinPosition, target, amount, scale, {});
  }
  void SpawnGoldUI(Vec3 collectedCoinPosition, Transform& target, Ref<Transform> parent, float scale,
                   int amount) {
    Animate(collectedCoinPosition, target, amount, scale, parent);
  }
  /// Flies as many of `amount` as are in stock.
  void Animate(Vec3 collectedCoinPosition, Transform& target, int amount, float scale, Ref<Transform> parent);

  /// Adds `maxCoins` to the stock.
  void PrepareCoins();
  /// Empties the stock.
  void HideGold();

private:
  void OnCreate() override;
  GoldFly& TakeCoin();

  std::deque<Ref<GoldFly>> coinsQueue;
};

}  // namespace Tarvic::Framework
