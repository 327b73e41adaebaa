#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"
#include "platform/core/Template.h"

namespace caza {

/// Places a level's six barrels on six distinct spots drawn at random among the spots whose
/// objects are active; each used spot's object is switched off.
class BarrilSpawner : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<BarrilSpawner>& c);

  // Scene data.
  engine::TemplateRef Barril = nullptr;
  std::vector<engine::ObjectHandle> BarrilSapawPoints;

 protected:
  void OnFirstFrame() override;

 private:
  void Colocar(engine::GameObject& punto);
  int32_t NumeroRandom = 0;  // the last index drawn
};

}  // namespace caza
