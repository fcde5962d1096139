#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "framework/Prelude.h"

/// Holds one beam at a time, out of several whose animators have the states "Show" and "Hide".
class BeamSelector : public Behaviour {
public:
  /// Replaces the present beam. An index beyond the templates throws, and changes nothing.
  void CreateBeam(int index);
  void Show() { Play("Show"); }
  void Hide() { Play("Hide"); }

  std::vector<Template> beamTemplates;
  Ref<SceneObject> beam;

private:
  void Play(std::string_view state);
};
