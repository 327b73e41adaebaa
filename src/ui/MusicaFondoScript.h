#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace caza {

/// Keeps one level music playing across scene changes: the first music object survives scene
/// loads, and any later one removes itself.
class MusicaFondoScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<MusicaFondoScript>& c);

  /// The music object kept alive now; none at process start and once it is removed.
  static inline engine::ObjectHandle instance;

 protected:
  void OnCreate() override;
};

}  // namespace caza
