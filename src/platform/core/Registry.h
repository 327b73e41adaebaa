#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "platform/core/Value.h"

namespace engine {

/// What a field reads as from outside (the scenario driver): a reference reads as the name of the
/// object it points at, or "none".
struct ObjectName {
  std::string name;
};
using FieldValue =
    std::variant<std::monostate, bool, int32_t, float, std::string, ObjectName, Vec3>;

/// Text for a field value: integers as digits, floats in shortest round-trip form.
std::string FormatField(const FieldValue& v);
std::string FormatFloat(float f);
/// Logs that a message or operation taking a whole number was not run: `v` is a float that is
/// not finite or lies outside the int32 range.
void RefuseNotWhole(const Component& c, const Value& v);

/// The object a reference field written as `name` points at: the first active object of that
/// name in the current world; null when there is none (or no world).
GameObject* FindFieldTarget(std::string_view name);

/// Conversions between a field's C++ type and the driver's text.
template <class T>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
  static FieldValue Read(bool v) { return v; }
  static bool Parse(std::string_view t, bool& out);
};
template <>
struct FieldTraits<int32_t> {
  static FieldValue Read(int32_t v) { return v; }
  static bool Parse(std::string_view t, int32_t& out);
};
template <>
struct FieldTraits<float> {
  static FieldValue Read(float v) { return v; }
  static bool Parse(std::string_view t, float& out);
};
template <>
struct FieldTraits<std::string> {
  static FieldValue Read(const std::string& v) { return v; }
  static bool Parse(std::string_view t, std::string& out) {
    out = std::string(t);
    return true;
  }
};
template <>
struct FieldTraits<Vec2> {
  static FieldValue Read(Vec2 v) { return Vec3{v.x, v.y, 0}; }
  static bool Parse(std::string_view t, Vec2& out);
};
template <>
struct FieldTraits<Vec3> {
  static FieldValue Read(Vec3 v) { return v; }
  static bool Parse(std::string_view t, Vec3& out);
};
template <>
struct FieldTraits<ObjectHandle> {
  static FieldValue Read(const ObjectHandle& h) { return ObjectName{h ? h->name : "none"}; }
  static bool Parse(std::string_view t, ObjectHandle& out);
};
/// A list of object references (a level's enemies, a shell's pellets) reads as the names separated
/// by spaces, "none" for an entry that is gone; a write with any unknown name changes nothing.
template <>
struct FieldTraits<std::vector<ObjectHandle>> {
  static FieldValue Read(const std::vector<ObjectHandle>& list);
  static bool Parse(std::string_view t, std::vector<ObjectHandle>& out);
};
template <class C>
struct FieldTraits<Handle<C>> {
  static FieldValue Read(const Handle<C>& h) { return ObjectName{h ? h->Object().name : "none"}; }
  static bool Parse(std::string_view t, Handle<C>& out) {
    if (t == "none") {
      out.Reset();
      return true;
    }
    GameObject* o = FindFieldTarget(t);
    C* c = o ? o->Get<C>() : nullptr;
    if (!c)
      return false;
    out = Handle<C>(c);
    return true;
  }
};
template <>
struct FieldTraits<TemplateRef> {
  static FieldValue Read(TemplateRef t) { return ObjectName{t ? t->name : "none"}; }
  static bool Parse(std::string_view t, TemplateRef& out);
};

/// A list of templates (an enemy's hurt sounds) reads as their names separated by spaces, "none"
/// for an empty entry; a write with any unknown name changes nothing.
template <>
struct FieldTraits<std::vector<TemplateRef>> {
  static FieldValue Read(const std::vector<TemplateRef>& list);
  static bool Parse(std::string_view t, std::vector<TemplateRef>& out);
};

struct FieldAccess {
  bool classLevel = false;
  /// The field holds a template (TemplateRef): it reads as the template's name, "none" when empty.
  bool templateRef = false;
  std::function<FieldValue(Component*)> read;
  std::function<bool(Component*, std::string_view)> write;
  /// Class-level fields only: take the present value as the starting one, put the starting value
  /// back, and read the starting value.
  std::function<void()> recordStart;
  std::function<void()> resetToStart;
  std::function<FieldValue()> readStart;
};
using Handler = std::function<void(Component&, const Value&)>;

/// The names of one component class: message handlers, operations (what buttons, animation
/// events and scripts call) and fields, class-level and instance.
struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::map<std::string, Handler, std::less<>> messages;
  std::map<std::string, Handler, std::less<>> operations;
  std::map<std::string, FieldAccess, std::less<>> fields;
  /// The class-level current instance, when the class has one.
  std::function<Component*()> current;
  /// Adds a new component of this class to an object; empty for a class that needs arguments.
  std::function<Component*(GameObject&)> add;
};

class Registry {
 public:
  static ClassInfo& Add(const std::string& name, std::type_index type);
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo* Find(const Component& c);
  /// Every component of `object` with a handler for `message` runs it, enabled or not.
  /// Returns false (and logs) when none did.
  static bool Send(GameObject& object, std::string_view message, const Value& arg, bool log = true);
  /// Runs operation `op` on the first component of `object` that has it (of class `className`
  /// when not empty). False, with a log line, when there is none.
  static bool Invoke(GameObject& object, std::string_view className, std::string_view op,
                     const Value& arg = {});
  /// The component of `object` on which Invoke would run `op` (of class `className` when not
  /// empty), without running it; null when there is none. Logs nothing.
  static Component* FindOperation(const GameObject& object, std::string_view className,
                                  std::string_view op);
  /// Every registered class, ordered by name.
  static std::vector<const ClassInfo*> Classes();

