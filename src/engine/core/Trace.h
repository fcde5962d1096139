#pragma once

#include "engine/core/Log.h"

namespace engine {

/// Logs at level `Error` something that happens in ordinary play. A sink gets it like any other error, but
/// the terminal shows it only after `ShowTraces`.
void Trace(std::string_view text);

/// Whether the terminal also shows traces and `Info` lines. At first it shows only what has gone wrong.
void ShowTraces(bool show);

}  // namespace engine
