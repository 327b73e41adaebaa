#pragma once
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class UiElement;

/// A rectangle with its origin at the top-left corner and y growing downward.
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
  /// True when the two share some area; rectangles that only touch at an edge do not overlap.
  bool Overlaps(const UiRect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

/// Where in its parent an element is pinned: a corner, an edge's middle or the centre.
enum class UiAnchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};
enum class UiKind { Image, Text, Button, Joystick, Panel };
enum class UiAlign { Left, Centre, Right };
/// How a button looks: at rest, held down by a pointer over it, or not interactable.
enum class UiLook { Normal, Pressed, Disabled, Focused };

/// What the front end needs to draw one element. Views are valid until the element changes.
struct UiDrawItem {
  const UiElement* element = nullptr;
  UiKind kind = UiKind::Image;
  UiRect rect;  ///< Screen pixels.
  Color color;  ///< Final colour, a button's look included.
  std::string_view image;
  std::string_view text;
  float fontSize = 0;  ///< Screen pixels.
  UiAlign align = UiAlign::Centre;
  UiLook look = UiLook::Normal;
  UiRect thumb;  ///< A joystick's thumb, screen pixels.
  /// Screen pixels per art pixel (a whole number): the art is drawn at the largest whole multiple
  /// of it that fits its rectangle, centred (see WholeArtRect); 0 stretches it to the rectangle.
  float artScale = 0;
  int slice = 0;  ///< See UiElement::slice.
  std::string_view thumbImage;
};

/// Screen rectangle, in whole pixels, where unsliced art of `artWidth` x `artHeight` art pixels is
/// drawn for `item` at a whole art scale: the largest whole multiple of `item.artScale` that fits
/// the rectangle, or, when not even one does, the largest whole screen-pixel scale that fits (at
/// least one), centred on the rectangle.
UiRect WholeArtRect(const UiDrawItem& item, int artWidth, int artHeight);

/// A pointer as an element sees it: position and the element's rectangle in reference pixels of
/// its canvas; `over` is true when the element is the one the pointer would reach there now.
struct UiPointerEvent {
  Vec2 point;
  UiRect rect;
  bool over = false;
};

/// A UI element placed on a canvas. Layout is in the canvas's reference pixels, y down: the
/// anchors pick points of the parent element's rectangle (0,0 top-left, 1,1 bottom-right; the
/// canvas area for top-level elements), `position` offsets the pivot from them, and `size` is the
/// element's size, added to the anchors' span when they differ (stretching).
class UiElement : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};
  Color color;
  /// Takes pointers that land on it, so nothing drawn below reacts.
  bool blocksPointer = true;
  /// Art pixels at each edge of the image kept whole when it is stretched over the element (a
  /// pixel frame: corners as drawn, edges and middle stretched); 0 draws the art as it is.
  int slice = 0;

  /// Pins the element to `anchor` (pivot at the same point of the element), `offset` from it.
  UiElement& Place(UiAnchor anchor, Vec2 offset, Vec2 elementSize);
  /// Fills the parent, `margin` reference pixels in from every side.
  UiElement& Stretch(float margin = 0);
  /// This element's rectangle inside `parent` (same units).
  UiRect Resolve(const UiRect& parent) const;

  /// Drawn and hit-tested: its object is active in the scene and the component enabled.
  virtual bool Shown() const { return IsActiveAndEnabled(); }
  /// Fills the kind-specific parts of `item`; `rect` is already set, `scale` is screen pixels
  /// per reference pixel.
  virtual void Describe(UiDrawItem& item, float scale) const;

  // Pointer handling, called by the Ui service. A handler takes a pointer on press and keeps it
  // until release or cancel.
  virtual bool HandlesPointer() const { return false; }
  virtual bool AcceptsPointer() const { return false; }
  virtual void OnPointerDown(const UiPointerEvent& e) { (void)e; }
  virtual void OnPointerMove(const UiPointerEvent& e) { (void)e; }
  virtual void OnPointerUp(const UiPointerEvent& e) { (void)e; }
  /// The element went away under a held pointer: end the hold without a click.
  virtual void OnPointerCancel() {}
};

/// A picture on the canvas; an empty image is a plain rectangle of its colour.
class UiImage : public UiElement {
 public:
  std::string image;
  void Describe(UiDrawItem& item, float scale) const override;
};

/// A line of text. Does not block pointers unless asked to.
class UiText : public UiElement {
 public:
  UiText() { blocksPointer = false; }
  std::string text;
  float fontSize = 40;  ///< Reference pixels.
  UiAlign align = UiAlign::Centre;
  /// Screen pixels of one step of the font's scale (a pixel font's rows), 0 for none: the size is
  /// rounded down to a whole number of steps, so a label that fits its box at the reference size
  /// fits it at every screen size.
  float fontStep = 0;
  void Describe(UiDrawItem& item, float scale) const override;
};

/// A group of elements shown and hidden together (its object's activation), with an optional
/// background (transparent by default). Buttons show and hide panels through its operations.
class UiPanel : public UiElement {
 public:
  UiPanel() {
    blocksPointer = false;
    color = {0, 0, 0, 0};
  }
  void Show();
  void Hide();
  void Toggle();
  void Describe(UiDrawItem& item, float scale) const override;

  /// The button under the panel (by object name) that keys and pad focus when it shows; empty
  /// leaves the focus alone.
  std::string firstFocus;
  /// Real time, seconds, when the panel last came on screen.
  double ShownAt() const { return shownAt_; }

 protected:
  void OnCreate() override;
  void OnActiveChanged(bool activeInScene) override;

 private:
  double shownAt_ = 0;
};

}  // namespace engine
