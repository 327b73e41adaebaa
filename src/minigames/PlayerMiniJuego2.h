#pragma once
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace caza {

/// The flip mini-game's player: it travels straight up or down until a floor stops it, and every
/// press of the button sends it the other way at a fixed speed. Its position is set directly.
class PlayerMiniJuego2 : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<PlayerMiniJuego2>& c);

  engine::LayerMask GroundLayer;  ///< Not used by this mini-game.
  bool Saltando = false;          ///< Not used by this mini-game.
  /// World units per second; the scene's value until the first press.
  float Velocidad = 0;
  /// The way it travels: true down, false up.
  bool ArribaAbajo = false;
  /// Standing on a floor.
  bool Quieto = false;
  engine::TemplateRef SonidoSalto = nullptr;

  /// The press: off the floor, the other way, at full speed, with its sound. No cooldown.
  void CambiarSalto();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Handle<engine::BoxCollider2D> boxCollider_;
  engine::Handle<engine::Rigidbody2D> rigidbody_;
};

}  // namespace caza
