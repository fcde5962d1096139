#pragma once

#include <vector>

#include "data/records/MaterialPrefs.h"
#include "data/records/RewardInfo.h"
#include "engine/core/Template.h"
#include "framework/popups/BasePopup.h"

class ItemReward;

/// A popup that offers items. Each opening makes one offer, which is settled at most once.
class BaseRewardPopup : public BasePopup {
public:
  /// What a rewarded video multiplies an offer by, where it is not simply its price.
  static constexpr int kVideoFactor = 3;

  Template itemRewardTemplate;
  Ref<Transform> content;  ///< The parent of the cells.

protected:
  /// Also drops the waits of an earlier opening.
  void Init() override;

  /// Makes a new offer and draws its cells. A reward whose item is not owned is left out.
  void Offer(const std::vector<RewardInfo>& rewards);
  /// Gives the offer `times` over; 0 turns it down. False, with nothing given, when it is settled already.
  [[nodiscard]] bool Settle(int times);
  /// The same after a rewarded video, and then runs `onPaid`. Without a video the offer stands.
  void SettleByVideo(int times, Callback onPaid);
  /// Hides the way past a video offer, and shows it a little later.
  void ShowLate(SceneObject& button);

  std::vector<Ref<ItemReward>> lstItemReward;
  std::vector<MaterialPrefsReward> lstMaterialPrefsBonus;
  Callback onClose;

private:
  static std::vector<MaterialPrefsReward> GetMaterialBonus(const std::vector<RewardInfo>& rewards);

  bool isSettled = false;
};
