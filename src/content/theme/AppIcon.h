#pragma once

#include "engine/render/Texture.h"

namespace content {

/// A face sewn together from two heroes, for the window's title bar and the task bar.
engine::Texture AppIcon();

}  // namespace content
