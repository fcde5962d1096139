#pragma once

// The game's own headers start from this one, which opens the two namespaces that all game code speaks.

#include "engine/core/Behaviour.h"
#include "engine/core/System.h"

namespace Tarvic::Framework {}

using namespace engine;
using namespace Tarvic::Framework;
