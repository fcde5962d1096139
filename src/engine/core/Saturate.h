/*
 * Converts numbers to integer types and does integer arithmetic that stops at the type's limits
 * instead of wrapping. The arithmetic tries the exact operation first and, on overflow, passes a
 * floating-point estimate to Saturate, which picks the limit.
 */
#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace engine {

/// Narrows to an integer type, stopping at its limits. Fractions are cut toward zero; not-a-number gives 0.
template <std::integral To = int, class From>
constexpr To Saturate(From value) {
  constexpr To lowest = std::numeric_limits<To>::min();
  constexpr To highest = std::numeric_limits<To>::max();
  if constexpr (std::floating_point<From>) {
    if (value != value) {
      return 0;
    }
    // As a float, 2147483647 rounds up to 2147483648, so `>=` is needed to keep that value out of
    // the cast.
    return value <= From(lowest) ? lowest : value >= From(highest) ? highest : To(value);
  } else {
    return std::cmp_less(value, lowest) ? lowest : std::cmp_greater(value, highest) ? highest : To(value);
  }
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  // Doubling keeps the sign and moves the estimate well past the limit: 2147483647 + 1 becomes
  // 4294967296, which clamps to 2147483647.
  return __builtin_add_overflow(a, b, &sum) ? Saturate<T>(2.0 * a + 2.0 * b) : sum;
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
  T difference{};
  return __builtin_sub_overflow(a, b, &difference) ? Saturate<T>(2.0 * a - 2.0 * b) : difference;
}

template <std::signed_integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
  T product{};
  return __builtin_mul_overflow(a, b, &product) ? Saturate<T>(2.0 * a * b) : product;
}

}  // namespace engine