  /// Takes the present value of every class-level field as its starting value. A field starts
  /// with its value at registration; the game calls this once its install is done.
  static void RecordStarts();
  /// Puts every class-level field, current instances included, back at its starting value: the
  /// state of a freshly started process.
  static void ResetClassLevel();
};

/// Fluent registration of a component class's names.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class A>
  ClassBuilder& Message(const std::string& name, void (T::*fn)(A)) {
    info_.messages[name] = Wrap(fn);
    return *this;
  }
  template <class A>
  ClassBuilder& Operation(const std::string& name, void (T::*fn)(A)) {
    info_.operations[name] = Wrap(fn);
    return *this;
  }
  ClassBuilder& Operation(const std::string& name, void (T::*fn)()) {
    info_.operations[name] = [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }
  /// An instance field.
  /// Fields inherited from a base class are named the same way.
  template <class F, class B>
  requires std::is_base_of_v<B, T> ClassBuilder& Field(const std::string& name, F B::*member) {
    FieldAccess a;
    a.templateRef = std::is_same_v<F, TemplateRef>;
    a.read = [member](Component* c) { return FieldTraits<F>::Read(static_cast<T*>(c)->*member); };
    a.write = [member](Component* c, std::string_view t) {
      return FieldTraits<F>::Parse(t, static_cast<T*>(c)->*member);
    };
    info_.fields[name] = std::move(a);
    return *this;
  }
  /// An instance field that is element `i` of an array member (one per weapon, say); `i` must be
  /// below N.
  template <class F, size_t N, class B>
  requires std::is_base_of_v<B, T> ClassBuilder& Field(const std::string& name,
                                                       std::array<F, N> B::*member, size_t i) {
    FieldAccess a;
    a.templateRef = std::is_same_v<F, TemplateRef>;
    a.read = [member, i](Component* c) {
      return FieldTraits<F>::Read((static_cast<T*>(c)->*member)[i]);
    };
    a.write = [member, i](Component* c, std::string_view t) {
      return FieldTraits<F>::Parse(t, (static_cast<T*>(c)->*member)[i]);
    };
    info_.fields[name] = std::move(a);
    return *this;
  }
  /// An instance field that is a view of other state: `get` reads it, `set` writes it.
  template <class F>
  ClassBuilder& View(const std::string& name, std::function<F(const T&)> get,
                     std::function<void(T&, F)> set) {
    FieldAccess a;
    a.read = [get](Component* c) { return FieldTraits<F>::Read(get(*static_cast<T*>(c))); };
    a.write = [set](Component* c, std::string_view t) {
      F valor{};
      if (!FieldTraits<F>::Parse(t, valor))
        return false;
      set(*static_cast<T*>(c), std::move(valor));
      return true;
    };
    info_.fields[name] = std::move(a);
    return *this;
  }
  /// A class-level field.
  template <class F>
  ClassBuilder& Field(const std::string& name, F* global) {
    FieldAccess a;
    a.classLevel = true;
    a.templateRef = std::is_same_v<F, TemplateRef>;
    a.read = [global](Component*) { return FieldTraits<F>::Read(*global); };
    a.write = [global](Component*, std::string_view t) {
      return FieldTraits<F>::Parse(t, *global);
    };
    auto start = std::make_shared<F>(*global);
    a.recordStart = [global, start] { *start = *global; };
    a.resetToStart = [global, start] { *global = *start; };
    a.readStart = [start] { return FieldTraits<F>::Read(*start); };
    info_.fields[name] = std::move(a);
    return *this;
  }
  /// The class-level "current instance" field: readable as a field and used by `call CLASS.OP`.
  ClassBuilder& Current(const std::string& name, Handle<T>* current) {
    Field(name, current);
    info_.current = [current]() -> Component* { return current->Get(); };
    return *this;
  }

 private:
  template <class A>
  static Handler Wrap(void (T::*fn)(A)) {
    return [fn](Component& c, const Value& v) {
      if constexpr (std::is_floating_point_v<A>) {
        (static_cast<T&>(c).*fn)(AsFloat(v));
      } else if constexpr (std::is_same_v<A, bool>) {
        (static_cast<T&>(c).*fn)(AsInt(v) != 0);
      } else if (const std::optional<int32_t> n = AsWholeNumber(v)) {
        (static_cast<T&>(c).*fn)(static_cast<A>(*n));
      } else {
        RefuseNotWhole(c, v);
      }
    };
  }
  ClassInfo& info_;
};

/// Registers `T` under `name`, adding to what an earlier call registered; called from the
/// install function of T's module. A class-level field starts at its value at this call.
/// Returns true, so a test may register a class of its own from an initialiser.
template <class T>
bool RegisterClass(const std::string& name, const std::function<void(ClassBuilder<T>&)>& fill) {
  ClassInfo& info = Registry::Add(name, typeid(T));
  if constexpr (std::is_default_constructible_v<T>)
    info.add = [](GameObject& o) -> Component* { return o.Add<T>(); };
  ClassBuilder<T> b(info);
  fill(b);
  return true;
}

}  // namespace engine
