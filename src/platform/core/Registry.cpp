#include "platform/core/Registry.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

// Lets the Handle<C> parser in the header reach the world without including World.h.
GameObject* FindFieldTarget(std::string_view name) {
  return World::Exists() ? World::Current().FindAny(name) : nullptr;
}
namespace {
// byName owns the entries and byType points into them. The unique_ptr keeps each address fixed, so
// both maps and the pointers returned by Find stay good as classes are added.
struct RegistryState {
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName;
  std::map<std::type_index, ClassInfo*> byType;
};
RegistryState& State() {
  static RegistryState state;
  return state;
}

// Parsers leave `out` untouched unless the whole text is read: a refused value loses nothing.
bool ParseFloat(std::string_view t, float& out) {
  const char* end = t.data() + t.size();
  float v = 0;
  auto r = std::from_chars(t.data(), end, v);
  // "inf" and "nan" read as numbers, but no field's value can be one.
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
    return false;
  out = v;
  return true;
}
}  // namespace

void RefuseNotWhole(const Component& c, const Value& v) {
  const ClassInfo* info = Registry::Find(c);
  LogWarn(info ? info->name : std::string("a component"), ": ",
          FormatFloat(std::get_if<float>(&v) ? *std::get_if<float>(&v) : 0.0f),
          " is not a whole number within 32 bits; the call is refused");
}

std::string FormatFloat(float f) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

std::string FormatField(const FieldValue& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return FormatFloat(f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const ObjectName& o) const { return o.name; }
    std::string operator()(Vec3 p) const {
      return FormatFloat(p.x) + " " + FormatFloat(p.y) + " " + FormatFloat(p.z);
    }
  };
  // The held type picks the overload: Vec3{1, 0.5, 0} becomes "1 0.5 0", and an empty variant
  // becomes "none".
  return std::visit(Visitor{}, v);
}

// Matching is exact, so "True" or " 1" is refused.
bool FieldTraits<bool>::Parse(std::string_view t, bool& out) {
  if (t == "true" || t == "1") {
    out = true;
  } else if (t == "false" || t == "0") {
    out = false;
  } else {
    return false;
  }
  return true;
}

bool FieldTraits<int32_t>::Parse(std::string_view t, int32_t& out) {
  const char* end = t.data() + t.size();
  int32_t v = 0;
  auto r = std::from_chars(t.data(), end, v);
  // A number outside the range of int32_t, such as 2147483648, sets r.ec and is refused rather
  // than wrapped.
  if (r.ec != std::errc() || r.ptr != end)
    return false;
  out = v;
  return true;
}

bool FieldTraits<float>::Parse(std::string_view t, float& out) {
  return ParseFloat(t, out);
}

bool FieldTraits<Vec2>::Parse(std::string_view t, Vec2& out) {
  std::istringstream in{std::string(t)};
  std::string a, b, rest;
  Vec2 v;
  if (!(in >> a >> b) || (in >> rest) || !ParseFloat(a, v.x) || !ParseFloat(b, v.y))
    return false;
  out = v;
  return true;
}

bool FieldTraits<Vec3>::Parse(std::string_view t, Vec3& out) {
  std::istringstream in{std::string(t)};
  std::string a, b, c, rest;
  Vec3 v;
  // Reading into `rest` must fail: a fourth word as in "1 2 3 4" makes it succeed, and the text is
  // refused.
  if (!(in >> a >> b >> c) || (in >> rest) || !ParseFloat(a, v.x) || !ParseFloat(b, v.y) ||
      !ParseFloat(c, v.z)) {
    return false;
  }
  out = v;
  return true;
}

bool FieldTraits<ObjectHandle>::Parse(std::string_view t, ObjectHandle& out) {
  // Tested before the lookup, so "none" clears the reference even without a world, and an object
  // of that name can't be reached through here.
  if (t == "none") {
    out.Reset();
    return true;
  }
  GameObject* o = World::Exists() ? World::Current().FindAny(t) : nullptr;
  if (!o)
    return false;
  out = ObjectHandle(o);
  return true;
}

FieldValue FieldTraits<std::vector<ObjectHandle>>::Read(const std::vector<ObjectHandle>& list) {
  std::string out;
  for (const ObjectHandle& h : list) {
    if (!out.empty())
      out += ' ';
    out += h ? h->name : "none";
  }
  // An empty list gives an empty string, which Parse turns back into an empty list.
  return out;
}

