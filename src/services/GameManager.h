#pragma once

#include <string>
#include <vector>

#include "framework/util/Singleton.h"
#include "services/AdUnitKeys.h"

/// Changes scenes, owns the time scale, remembers the chosen hero, and is every screen's way to an advert.
class GameManager : public SingletonDontDestroy<GameManager> {
public:
  bool isTesting = false;
  bool isBreakTutorial = false;     ///< Marks the tutorial as finished when the manager is created.
  std::string currentPlayer = "7";  ///< The inventory id of the hero for the next fight.
  std::string sceneName;            ///< Where the loading scene goes on to.
  int maxAnimation = 50;

  /// With `isLoading` the way leads through the loading scene. Ends any slow motion.
  void LoadScene(std::string name, bool isLoading);

  /// Scales the physics step along, to keep 50 steps to a real second. Does nothing under the pause lock.
  void ChangeTimeScale(float timeScale);
  /// Sets or lifts the pause lock, and sets the time scale but not the step.
  void ChangeTimeScalePause(float timeScale, bool lock);
  float TimeScale() const { return Time::Scale(); }
  /// Like `ChangeTimeScale`, but heeds no lock.
  void SetTimeScale(float timeScale);
  void RefreshFixedDeltaTime();

  /// Deals the idle animations 1 to `maxAnimation` in random order, each once before any repeats.
  int GetAnimation();

  // The advert gateway. `onComplete` runs when the advert closes, and never if none was shown. It is kept
  // across scenes, so wrap it in `WhileAlive`.
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void ShowInterstitialAd(const std::string& adUnitId, Callback onComplete);
  /// With a short countdown first.
  void ShowInterstitialAd_HaveLoading(const std::string& adUnitId, Callback onComplete);
  /// Tells the player when no video is ready.
  void ShowRewardedAd(const std::string& adUnitId, Callback onComplete);

private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void AddNewAnimations();

  bool disableChangeTimeScale = false;
  std::vector<int> lstHeroAnimation;
};
