#pragma once

namespace content {

/// The scenes outside the fights.
void RegisterMenuScenes();

}  // namespace content
