/*
 * Packs a time by setting the mark bit and unpacks it by masking that bit off. A set time is
 * therefore negative as an integer, and even tick 0 differs from the unset 0.
 */
#include "data/records/PackedTime.h"

#include <limits>

#include "engine/core/DateTime.h"

namespace {

constexpr std::int64_t kMark = std::numeric_limits<std::int64_t>::min();  ///< Bit 63 alone.

}  // namespace

PackedTime PackedTime::From(engine::DateTime time) {
  return {time.Ticks() | kMark};
}

engine::DateTime PackedTime::ToDateTime() const {
  return engine::DateTime::FromTicks(bits & ~kMark);
}

bool PackedTime::IsValid() const {
  return bits == 0 || (bits < 0 && (bits & ~kMark) <= engine::DateTime::kMaxTicks);
}
