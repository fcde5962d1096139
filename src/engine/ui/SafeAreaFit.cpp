/*
 * Turns the corners of the safe area into shares of the screen in each frame and moves the anchors
 * only when those shares differ.
 */
#include "engine/ui/SafeAreaFit.h"

#include "engine/core/Screen.h"

namespace engine {

void SafeAreaFit::OnActivate() {
  Control::OnActivate();
  OnFrame();
}

void SafeAreaFit::OnFrame() {
  const Vec2 screen = glm::max(Screen::Size(), 1.f);
  const Vec2 min = Screen::SafeArea().Min() / screen;
  const Vec2 max = Screen::SafeArea().Max() / screen;
  if (min != rectTransform().AnchorMin() || max != rectTransform().AnchorMax()) {
    rectTransform().SetAnchors(min, max);
  }
}

}  // namespace engine
