#pragma once

namespace content {

/// Registers the lesson overlay and the idle hint.
void RegisterLessonPopups();

}  // namespace content
