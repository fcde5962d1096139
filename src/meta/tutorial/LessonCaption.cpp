/*
 * Each late frame, looks up the words on the hand's current target and hides the card if there are
 * none. Text and place are set only when the card comes out.
 */
#include "meta/tutorial/LessonCaption.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "meta/Reveal.h"
#include "meta/tutorial/Hands.h"
#include "meta/tutorial/Lessons.h"

namespace {

// The first lesson in force, in the map's key order, wins over the general text.
const std::string& TextOf(const LessonWords& words) {
  for (const auto& [lesson, text] : words.inLesson) {
    if (IsLesson(lesson)) {
      return text;
    }
  }
  return words.text;
}

}  // namespace

void LessonCaption::OnLateFrame() {
  const Ref<Transform> target = hand ? hand->Target() : nullptr;
  const Ref<LessonWords> words = target ? target->object().Get<LessonWords>() : nullptr;
  if (!words) {
    card->object().SetActive(false);
  } else if (!card->object().IsActive()) {
    const Vec2 top = RectTransform::Of(target->object()).ScreenRect().Max();
    // A top edge at local y 120 with a gap of 40 puts the card at 160; a failed conversion counts
    // as 0.
    const float y = RectTransform::Of(object()).ScreenToLocal(top).value_or(Vec2(0)).y;
    card->SetAnchoredPosition({0, y + gap});
    label->SetText(TextOf(*words));
    PopIn(card->object());
  }
}
