#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Animator.h"

namespace caza {

/// Uncovers the scene when it starts: sets the fade's "FadeSale" trigger on its first frame.
class FadeScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<FadeScript>& c);

  /// The animation controller of this object, taken when it is created.
  engine::Handle<engine::Animator> animator;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace caza
