#pragma once
#include <string>
#include <vector>

#include "platform/Registry.h"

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

}  // namespace engine
