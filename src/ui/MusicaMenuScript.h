#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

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
