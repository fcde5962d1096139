#pragma once

/// One condition of a brain's transition.
class IAIBase {
public:
  virtual ~IAIBase() = default;
  virtual bool IsCondition() = 0;
};

namespace Tarvic::Framework {

class AIBase : public IAIBase {};

class AI_Idle : public AIBase {
public:
  bool IsCondition() override { return true; }
};

class AI_Move : public AIBase {
public:
  bool IsCondition() override { return false; }
};

}  // namespace Tarvic::Framework
