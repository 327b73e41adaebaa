#pragma once
// The combat scene with the level props at hand: barrels made from their template, spawners,
// reset areas and pickups built by the scene builders, and a few probes on what they left.
#include <vector>

#include "enemies/props/BarrilScript.h"
#include "enemies/props/PropsNivel.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/CombateTestKit.h"

namespace combate_test {

class PropsTest : public CombateTest {
 protected:
  /// A copy of the barrel template at `p`, created now.
  GameObject& Barril(Vec2 p) {
    return *world->Instantiate(escenas::PlantillaBarril(), {p.x, p.y, 0});
  }
  /// The live barrels' positions.
  std::vector<Vec2> Barriles() {
    std::vector<Vec2> out;
    for (GameObject* o : world->Objects()) {
      if (o->name == "Barril" && !o->Removed())
        out.push_back(o->Position().XY());
    }
    return out;
  }
  GameObject* Hijo(GameObject& o, const char* nombre) { return o.FindChild(nombre); }
  GameObject& JugadorObjeto() { return Jugador().Object(); }
  /// Puts the player at `p` and lets the physics notice (sensor contacts lag one step).
  void Llevar(Vec3 p) {
    JugadorObjeto().SetPosition(p);
    Frames(2);
  }
};

}  // namespace combate_test
