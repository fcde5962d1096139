#pragma once

#include "data/Enums.h"
#include "framework/Prelude.h"

/// Whether that lesson is in force.
bool IsLesson(TutState lesson);

/// Puts a lesson in force at once, and makes it the one that the next start resumes from.
void CommitLesson(TutState lesson);

/// Points the hint hand at a control without waiting for the player to be idle. Lessons have their own hand,
/// so it does nothing before the tutorial is done.
void HintNow(SceneObject& target);
