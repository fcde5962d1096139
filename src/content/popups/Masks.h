#pragma once

namespace content {

/// Registers the two masks that the popup manager lays under the topmost full popup.
void RegisterMasks();

}  // namespace content
