#pragma once
#include <string_view>

#include "platform/core/Registry.h"

namespace engine {

/// A colour as four floats from 0 to 1: red, green, blue, alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color x, Color y) = default;
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

/// Colours read as "r g b a" (shortest float form) and are written the same way.
template <>
struct FieldTraits<Color> {
  static FieldValue Read(Color c);
  static bool Parse(std::string_view t, Color& out);
};

}  // namespace engine
