/*
 * Converts a Color to and from text holding four floats separated by spaces.
 */
#include "platform/core/Color.h"

#include <sstream>
#include <string>

namespace engine {

FieldValue FieldTraits<Color>::Read(Color c) {
  return FormatFloat(c.r) + " " + FormatFloat(c.g) + " " + FormatFloat(c.b) + " " +
         FormatFloat(c.a);
}

bool FieldTraits<Color>::Parse(std::string_view t, Color& out) {
  std::istringstream in{std::string(t)};
  std::string parts[4], extra;
  // Exactly four parts are needed: "1 0 0" and "1 0 0 1 1" both fail.
  if (!(in >> parts[0] >> parts[1] >> parts[2] >> parts[3]) || (in >> extra))
    return false;
  float v[4];
  for (int i = 0; i < 4; ++i) {
    if (!FieldTraits<float>::Parse(parts[i], v[i]))
      return false;
  }
  // Written only after all four parts have parsed, so a failure leaves out unchanged.
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace engine
