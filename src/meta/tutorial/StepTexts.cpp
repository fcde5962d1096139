/*
 * Shows or hides the two text elements of a step: present data switches an element on and places
 * it in world space, absent data switches it off.
 */
#include "meta/tutorial/StepTexts.h"

#include "engine/ui/Label.h"

void TutorialContent::SetData(const std::optional<TutorialContentData>& data) {
  bg->SetActive(data.has_value());
  if (data) {
    txtContent->SetText(data->content);
    bg->transform().SetPosition({data->position_x, data->position_y, 0});
  }
}

void TapContinue::SetData(std::optional<TapContinueData> data) {
  tapContinueData = std::move(data);
  // Asks the member, since `data` was moved from and no longer tells what it held.
  bg->SetActive(tapContinueData.has_value());
  if (tapContinueData) {
    objText->transform().SetPosition({tapContinueData->position_x, tapContinueData->position_y, 0});
  }
}

void TapContinue::ButtonTapToStart() {
  // A copy, since the callback may ask for the next step.
  if (const Callback callback = tapContinueData ? tapContinueData->callback : nullptr) {
    callback();
  }
}
