#pragma once

#include <map>
#include <string>

#include "data/Enums.h"
#include "framework/Prelude.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

class PointingHand;

/// What a control is for, in a few words.
class LessonWords : public Component {
public:
  explicit LessonWords(std::string text) : text(std::move(text)) {}

  std::string text;
  std::map<TutState, std::string> inLesson;  ///< In place of `text`.
};

/// Shows the `LessonWords` of the control that the hand points at, on a card above it.
class LessonCaption : public Behaviour {
public:
  Ref<PointingHand> hand;
  Ref<RectTransform> card;  ///< A child.
  Ref<Label> label;
  float gap = 0;  ///< From the control's top edge to the card's middle.

private:
  void OnLateFrame() override;
};
