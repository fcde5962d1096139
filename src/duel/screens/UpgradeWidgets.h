#pragma once

#include "data/Enums.h"
#include "framework/Prelude.h"

namespace engine {
class Label;
}
struct DB_Player_Model;

/// Sells the next level of one of a fight mode's upgrades: for gold, or for a video when there is too little.
class UpgradeWidget : public Behaviour {
public:
  void Init(ModeType mode, Callback onUpgradeSuccess);
  void ButtonUpgradeGold();
  void ButtonUpgradeVideo();

  Ref<Label> txtCurrentPoint;
  Ref<Label> txtLevelPoint;
  Ref<Label> txtPrice;
  Ref<SceneObject> objGold;
  Ref<SceneObject> objVideo;

protected:
  struct Terms {
    int level;  ///< Bought so far.
    int bonus;  ///< What those levels add up to.
    int gainPerLevel;
    int goldPerLevel;
  };

  virtual Terms NextTerms() const = 0;
  virtual void RaiseLevel() = 0;
  virtual void ReportVideo() const = 0;

  ModeType modeType = ModeType::Ragdoll;
  const ::DB_Player_Model* DB_Player_Model = nullptr;  ///< That mode's row.

private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnGoldChanged(int /*gold*/) { UpdateUI(); }
  void UpdateUI();
  void Upgrade();

  Callback onUpgradeSuccess;
  int price = 50;
};

class HP_Upgrade_Ragdoll : public UpgradeWidget {
  Terms NextTerms() const override;
  void RaiseLevel() override;
  void ReportVideo() const override;
};

class Atk_Upgrade_Ragdoll : public UpgradeWidget {
  Terms NextTerms() const override;
  void RaiseLevel() override;
  void ReportVideo() const override;
};
