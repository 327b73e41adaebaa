#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"

namespace caza {

/// On a won mini-game's panel, the lifetime motherboard count the win brings, "N/150 placas
/// madre", written on the text of its object when the panel first shows. The panel's controls
/// add the motherboard on the way out, so the count shown is the one before them plus one.
class TotalPlacasMadre : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<TotalPlacasMadre>& c);

 protected:
  void OnFirstFrame() override;
};

}  // namespace caza
