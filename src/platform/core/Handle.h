#pragma once
#include <memory>
#include <type_traits>

namespace engine {

/// Gives an object a token that handles watch; the token dies with the object.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  std::weak_ptr<char> Watch() const { return token_; }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

/// A reference across objects that reads as null once its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target) {
    if (target)
      alive_ = target->GetLifetime().Watch();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  /// The target, or nullptr when it was never set or is gone.
  T* Get() const { return alive_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  void Reset() {
    ptr_ = nullptr;
    alive_.reset();
  }

 private:
  std::weak_ptr<char> alive_;
  T* ptr_ = nullptr;
};

class GameObject;
/// A reference to a scene object across frames.
using ObjectHandle = Handle<GameObject>;

}  // namespace engine
