#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Base of the read-only tables of design numbers.
class DB_Base {
public:
  virtual ~DB_Base() = default;

  /// The edit-time import, which the game never runs. The table must outlive the routine.
  virtual engine::Routine PullDatabase();
  /// Whether there is any row.
  virtual bool CheckDatabase() const { return false; }
};

}  // namespace Tarvic::Framework
