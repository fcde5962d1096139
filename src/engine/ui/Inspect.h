#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What a player could read and tap now, for test drivers. Nothing has to have been drawn.
namespace engine::inspect {

struct ReachableButton {
  std::string handler;  ///< "Class.Method".
  Vec2 point;           ///< Screen pixels from the bottom left, whole numbers.
};

/// The texts of the labels in view, without their tags, back to front. One that is covered still counts.
std::vector<std::string> Texts();

/// The interactable buttons that the hit test reaches somewhere, back to front, each with the reachable
/// point nearest to the middle of its visible part.
std::vector<ReachableButton> Buttons();

}  // namespace engine::inspect
