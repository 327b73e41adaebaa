#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Registry.h"

namespace caza {

/// Ends the level music when the menu starts.
class MusicaMenuScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<MusicaMenuScript>& c);

  /// The level music object found and removed on the first frame.
  engine::ObjectHandle MusicaFondo;

 protected:
  void OnFirstFrame() override;
};

}  // namespace caza
