#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Value.h"
#include "platform/ui/UiElement.h"

namespace engine {

/// An operation bound to a button by name: `operation` of class `className` (any class when
/// empty) on `target`, or on the button's own object when no target is set.
struct UiAction {
  UiAction() = default;
  UiAction(ObjectHandle target, std::string className, std::string operation, Value arg = {})
      : target(std::move(target)),
        className(std::move(className)),
        operation(std::move(operation)),
        arg(arg),
        hasTarget(this->target.Get() != nullptr) {}
  ObjectHandle target;
  std::string className;
  std::string operation;
  Value arg;
  /// Bound to another object: once that object is gone, the action does nothing.
  bool hasTarget = false;
};

/// A pressable button. Press actions run when a pointer goes down on it, release actions when
/// that same pointer lifts (wherever it is by then, so a hold always ends), click actions when it
/// lifts still over the button. A non-interactable button ignores new presses; a disabled one
/// is still drawn and still covers what lies below, but does not react at all. One pointer holds
/// it at a time.
class UiButton : public UiElement {
 public:
  std::string image;
  bool interactable = true;
  /// Where a pad's A press lands (set by the shortcuts' focus); drawn with the focused look.
  bool focused = false;
  std::vector<UiAction> onPress;
  std::vector<UiAction> onRelease;
  std::vector<UiAction> onClick;

  UiButton& OnPress(UiAction a);
  UiButton& OnRelease(UiAction a);
  UiButton& OnClick(UiAction a);

  UiLook Look() const;
  /// The colour after the look's tint.
  Color DrawColor() const;
  bool Held() const { return held_; }

  bool Shown() const override;
  void Describe(UiDrawItem& item, float scale) const override;
  bool HandlesPointer() const override { return true; }
  bool AcceptsPointer() const override;
  void OnPointerDown(const UiPointerEvent& e) override;
  void OnPointerMove(const UiPointerEvent& e) override;
  void OnPointerUp(const UiPointerEvent& e) override;
  void OnPointerCancel() override;

 private:
  void Run(const std::vector<UiAction>& actions);
  bool held_ = false;
  bool over_ = false;
};

}  // namespace engine
