#pragma once
// The level's walkable grid, a service of the level scene: the enemies' agents walk it and the
// autoplay bot plans its way on it, both asking the level for it.
#include <memory>

#include "platform/core/Service.h"
#include "platform/core/World.h"
#include "platform/nav/WalkableGrid.h"

namespace caza {

struct Mapa;

class RejillaDelNivel : public engine::Service {
 public:
  explicit RejillaDelNivel(engine::World&) {}

  /// The grid of `world`'s level; null in a scene without one.
  static std::shared_ptr<const engine::WalkableGrid> De(const engine::World& world) {
    const RejillaDelNivel* r = world.FindService<RejillaDelNivel>();
    return r ? r->grid_ : nullptr;
  }
  /// Makes `grid` the level's grid.
  static void Poner(engine::World& world, std::shared_ptr<const engine::WalkableGrid> grid) {
    world.GetService<RejillaDelNivel>().grid_ = std::move(grid);
  }

 private:
  std::shared_ptr<const engine::WalkableGrid> grid_;
};

/// The walkable grid of `mapa`: every cell that is neither wall nor an obstacle on the floor,
/// nor a barrel spot, where a barrel's solid base may stand (a path through it would hold its
/// enemies against the barrel for good).
std::shared_ptr<const engine::WalkableGrid> RejillaDe(const Mapa& mapa);

}  // namespace caza
