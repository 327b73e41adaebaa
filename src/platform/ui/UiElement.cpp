#include "platform/ui/UiElement.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/ui/Shortcuts.h"

namespace engine {
namespace {

// Anchor point of each preset, in parent fractions (y down).
// clang-format off
constexpr std::array<Vec2, 9> kAnchorPoints = {{
    {0, 0},    {0.5f, 0},    {1, 0},     // top row
    {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f},  // middle row
    {0, 1},    {0.5f, 1},    {1, 1},     // bottom row
}};
// clang-format on

float Axis(float parentStart, float parentSpan, float aMin, float aMax, float pivot, float pos,
           float size, float& outSpan) {
  const float lo = parentStart + aMin * parentSpan;
  const float hi = parentStart + aMax * parentSpan;
  outSpan = (hi - lo) + size;
  const float ref = lo + (hi - lo) * pivot;
  return ref + pos - pivot * outSpan;
}

}  // namespace

UiElement& UiElement::Place(UiAnchor anchor, Vec2 offset, Vec2 elementSize) {
  const Vec2 a = kAnchorPoints[static_cast<size_t>(anchor)];
  anchorMin = anchorMax = pivot = a;
  position = offset;
  size = elementSize;
  return *this;
}

UiElement& UiElement::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  position = {};
  size = {-2 * margin, -2 * margin};
  return *this;
}

UiRect UiElement::Resolve(const UiRect& parent) const {
  UiRect r;
  r.x = Axis(parent.x, parent.w, anchorMin.x, anchorMax.x, pivot.x, position.x, size.x, r.w);
  r.y = Axis(parent.y, parent.h, anchorMin.y, anchorMax.y, pivot.y, position.y, size.y, r.h);
  return r;
}

void UiElement::Describe(UiDrawItem& item, float) const {
  item.kind = UiKind::Image;
  item.color = color;
}

void UiImage::Describe(UiDrawItem& item, float) const {
  item.kind = UiKind::Image;
  item.color = color;
  item.image = image;
}

void UiText::Describe(UiDrawItem& item, float scale) const {
  item.kind = UiKind::Text;
  item.color = color;
  item.text = text;
  item.fontSize = fontSize * scale;
  item.align = align;
}

void UiPanel::Show() {
  Object().SetActive(true);
}
void UiPanel::Hide() {
  Object().SetActive(false);
}
void UiPanel::Toggle() {
  Object().SetActive(!Object().ActiveSelf());
}

void UiPanel::OnCreate() {
  shownAt_ = GetWorld().RealTime();
}

void UiPanel::OnActiveChanged(bool activeInScene) {
  if (!activeInScene)
    return;
  shownAt_ = GetWorld().RealTime();
  if (!firstFocus.empty())
    GetWorld().GetService<Shortcuts>().PanelShown(*this);
}

void UiPanel::Describe(UiDrawItem& item, float) const {
  item.kind = UiKind::Panel;
  item.color = color;
}

}  // namespace engine
