#pragma once

namespace content {

/// Registers every scene, template and asset with the running engine. Nothing is built yet.
void RegisterAll();

}  // namespace content
