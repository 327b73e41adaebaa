#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// The one argument of a message or operation: a 32-bit signed integer or a 32-bit float.
using Value = std::variant<std::monostate, int32_t, float>;

inline int32_t AsInt(const Value& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return static_cast<int32_t>(*f);
  return 0;
}
inline float AsFloat(const Value& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int32_t>(&v)) return static_cast<float>(*i);
  return 0.0f;
}

}  // namespace engine
