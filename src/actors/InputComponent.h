#pragma once

#include "actors/BaseComponent.h"

namespace Tarvic::Framework {

class IInputComponent {
public:
  virtual ~IInputComponent() = default;
};

/// The base for a part that reads the player's input.
class InputComponent : public BaseComponent, public IInputComponent, public IUpdate {
public:
  void UpdateComponent() override {}
};

}  // namespace Tarvic::Framework
