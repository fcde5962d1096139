/*
 * Picks, from a list of settings made for different screens, the entry that suits the current one
 * and applies it to a scaler, a position or a scale. The first frame leads to Fix, which finds the
 * profile by aspect and passes it to OnApplyProfile, the one step that each derived class
 * supplies. Later changes of screen are not followed, so call Fix again after one.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// The screen that a set of settings was made for.
struct CanvasProfile {
  std::string name;
  Vec2 screenSize;
  // The choice reads this and not screenSize, so whoever fills a profile must keep the two in
  // step.
  float aspectRatio = 0;  ///< Width over height.
};

/// Applies, at its first frame, the profile whose aspect is closest to the screen's.
template <std::derived_from<CanvasProfile> T>
class BaseCanvasProfile : public Behaviour {
public:
  std::vector<T> profiles;

  float CurrentScreenAspect() const { return Screen::Size().x / Screen::Size().y; }
  // The reference points into profiles, so it does not outlive a change to that list.
  const T& CurrentProfile() const { return FindClosestScreenSize(CurrentScreenAspect()); }

  virtual void Fix() { OnApplyProfile(CurrentProfile()); }
  virtual void OnApplyProfile(const T& profile) = 0;

  /// The earliest among equals. Throws when there are no profiles.
  virtual const T& FindClosestScreenSize(float aspect) const {
    if (profiles.empty()) {
      throw std::logic_error("There is no screen profile to choose");
    }
    // With aspects 0.5625 and 0.5 listed, a 1080x2280 screen, about 0.474, gets the second.
    return *std::ranges::min_element(
        profiles, {}, [aspect](const T& profile) { return std::abs(profile.aspectRatio - aspect); });
  }

protected:
  // An empty list is skipped here, because Fix would throw.
  void OnFirstFrame() override {
    if (!profiles.empty()) {
      Fix();
    }
  }
};

struct AspectProfile : CanvasProfile {
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 follows the width and 1 the height.
  float match = 0;
};

/// Sets the scaler on its own object.
class CanvasScalerProfile : public BaseCanvasProfile<AspectProfile> {
public:
  using AspectProfile = Framework::AspectProfile;

  void OnApplyProfile(const AspectProfile& profile) override {
    canvasScaler = object().Get<CanvasScaler>();
    canvasScaler->screenMatchMode = profile.screenMatchMode;
    canvasScaler->match = profile.match;
  }

private:
  Ref<CanvasScaler> canvasScaler;
};

struct PositionProfile : CanvasProfile {
  Vec3 localPos;
};

class RectTransformProfile : public BaseCanvasProfile<PositionProfile> {
public:
  using Profile = PositionProfile;

  // Must be set before a profile is applied; unlike the canvas scaler, it is not looked up on the
  // object.
  Ref<RectTransform> myRectTransform;

  void OnApplyProfile(const Profile& profile) override {
    myRectTransform->transform().SetLocalPosition(profile.localPos);
  }
};

struct TransformProfile : CanvasProfile {
  Vec3 localScale{1};
};

class TransformScaleProfile : public BaseCanvasProfile<TransformProfile> {
public:
  using TransformProfile = Framework::TransformProfile;

  Ref<Transform> m_transform;

  void OnApplyProfile(const TransformProfile& profile) override {
    m_transform->SetLocalScale(profile.localScale);
  }
};

}  // namespace Tarvic::Framework
