/*
 * Implements the object tree: activation, transforms, components and messages along the parent
 * links. Each object stores only local position, rotation and scale; world values are worked out
 * by walking up the parents on each call, and the world setters convert back to local. Changes of
 * activity, attached components and removal requests are passed to the World.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace engine {
namespace {
uint64_t gTransformClock = 0;
}

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInScene() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_)
      return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active)
    return;
  const bool parentActive = !parent_ || parent_->ActiveInScene();
  activeSelf_ = active;
  // Under an inactive parent only the flag changes: the object was inactive in the scene before
  // and still is.
  if (!parentActive)
    return;
  if (active) {
    world_->ObjectActivated(*this);
  } else {
    world_->ObjectDeactivated(*this);
  }
}

void GameObject::Reparent(GameObject* parent) {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_)
    parent_->children_.push_back(this);
}

void GameObject::SetParent(GameObject* parent) {
  // The walk starts at the new parent itself, so an object cannot become its own parent either. A
  // cycle would make the loops up the parent chain run for ever.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      LogWarn("SetParent: ", name, " cannot become a child of its own child");
      return;
    }
  }
  // World values and activity are read while the old parent still applies; after Reparent they
  // would come from the new one.
  const bool wasActive = ActiveInScene();
  const Vec3 pos = Position();
  const float rot = Rotation();
  const Vec3 scale = Scale();
  Reparent(parent);
  SetRotation(rot);
  const Vec3 ps = parent_ ? parent_->Scale() : Vec3{1, 1, 1};
  // World scale 6 under a parent of scale 2 gives local 3. A zero parent scale cannot be divided
  // out, so the world value is stored as it is.
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  // Also stamps the version for localScale_, which was written directly above.
  SetPosition(pos);
  const bool nowActive = ActiveInScene();
  if (wasActive != nowActive) {
    if (nowActive) {
      world_->ObjectActivated(*this);
    } else {
      world_->ObjectDeactivated(*this);
    }
  }
}

void GameObject::MarkMoved() {
  version_ = ++gTransformClock;
}

uint64_t GameObject::TransformVersion() const {
  uint64_t v = version_;
  // One clock serves all objects, so a new stamp is higher than each earlier one and the maximum
  // rises whichever link moved. With stamps 5 here and 9 on the parent the result is 9; moving
  // this object next makes it 10.
  for (const GameObject* p = parent_; p; p = p->parent_)
    v = std::max(v, p->version_);
  return v;
}

void GameObject::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkMoved();
}
void GameObject::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkMoved();
}
void GameObject::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkMoved();
}

Vec3 GameObject::Scale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) {
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  }
  return s;
}

float GameObject::Rotation() const {
  float r = localRotation_;
  for (const GameObject* p = parent_; p; p = p->parent_)
    r += p->localRotation_;
  return r;
}

void GameObject::SetRotation(float degrees) {
  SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees);
}

Vec2 GameObject::Up() const {
  return Rotate({0, 1}, Rotation());
}

Vec3 GameObject::Position() const {
  if (!parent_)
    return localPosition_;
  const Vec3 ps = parent_->Scale();
  // With an unrotated parent at x 10 and scale 2, local x 3 lands at world x 16.
  const Vec2 scaled =
      Rotate({localPosition_.x * ps.x, localPosition_.y * ps.y}, parent_->Rotation());
  const Vec3 pp = parent_->Position();
  return {pp.x + scaled.x, pp.y + scaled.y, pp.z + localPosition_.z * ps.z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  const Vec3 pp = parent_->Position();
  const Vec3 ps = parent_->Scale();
  // Undoes Position in reverse order: subtract, turn back, then divide, so x 16 gives (16 - 10) /
  // 2 = 3. An axis with zero parent scale gets local 0.
  const Vec2 unrotated = Rotate({world.x - pp.x, world.y - pp.y}, -parent_->Rotation());
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  SetLocalPosition({div(unrotated.x, ps.x), div(unrotated.y, ps.y), div(world.z - pp.z, ps.z)});
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // Set before ComponentAttached, since the component reaches its object and world through this
  // pointer.
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->ComponentAttached(ref);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children_) {
    if (child->name == childName)
      return child;
  }
  // Direct children were all compared first, so one of them wins over a deeper namesake under an
  // earlier sibling.
  for (GameObject* child : children_) {
    if (GameObject* found = child->FindChild(childName))
      return found;
  }
  return nullptr;
}

bool GameObject::Send(std::string_view message, Value arg) {
  return Registry::Send(*this, message, arg);
}

bool GameObject::SendUpwards(std::string_view message, Value arg) {
  bool handled = false;
  for (GameObject* o = this; o; o = o->parent_) {
    // Send stands before the ||, so a handler found lower down does not keep the parents from
    // getting the message.
    handled = Registry::Send(*o, message, arg, false) || handled;
  }
  if (!handled)
    LogWarn("message ", message, " sent upwards from ", name, " found no handler");
  return handled;
}

void GameObject::Remove(double delay) {
  world_->RequestRemoval(*this, delay);
}

}  // namespace engine
