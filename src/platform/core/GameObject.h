#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Value.h"

namespace engine {

class World;

/// A scene object: name, tag, layer, activation, a transform relative to its parent, children and
/// components. Objects are owned by the World; hold them across frames through Handle<GameObject>.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  /// Physics layer index (see the physics layer table); 0 is "Default".
  int layer = 0;
  /// Survives scene loads.
  bool persistent = false;

  World& GetWorld() const { return *world_; }
  const Lifetime& GetLifetime() const { return lifetime_; }

  bool ActiveSelf() const { return activeSelf_; }
  /// This object and all its parents are active.
  bool ActiveInScene() const;
  /// Deactivation stops the routines of every component below; activation creates components
  /// that were never created.
  void SetActive(bool active);
  bool Removed() const { return removed_; }

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  /// Re-parents; the world position, rotation and scale are kept. nullptr detaches.
  void SetParent(GameObject* parent);

  // Transform. Local values are relative to the parent; rotation is about z, in degrees.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  void SetPosition(Vec2 world) { SetPosition(Vec3{world.x, world.y, Position().z}); }
  /// World rotation about z in degrees.
  float Rotation() const;
  void SetRotation(float degrees);
  /// Product of the scales up the parent chain.
  Vec3 Scale() const;
  /// The local y axis in world space (the way weapons point).
  Vec2 Up() const;
  /// Bumped on every transform change in this object or a parent; lets services notice moves.
  uint64_t TransformVersion() const;

  template <class T, class... A>
  T* Add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* Get() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()))
        return t;
    }
    return nullptr;
  }
  /// This object first, then its children depth first (inactive ones included).
  template <class T>
  T* GetInChildren() const {
    if (T* t = Get<T>())
      return t;
    for (GameObject* child : children_) {
      if (T* t = child->GetInChildren<T>())
        return t;
    }
    return nullptr;
  }
  /// This object first, then its parents.
  template <class T>
  T* GetInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->Get<T>())
        return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Finds a direct or deeper child by name (inactive ones included).
  GameObject* FindChild(std::string_view childName) const;

  /// Sends a named message to every component here with a handler; false when none handled it.
  bool Send(std::string_view message, Value arg);
  /// Sends to this object, then to each parent.
  bool SendUpwards(std::string_view message, Value arg);

  /// Removes this object and its children at the end of the frame, or after `delay` seconds of
  /// scaled game time; the earliest request holds.
  void Remove(double delay = 0.0);

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> c);
  void MarkMoved();
  void Reparent(GameObject* parent);

  World* world_;
  Lifetime lifetime_;
  bool activeSelf_ = true;
  bool removed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint64_t version_ = 0;
  uint64_t order_ = 0;
};

}  // namespace engine
