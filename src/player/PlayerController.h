#pragma once
#include <cstdint>

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiJoystick.h"
#include "weapons/Portador.h"

namespace caza {

/// The player character of a level: runs under the joystick, faces the way it runs, keeps the
/// health (class-level, so it survives scene loads), takes hits, heals, dies, swings the knife.
class PlayerController : public engine::Component, public Portador {
 public:
  static void Describe(engine::ClassBuilder<PlayerController>& c);

  // Class-level.
  static inline engine::Handle<PlayerController> playerController;
  static inline int32_t Salud = 0;

  // Scene data.
  engine::ObjectHandle HurtPlayer;
  float speed = 0;
  engine::Handle<engine::UiJoystick> joystick;
  engine::ObjectHandle WeaponsPadre;
  engine::ObjectHandle Cuchillo1;
  engine::ObjectHandle Cuchillo2;
  engine::TemplateRef SonidoCuchillo = nullptr;
  engine::ObjectHandle Skins;

  /// Receiver of "DanoPlayer".
  void DanoPlayer(int32_t Dano);
  /// Receiver of "RecuperaSalud"; no ceiling.
  void RecuperaSalud(int32_t Cantidad);
  /// Toggles the facing and turns the weapon in hand along the player's x axis.
  void Flip() override;
  /// The knife swing; does nothing while either knife is still out.
  void UsaCuchillo();

  /// Timed routines; each call starts one.
  engine::Routine ReactivaHurtPlayer();
  engine::Routine GameOver();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void MostrarSalud() const;

  engine::Handle<engine::Sprite> sprite_;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::BoxCollider2D> boxCollider_;
  engine::Handle<engine::Rigidbody2D> rigidbody_;
  engine::Handle<engine::AudioSource> audioSource_;
  engine::Vec2 _movement;
  bool _facingRight = true;
};

}  // namespace caza
