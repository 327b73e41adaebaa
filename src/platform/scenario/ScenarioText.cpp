// The scenario language's words: numbers, arguments and the comparison of an expected value.
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/scenario/ScenarioInternal.h"

namespace engine {
namespace {
// The limit itself still matches; vectors apply it to each component separately.
constexpr float kFloatTolerance = 0.0001f;
}  // namespace

// "inf" and "nan" are numbers to from_chars but no place, speed or amount a line can mean.
bool ParseFloat(const std::string& t, float& out) {
  auto r = std::from_chars(t.data(), t.data() + t.size(), out);
  return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(out);
}

bool ParsePlace(const std::string& t, float& out) {
  return ParseFloat(t, out) && std::fabs(out) <= kMaxCoordinate;
}
bool ParseLong(const std::string& t, long& out) {
  auto r = std::from_chars(t.data(), t.data() + t.size(), out);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Whole numbers that fit 32 bits are integers; anything else numeric is a float.
Value ParseArg(const std::string& t) {
  int32_t i = 0;
  // "3" becomes an integer; "3.0" stops at the dot and 3000000000 overflows, so both become
  // floats.
  auto r = std::from_chars(t.data(), t.data() + t.size(), i);
  if (r.ec == std::errc() && r.ptr == t.data() + t.size())
    return i;
  float f = 0;
  if (ParseFloat(t, f))
    return f;
  // An empty value marks text that is no number; callers test for it.
  return {};
}

std::string Join(const std::vector<std::string>& w, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < w.size(); ++i)
    out += (out.empty() ? "" : " ") + w[i];
  return out;
}

// The query's type decides how the expected text is compared.
bool Matches(const FieldValue& actual, const std::string& expected) {
  if (auto* f = std::get_if<float>(&actual)) {
    float e = 0;
    return ParseFloat(expected, e) && std::fabs(*f - e) <= kFloatTolerance;
  }
  if (auto* v = std::get_if<Vec3>(&actual)) {
    std::istringstream in(expected);
    std::string a, b, c, extra;
    Vec3 e;
    // Exactly three numbers are required: "1 2" and "1 2 3 4" both count as a mismatch, not as an
    // error.
    if (!(in >> a >> b >> c) || (in >> extra) || !ParseFloat(a, e.x) || !ParseFloat(b, e.y) ||
        !ParseFloat(c, e.z)) {
      return false;
    }
    return std::fabs(v->x - e.x) <= kFloatTolerance && std::fabs(v->y - e.y) <= kFloatTolerance &&
           std::fabs(v->z - e.z) <= kFloatTolerance;
  }
  // Other types compare by the same formatted text that print shows.
  return FormatField(actual) == expected;
}

std::vector<std::string> SplitScenarioLine(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  // The second flag records that a word has begun, even an empty one, so "" yields an empty word
  // while repeated spaces yield none.
  bool quoted = false, any = false;
  for (char ch : line) {
    if (quoted) {
      if (ch == '"') {
        quoted = false;
      } else {
        cur += ch;
      }
    } else if (ch == '"') {
      // Quotes may open inside a word: a"b c"d gives the single word ab cd.
      quoted = any = true;
    } else if (ch == '#') {
      break;
    } else if (ch == ' ' || ch == '\t' || ch == '\r') {
      if (any)
        words.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += ch;
      any = true;
    }
  }
  // The last word has no space after it to end it.
  if (any)
    words.push_back(cur);
  return words;
}

}  // namespace engine
