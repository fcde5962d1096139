#pragma once

#include "framework/Prelude.h"

/// Keeps its rectangle off the words and the controls of the screen in front of which it shows: it takes the
/// lowest place in its parent that hides none of them, and looks for another when one comes to lie under it.
/// Where every place hides something, it takes the one that hides least.
class ClearPlace : public Behaviour {
public:
  float margin = 20;  ///< Kept from the parent's top and bottom, in its units.
  float step = 8;     ///< Between the places tried, in the same units.

private:
  void OnActivate() override { isPlaced = false; }
  void OnLateFrame() override;
  /// What the rectangle would hide at each place, from the bottom up.
  void Settle(const std::vector<Rect>& obstacles);

  static constexpr int kFramesBetweenLooks = 6;

  bool isPlaced = false;
  int framesSinceLook = 0;
};
