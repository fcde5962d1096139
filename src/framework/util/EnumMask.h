#pragma once

namespace Tarvic::Framework {

/// Tags an enumeration field whose values combine as bit flags. It has no behaviour.
struct EnumMask {};

}  // namespace Tarvic::Framework
