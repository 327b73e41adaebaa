#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace caza {

/// The lock-on marker: its object's sprite sits on the enemy the weapons hold as their target
/// and is hidden while they hold none (or the weapons are put away). It reads the target after
/// the weapons' own frame step, so it must be created after the WeaponsScript: then the target
/// dropped every half second and picked again in the next scan never blinks the marker.
class MarcaObjetivo : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<MarcaObjetivo>& c);

  engine::ObjectHandle Objetivo;  ///< The target it marks this frame; none while hidden.

 protected:
  void OnFrame() override;
};

}  // namespace caza
