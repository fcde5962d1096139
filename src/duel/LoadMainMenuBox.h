#pragma once

#include "engine/physics/ContactListener.h"
#include "framework/Prelude.h"

/// A safety net below the arena: a fighter that falls into its trigger sends the game back to the menu.
class LoadMainMenuBox : public Behaviour, public ContactListener {
public:
  void OnTriggerEnter(Collider& other) override;
};
