#pragma once

#include <array>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

/// Shows a hidden object by springing it up from nothing. One that is shown already is left alone.
inline void PopIn(SceneObject& object) {
  if (!object.IsActiveSelf()) {
    object.SetActive(true);
    object.transform().SetLocalScale(0);
    TweenScale(object.transform(), 1, 0.3f).SetEase(Ease::OutBack);
  }
}

/// Shows the first `count` of a row of stars and hides the others.
inline void ShowStars(const std::vector<Ref<SceneObject>>& stars, int count) {
  for (int i = 0; const Ref<SceneObject>& star : stars) {
    star->SetActive(i++ < count);
  }
}

/// Picks among the looks for 1 to 5 stars. Any other number gets the first.
template <class Look>
Look ByStars(int stars, const std::array<Look, 5>& looks) {
  return looks[stars >= 1 && stars <= 5 ? stars - 1 : 0];
}