bool FieldTraits<std::vector<ObjectHandle>>::Parse(std::string_view t,
                                                   std::vector<ObjectHandle>& out) {
  std::istringstream in{std::string(t)};
  // Names are gathered here first, so one that fails halfway leaves `out` as it was. "none" is
  // accepted and adds an empty handle.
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

bool FieldTraits<TemplateRef>::Parse(std::string_view t, TemplateRef& out) {
  if (t == "none") {
    out = nullptr;
    return true;
  }
  TemplateRef found = Library::FindTemplate(t);
  // An unknown name is a failure, not an empty reference; only "none" clears the field.
  if (!found)
    return false;
  out = found;
  return true;
}

FieldValue FieldTraits<std::vector<TemplateRef>>::Read(const std::vector<TemplateRef>& list) {
  std::string out;
  for (TemplateRef t : list) {
    if (!out.empty())
      out += ' ';
    out += t ? t->name : "none";
  }
  return out;
}

bool FieldTraits<std::vector<TemplateRef>>::Parse(std::string_view t,
                                                  std::vector<TemplateRef>& out) {
  std::istringstream in{std::string(t)};
  std::vector<TemplateRef> list;
  for (std::string name; in >> name;) {
    TemplateRef ref = nullptr;
    if (!FieldTraits<TemplateRef>::Parse(name, ref))
      return false;
    list.push_back(ref);
  }
  out = std::move(list);
  return true;
}

ClassInfo& Registry::Add(const std::string& name, std::type_index type) {
  // Registering a name again returns the same entry with its messages, operations and fields kept,
  // which lets several RegisterClass calls add to one class.
  auto& slot = State().byName[name];
  if (!slot)
    slot = std::make_unique<ClassInfo>();
  slot->name = name;
  slot->type = type;
  State().byType[type] = slot.get();
  return *slot;
}

const ClassInfo* Registry::Find(std::string_view name) {
  auto it = State().byName.find(name);
  return it == State().byName.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::Find(const Component& c) {
  // The type must match exactly: an unregistered subclass finds nothing even when its base is
  // registered.
  auto it = State().byType.find(typeid(c));
  return it == State().byType.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Registry::Classes() {
  std::vector<const ClassInfo*> out;
  for (const auto& [name, info] : State().byName)
    out.push_back(info.get());
  return out;
}

void Registry::RecordStarts() {
  for (auto& [name, info] : State().byName) {
    for (auto& [field, access] : info->fields) {
      // Only class-level fields set this function; for instance fields it is empty, and calling it
      // would throw.
      if (access.recordStart)
        access.recordStart();
    }
  }
}

// Copies back the value shared with recordStart, which is the one from registration if
// RecordStarts never ran.
void Registry::ResetClassLevel() {
  for (auto& [name, info] : State().byName) {
    for (auto& [field, access] : info->fields) {
      if (access.resetToStart)
        access.resetToStart();
    }
  }
}

bool Registry::Send(GameObject& object, std::string_view message, const Value& arg, bool log) {
  bool handled = false;
  // Handlers may add components; walk by index over the ones present now.
  const size_t n = object.Components().size();
  for (size_t i = 0; i < n; ++i) {
    // The list is fetched again on each turn because a handler that adds a component may make it
    // reallocate.
    Component& c = *object.Components()[i];
    const ClassInfo* info = Find(c);
    if (!info)
      continue;
    auto it = info->messages.find(message);
    if (it == info->messages.end())
      continue;
    it->second(c, arg);
    handled = true;
  }
  // `log` silences only the warning; the result still tells the caller that nobody handled the
  // message.
  if (!handled && log)
    LogWarn("message ", message, " sent to ", object.name, " found no handler");
  return handled;
}

Component* Registry::FindOperation(const GameObject& object, std::string_view className,
                                   std::string_view op) {
  for (const auto& c : object.Components()) {
    const ClassInfo* info = Find(*c);
    // Component order decides between several matches. If A and then B both have Open, an empty
    // className picks A, while "B" skips to the second.
    if (info && (className.empty() || info->name == className) && info->operations.contains(op))
      return c.get();
  }
  return nullptr;
}

bool Registry::Invoke(GameObject& object, std::string_view className, std::string_view op,
                      const Value& arg) {
  if (Component* c = FindOperation(object, className, op)) {
    // Neither lookup needs a check, since FindOperation returns only a component whose class is
    // registered and has `op`.
    Find(*c)->operations.find(op)->second(*c, arg);
    return true;
  }
  // The dot appears only with a class name: "Door.Open" for class Door, plain "Open" without one.
  LogWarn("no operation ", className, className.empty() ? "" : ".", op, " on ", object.name);
  return false;
}

}  // namespace engine
