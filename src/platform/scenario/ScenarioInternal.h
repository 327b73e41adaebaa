#pragma once
#include <string>
#include <vector>

#include "platform/core/Registry.h"

namespace engine {

class World;

/// A field named by `CLASS.FIELD` or `OBJECT/CLASS.FIELD`, with the component it lives on
/// (null for class-level fields).
struct FieldSlot {
  const FieldAccess* access = nullptr;
  Component* component = nullptr;
};

/// Number of words after the keyword, or -1 when the query is a single word.
int QueryArity(const std::string& keyword);
bool FindFieldSlot(World& world, const std::string& query, FieldSlot& out, std::string& error);
bool RunQuery(World& world, const std::vector<std::string>& query, FieldValue& out,
              std::string& error);

/// A finite float, the whole word.
bool ParseFloat(const std::string& t, float& out);
/// A finite float no further than kMaxCoordinate from 0: a coordinate a scene can hold.
bool ParsePlace(const std::string& t, float& out);
bool ParseLong(const std::string& t, long& out);
/// Whole numbers that fit 32 bits are integers; any other finite number is a float; else nothing.
Value ParseArg(const std::string& t);
/// Words `from` to `to` (excluded) joined by single spaces.
std::string Join(const std::vector<std::string>& w, size_t from, size_t to);
/// The query's type decides the comparison: integers exactly, floats within 0.0001, text exactly.
bool Matches(const FieldValue& actual, const std::string& expected);

}  // namespace engine
