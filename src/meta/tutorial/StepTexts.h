#pragma once

#include <optional>

#include "meta/Controls.h"
#include "meta/tutorial/StepData.h"

/// A box of words that explains a step.
class TutorialContent : public Behaviour {
public:
  void SetData(const std::optional<TutorialContentData>& data);
  void Hide() { bg->SetActive(false); }

  Ref<Label> txtContent;
  Ref<SceneObject> bg;
};

/// Lets a tap anywhere end a step.
class TapContinue : public Behaviour {
public:
  void SetData(std::optional<TapContinueData> data);
  void Hide() { bg->SetActive(false); }
  void ButtonTapToStart();

  Ref<SceneObject> bg;
  Ref<SceneObject> objText;

private:
  std::optional<TapContinueData> tapContinueData;
};
