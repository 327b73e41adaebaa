#pragma once
#include <cstdint>
#include <limits>

namespace caza {

/// a + b, held at the int32 range instead of overflowing (counts with no ceiling of their own).
inline int32_t SumaSegura(int32_t a, int32_t b) {
  const int64_t s = static_cast<int64_t>(a) + b;
  if (s > std::numeric_limits<int32_t>::max())
    return std::numeric_limits<int32_t>::max();
  if (s < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(s);
}

/// a - b, held at the int32 range.
inline int32_t RestaSegura(int32_t a, int32_t b) {
  const int64_t d = static_cast<int64_t>(a) - b;
  if (d > std::numeric_limits<int32_t>::max())
    return std::numeric_limits<int32_t>::max();
  if (d < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

}  // namespace caza
