#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"

namespace caza {

/// Moves the player to one of the level's start points, drawn at random, on its first frame.
class PlayerSpawnerScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<PlayerSpawnerScript>& c);

  // Scene data.
  std::vector<engine::ObjectHandle> SpawnPoints;
  engine::ObjectHandle Player;
  int32_t NumeroRandom = 0;  ///< The index drawn.

 protected:
  void OnFirstFrame() override;
};

}  // namespace caza
