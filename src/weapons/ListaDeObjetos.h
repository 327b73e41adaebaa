#pragma once
// Lists of object references (the level's enemies, a shell's pellets) as the scenario driver
// reads and writes them: the names separated by spaces, "none" for an entry that is gone.
#include <sstream>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace engine {

template <>
struct FieldTraits<std::vector<ObjectHandle>> {
  static FieldValue Read(const std::vector<ObjectHandle>& list) {
    std::string out;
    for (const ObjectHandle& h : list) {
      if (!out.empty())
        out += ' ';
      out += h ? h->name : "none";
    }
    return out;
  }
  /// Every name must be an object of the scene (or "none"); otherwise the list is left as it was.
  static bool Parse(std::string_view t, std::vector<ObjectHandle>& out) {
    std::istringstream in{std::string(t)};
    std::vector<ObjectHandle> list;
    for (std::string name; in >> name;) {
      ObjectHandle h;
      if (!FieldTraits<ObjectHandle>::Parse(name, h))
        return false;
      list.push_back(h);
    }
    out = std::move(list);
    return true;
  }
};

}  // namespace engine
