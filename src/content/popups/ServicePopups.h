#pragma once

namespace content {

/// Registers the toast, the input blocker, the advert popups and the testing panel.
void RegisterServicePopups();

}  // namespace content
