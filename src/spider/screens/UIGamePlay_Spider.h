#pragma once

#include "framework/Prelude.h"

/// Marks the rope mode's scene, whose controller opens its screens.
class UIGamePlay_Spider : public Behaviour {};
