#pragma once

#include <cstdint>

namespace engine {
class DateTime;
}

/// An instant as saves hold it: 0 when unset, else bit 63 set, bit 62 clear, and in the low 62 bits the
/// 100 ns ticks since 0001-01-01 00:00 UTC.
struct PackedTime {
  std::int64_t bits = 0;

  static PackedTime From(engine::DateTime time);
  engine::DateTime ToDateTime() const;

  bool IsSet() const { return bits != 0; }
  /// Unset, or an instant of the years 1 to 9999 in the form above.
  bool IsValid() const;

  bool operator==(const PackedTime&) const = default;
};
