#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// The one argument of a message or operation: a 32-bit signed integer or a 32-bit float.
using Value = std::variant<std::monostate, int32_t, float>;

/// Floats are truncated toward zero and clamped to the int32 range; NaN reads as 0.
inline int32_t AsInt(const Value& v) {
  if (auto* i = std::get_if<int32_t>(&v))
    return *i;
  if (auto* f = std::get_if<float>(&v)) {
    // Out-of-range float-to-int conversion is undefined, so a stray huge value is clamped.
    constexpr float kLowest =
        static_cast<float>(std::numeric_limits<int32_t>::min());  // -2^31, exact
    if (std::isnan(*f))
      return 0;
    if (*f >= -kLowest)
      return std::numeric_limits<int32_t>::max();
    if (*f <= kLowest)
      return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(*f);
  }
  return 0;
}
/// The argument as a whole number: an integer as it is, a float only when it is finite and
/// within the int32 range once truncated toward zero; nothing otherwise (the caller refuses).
inline std::optional<int32_t> AsWholeNumber(const Value& v) {
  if (auto* f = std::get_if<float>(&v)) {
    constexpr float kLowest = static_cast<float>(std::numeric_limits<int32_t>::min());
    if (!std::isfinite(*f) || *f >= -kLowest || *f < kLowest)
      return std::nullopt;
    return static_cast<int32_t>(*f);
  }
  return AsInt(v);
}
inline float AsFloat(const Value& v) {
  if (auto* f = std::get_if<float>(&v))
    return *f;
  if (auto* i = std::get_if<int32_t>(&v))
    return static_cast<float>(*i);
  return 0.0f;
}

}  // namespace engine
