#include "platform/ui/UiElement.h"

#include <algorithm>
#include <array>
#include <cmath>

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
  // Example: start 0, span 1920, anchors 0 and 1, pivot 0.5, pos 0 and size -40 give outSpan 1880
  // and ref 960, so the result is 960 - 940 = 20.
  const float lo = parentStart + aMin * parentSpan;
  const float hi = parentStart + aMax * parentSpan;
  outSpan = (hi - lo) + size;
  const float ref = lo + (hi - lo) * pivot;
  return ref + pos - pivot * outSpan;
}

}  // namespace

UiElement& UiElement::Place(UiAnchor anchor, Vec2 offset, Vec2 elementSize) {
  // The enum value is the index, so the table must keep UiAnchor's order: Right is 5, giving {1,
  // 0.5}.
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
  if (fontStep > 0) {
    // The font draws at the nearest whole step; a box grows with the screen but a text rounded up
    // grows faster, by up to a fifth at the smallest sizes.
    constexpr float kHolgura = 1e-3f;
    item.fontSize = std::max(1.0f, std::floor(item.fontSize / fontStep + kHolgura)) * fontStep;
  }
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

// Art too big for its rectangle at the art scale drops to fewer screen pixels per art pixel
// rather than spill over its neighbours or the screen's edge: its pixels stay square and whole.
UiRect WholeArtRect(const UiDrawItem& item, int artWidth, int artHeight) {
  const UiRect& r = item.rect;
  const float k = item.artScale;
  const float w = static_cast<float>(std::max(1, artWidth));
  const float h = static_cast<float>(std::max(1, artHeight));
  const float multiple = std::floor(std::min(r.w / (w * k), r.h / (h * k)));
  const float pixel =
      multiple >= 1 ? k * multiple : std::max(1.0f, std::floor(std::min(r.w / w, r.h / h)));
  const int dw = static_cast<int>(w * pixel), dh = static_cast<int>(h * pixel);
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w));
  const int y1 = static_cast<int>(std::lround(r.y + r.h));
  return {static_cast<float>((x0 + x1 - dw) / 2), static_cast<float>((y0 + y1 - dh) / 2),
          static_cast<float>(dw), static_cast<float>(dh)};
}

}  // namespace engine
