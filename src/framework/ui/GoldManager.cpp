/*
 * Makes coins ahead of time, keeps them inactive in a queue and sends them flying on request.
 * Animate takes coins from the front, and a finished flight only puts the coin back under the
 * manager, not into the queue. The stock therefore shrinks until PrepareCoins adds more.
 */
#include "framework/ui/GoldManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Tarvic::Framework {

void GoldFly::Init(GoldManager& manager) {
  goldManager = manager;
}

// The check covers a coin that is deactivated before Init has run.
void GoldFly::Push() {
  if (goldManager) {
    transform().SetParent(goldManager->transform());
  }
}

void GoldManager::OnCreate() {
  SingletonNormal::OnCreate();
  PrepareCoins();
}

void GoldManager::PrepareCoins() {
  for (int i = 0; i < maxCoins; ++i) {
    const Ref<GoldFly> coin = Instantiate(coinTemplate, transform()).Get<GoldFly>();
    coin->Init(*this);
    coin->object().SetActive(false);
    coinsQueue.push_back(coin);
  }
}

// The queue must not be empty; both callers check that first.
GoldFly& GoldManager::TakeCoin() {
  const Ref<GoldFly> coin = coinsQueue.front();
  coinsQueue.pop_front();
  return *coin;
}

void GoldManager::Animate(Vec3 collectedCoinPosition, Transform& target, int amount, float scale,
                          Ref<Transform> parent) {
  for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
    const Ref<GoldFly> coin = TakeCoin();
    Transform& pose = coin->transform();
    coin->object().SetActive(true);
    if (parent) {
      pose.SetParent(parent);
    }
    // Position and scale are set after the change of parent, so that they hold under the new one.
    pose.SetPosition(target.Position() + kRight * Random::Range(-spread, spread));
    pose.SetLocalScale(scale);
    TweenMove(pose, collectedCoinPosition, Random::Range(minAnimDuration, maxAnimDuration))
        .SetEase(easeType)
        .OnComplete([coin] { coin->Push(); });
  }
}

// Coins in flight have already left the queue, so they carry on.
void GoldManager::HideGold() {
  while (!coinsQueue.empty()) {
    TakeCoin().object().SetActive(false);
  }
}

}  // namespace Tarvic::Framework
