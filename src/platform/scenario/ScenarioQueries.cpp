/*
 * Answers the queries behind expect and print, and finds the fields that set writes. QueryArity
 * first tells the caller how many words belong to a query, then RunQuery tries the built-in
 * keywords, the added ones, an object's position and last a registered field. Both look at
 * built-ins before the shared table of added queries, so an added query cannot replace a built-in.
 * A new built-in needs an entry in both, because RunQuery reads its argument without checking the
 * word count.
 */
#include <filesystem>
#include <map>

#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scenario/Scenario.h"
#include "platform/scenario/ScenarioInternal.h"
#include "platform/storage/Storage.h"

namespace engine {
namespace {

struct QueryDef {
  int argCount;
  Scenario::QueryFn fn;
};
// Created on first use, so installers can add to it in any order.
std::map<std::string, QueryDef, std::less<>>& Queries() {
  static std::map<std::string, QueryDef, std::less<>> queries;
  return queries;
}

// Matches the registered name exactly and returns the first hit, or null. The pointer is borrowed
// from the object.
Component* FindComponent(GameObject& o, std::string_view className) {
  for (const auto& c : o.Components()) {
    const ClassInfo* info = Registry::Find(*c);
    if (info && info->name == className)
      return c.get();
  }
  return nullptr;
}

// OBJECT.position, unless a class of that name has a field "position"; an object is often
// named after its one component.
bool IsPositionQuery(const std::string& k) {
  // "Player.position" leaves "Player" to look up as a class. A slash marks OBJECT/CLASS.FIELD,
  // which belongs to FindFieldSlot, and a bare ".position" names no object.
  constexpr std::string_view kSuffix = ".position";
  if (k.size() <= kSuffix.size() || !k.ends_with(kSuffix) || k.find('/') != std::string::npos)
    return false;
  const ClassInfo* info = Registry::Find(k.substr(0, k.size() - kSuffix.size()));
  return !info || !info->fields.contains("position");
}

}  // namespace

void Scenario::AddQuery(const std::string& keyword, int argCount, QueryFn fn) {
  // Adding a keyword again replaces its earlier entry.
  Queries()[keyword] = {argCount, std::move(fn)};
}

GameObject* Scenario::Resolve(World& world, const std::string& name) {
  const size_t gt = name.find('>');
  if (gt == std::string::npos)
    return world.FindAny(name);
  const std::string parent = name.substr(0, gt);
  const std::string rest = name.substr(gt + 1);
  // Several objects may share the parent's name, so a path that fails under one is tried under the
  // next. For "A>B>C", B is looked up under each A, then the loop below takes "C" from the tail.
  // Below the top, only the one child FindChild returns is followed at each level.
  for (GameObject* o : world.Objects()) {
    if (o->name != parent)
      continue;
    const size_t next = rest.find('>');
    GameObject* child = o->FindChild(rest.substr(0, next));
    if (!child)
      continue;
    if (next == std::string::npos)
      return child;
    // Deeper paths continue from the child found.
    GameObject* cur = child;
    std::string tail = rest.substr(next + 1);
    while (cur && !tail.empty()) {
      const size_t n = tail.find('>');
      cur = cur->FindChild(tail.substr(0, n));
      tail = n == std::string::npos ? "" : tail.substr(n + 1);
    }
    if (cur)
      return cur;
  }
  return nullptr;
}

int QueryArity(const std::string& keyword) {
  static const std::map<std::string, int, std::less<>> builtIn = {
      {"scene", 0}, {"timescale", 0}, {"active", 1}, {"self", 1},    {"file", 1},
      {"log", 1},   {"children", 1},  {"count", 1},  {"created", 1},
  };
  if (auto it = builtIn.find(keyword); it != builtIn.end())
    return it->second;
  if (auto it = Queries().find(keyword); it != Queries().end())
    return it->second.argCount;
  // Tells the caller to treat the word as a whole query, a position or a field.
  return -1;
}

bool FindFieldSlot(World& world, const std::string& query, FieldSlot& out, std::string& error) {
  // CLASS.FIELD or OBJECT/CLASS.FIELD
  const size_t slash = query.rfind('/');
  const std::string classField = slash == std::string::npos ? query : query.substr(slash + 1);
  const size_t dot = classField.find('.');
  if (dot == std::string::npos) {
    error = "not a query: " + query;
    return false;
  }
  const std::string className = classField.substr(0, dot);
  const std::string field = classField.substr(dot + 1);
  const ClassInfo* info = Registry::Find(className);
  if (!info) {
    error = "no class " + className;
    return false;
  }
  auto it = info->fields.find(field);
  if (it == info->fields.end()) {
    error = "no field " + className + "." + field;
    return false;
  }
  // Filled before the component is known, so the slot is usable only when the function returns
  // true.
  out.access = &it->second;
  out.component = nullptr;
  if (slash != std::string::npos) {
    const std::string objectName = query.substr(0, slash);
    GameObject* o = Scenario::Resolve(world, objectName);
    if (!o) {
      error = "no object " + objectName;
      return false;
    }
    out.component = FindComponent(*o, className);
    if (!out.component) {
      error = "no " + className + " on " + objectName;
      return false;
    }
  } else if (!out.access->classLevel) {
    // An instance field without an object is read from the class's current component. Class-level
    // fields skip this and keep a null component.
    out.component = info->current ? info->current() : nullptr;
    if (!out.component) {
      error = "no current " + className;
      return false;
    }
  }
  return true;
}

bool RunQuery(World& world, const std::vector<std::string>& q, FieldValue& out,
              std::string& error) {
  // Needs the keyword and all its arguments in q; Check gets that from SplitQuery.
  const std::string& k = q[0];
  auto object = [&](GameObject*& o) {
    o = Scenario::Resolve(world, q[1]);
    if (!o)
      error = "no object " + q[1];
    return o != nullptr;
  };
  GameObject* o = nullptr;
  if (k == "scene") {
    out = world.SceneName();
  } else if (k == "timescale") {
    out = world.TimeScale();
  } else if (k == "active") {
    o = Scenario::Resolve(world, q[1]);
    // An object that is gone or never was is simply not active.
    bool any = false;
    // Resolve settles on one object, which may be inactive while another of the same name is
    // active. The scan makes any active namesake count; Resolve is still needed for "Parent>Child"
    // paths.
    for (GameObject* c : world.Objects()) {
      if (c->name == q[1] && c->ActiveInScene())
        any = true;
    }
    out = (o && o->ActiveInScene()) || any;
  } else if (k == "self") {
    if (!object(o))
      return false;
    out = o->ActiveSelf();
  } else if (k == "file") {
    std::error_code ec;
    const std::string path = Storage::PathOf(q[1]);
    if (!std::filesystem::exists(path, ec)) {
      // The answer is text for a missing file and a size in bytes otherwise, so a script can
      // expect either.
      out = std::string("missing");
    } else {
      out = static_cast<int32_t>(std::filesystem::file_size(path, ec));
    }
  } else if (k == "log") {
    out = static_cast<int32_t>(Log::Count(q[1]));
  } else if (k == "children") {
    if (!object(o))
      return false;
    int32_t n = 0;
    // Counts direct children by their own switch, so they still count under an inactive parent.
    for (GameObject* c : o->Children())
      n += c->ActiveSelf() ? 1 : 0;
    out = n;
  } else if (k == "count") {
    // A mistyped class is an error here; otherwise it would pass as a count of 0.
    if (!Registry::Find(q[1])) {
      error = "no class " + q[1];
      return false;
    }
    int32_t n = 0;
    for (GameObject* c : world.Objects()) {
      if (!c->ActiveInScene())
        continue;
      for (const auto& comp : c->Components()) {
        const ClassInfo* info = Registry::Find(*comp);
        if (info && info->name == q[1] && comp->Enabled())
          ++n;
      }
    }
    out = n;
  } else if (k == "created") {
    out = static_cast<int32_t>(Library::CopiesMade(q[1]));
  } else if (auto it = Queries().find(k); it != Queries().end()) {
    // The keyword is dropped, so the function finds its first argument at args[0].
    return it->second.fn(world, {q.begin() + 1, q.end()}, out, error);
  } else if (IsPositionQuery(k)) {
    // 9 is the length of ".position".
    const std::string name = k.substr(0, k.size() - 9);
    o = Scenario::Resolve(world, name);
    if (!o) {
      error = "no object " + name;
      return false;
    }
    out = o->Position();
  } else {
    FieldSlot t;
    if (!FindFieldSlot(world, k, t, error))
      return false;
    out = t.access->read(t.component);
  }
  return true;
}

}  // namespace engine
