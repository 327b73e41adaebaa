#include "enemies/props/PlayerSpawnerScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace caza {

void PlayerSpawnerScript::Describe(engine::ClassBuilder<PlayerSpawnerScript>& c) {
  c.Field("SpawnPoints", &PlayerSpawnerScript::SpawnPoints)
      .Field("Player", &PlayerSpawnerScript::Player)
      .Field("NumeroRandom", &PlayerSpawnerScript::NumeroRandom);
}

// An empty list would draw index 0 of nothing: the player then stays where the scene put it.
void PlayerSpawnerScript::OnFirstFrame() {
  if (SpawnPoints.empty()) {
    engine::LogWarn("PlayerSpawnerScript: no start points; the player stays where it is");
    return;
  }
  NumeroRandom = engine::Random::Range(0, static_cast<int>(SpawnPoints.size()));
  engine::GameObject* punto = SpawnPoints[static_cast<size_t>(NumeroRandom)].Get();
  engine::GameObject* jugador = Player.Get();
  if (!punto || !jugador) {
    engine::LogWarn("PlayerSpawnerScript: ", punto ? "no Player" : "start point gone",
                    "; the player stays where it is");
    return;
  }
  jugador->SetPosition(punto->Position());
}

}  // namespace caza
