#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace caza {

/// Which computers a level has: on its first frame it switches on 3 of them at random; a hacked
/// one it switches off for good.
class ComputadorSpawnerScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<ComputadorSpawnerScript>& c);

  /// How many computers each level switches on.
  static constexpr int32_t kComputadorasEncendidas = 3;

  // Class-level: the current instance, registered on its first frame.
  static inline engine::Handle<ComputadorSpawnerScript> computadorSpawnerScript;

  /// Every computer of the level, in the order NumeroDeComputador indexes (scene data).
  std::vector<engine::ObjectHandle> Computadoras;

  /// Switches the computer at index `Numero` off for good: its box collider (ending the player's
  /// contact), then its exclamation sign, then its ComputadoraScript. An index outside the list
  /// is logged and ignored.
  void DesactivarComputadoraYaHackeada(int32_t Numero);

 protected:
  void OnFirstFrame() override;

 private:
  int32_t NumeroRandom = 0;  // the last index drawn
};

}  // namespace caza
