#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"

namespace caza {

/// An explosive barrel: any "DanoEnemy" blows it up; 0.35 s later it drops either its medical
/// kit or its ammunition box (never both, never twice), and it is gone 0.9 s after the drop.
class BarrilScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<BarrilScript>& c);

  // Scene data.
  engine::ObjectHandle Efecto;     ///< Child effect, shown while the barrel is whole.
  engine::ObjectHandle Explosion;  ///< Child explosion, inactive until the barrel blows up.
  engine::ObjectHandle Botiquin;   ///< Child medical kit, inactive until dropped.
  engine::ObjectHandle Balas;      ///< Child ammunition box, inactive until dropped.
  engine::TemplateRef SoundExploBarril = nullptr;

  /// Receiver of "DanoEnemy"; the amount is ignored.
  void DanoEnemy(float ValorDano);
  /// Starts the drop routine: 0.35 s of game time, then DefinirObjetoRandom.
  engine::Routine TiempoApareceObjeto();
  /// Picks the drop, releases it unless one was released already, and schedules the removals.
  void DefinirObjetoRandom();

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Sprite> sprite_;
  engine::Handle<engine::BoxCollider2D> boxCollider_;
  engine::Handle<engine::CapsuleCollider2D> capsuleCollider_;
  engine::Handle<engine::Animator> animator_;
  bool Destruido = false;
};

}  // namespace caza
