#include "player/PlayerController.h"

#include "comun/Apuntado.h"
#include "comun/AvisoPorEscena.h"
#include "comun/Mensajes.h"
#include "comun/Pantalla.h"
#include "comun/Sacudida.h"
#include "comun/SumaSegura.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "progress/GameManager.h"
#include "weapons/WeaponsScript.h"

namespace caza {
namespace {

struct Valores {
  int32_t saludEnElMenu;  ///< Health a player starting in the menu, or with none, gets.
  double ventanaHerido;   ///< Seconds HurtPlayer stays off after a non-lethal hit.
  double esperaGameOver;  ///< Seconds from death to the game-over panel.
  float rotacionArma;     ///< Degrees about z given to the weapon at every flip.
};
constexpr Valores kValores{
    .saludEnElMenu = 10,
    .ventanaHerido = 1.0,
    .esperaGameOver = 1.0,
    .rotacionArma = -90.0f,
};
constexpr const char* kQuien = "PlayerController";

void Activar(const engine::ObjectHandle& h, bool activo) {
  if (engine::GameObject* o = h.Get())
    o->SetActive(activo);
}

// Does nothing when the handle is empty or its object has no animator.
void LanzarTrigger(const engine::ObjectHandle& h, const char* trigger) {
  engine::GameObject* o = h.Get();
  if (engine::Animator* a = o ? o->Get<engine::Animator>() : nullptr)
    a->SetTrigger(trigger);
}

// The handle is tested before it is followed, so a knife that is not set counts as put away.
bool ActivoEnEscena(const engine::ObjectHandle& h) {
  return h && h->ActiveInScene();
}

}  // namespace

void PlayerController::OnCreate() {
  // Each new player takes over the class-level handle, so it refers to the one created last.
  playerController = this;
  sprite_ = Object().Get<engine::Sprite>();
  rigidbody_ = Object().Get<engine::Rigidbody2D>();
  animator_ = Object().Get<engine::Animator>();
  boxCollider_ = Object().Get<engine::BoxCollider2D>();
  audioSource_ = Object().Get<engine::AudioSource>();
}

// A player starting with no health (after a game over, or in a level started straight from the
// command line) would die at the first touch: it starts afresh, as in the menu.
void PlayerController::OnFirstFrame() {
  const GameManager* gm = Actual(GameManager::gameManager, kQuien, "GameManager");
  if ((gm && gm->EsElMenu) || Salud <= 0)
    Salud = kValores.saludEnElMenu;
  MostrarSalud();
}

void PlayerController::OnFrame() {
  const engine::UiJoystick* stick = joystick.Get();
  if (!stick)
    AvisoPorEscena("PlayerController: no joystick; the player stands still");
  const float h = stick ? stick->Horizontal() : 0.0f;
  const float v = stick ? stick->Vertical() : 0.0f;
  // Kept in a field because OnPhysicsStep reads it, and that runs on its own fixed step rather
  // than once per frame.
  _movement = Unitario({h, v});
  if (engine::Animator* a = animator_.Get())
    a->SetBool("Walk", h != 0);
  // The flip test keeps the game's own sense of _facingRight: true goes with mirrored sprites.
  if ((h < 0 && !_facingRight) || (h > 0 && _facingRight)) {
    // While the weapon has a target, running does not turn the player; without a WeaponsScript the
    // stick alone decides. With h = 0.4 and _facingRight true, Flip makes it false, so the next
    // frame with the same stick no longer gets here.
    const WeaponsScript* armas = Actual(WeaponsScript::weaponsScript, kQuien, "WeaponsScript");
    if (!armas || !armas->TargetLocalizado)
      Flip();
  }
}

void PlayerController::OnPhysicsStep() {
  engine::Rigidbody2D* rb = rigidbody_.Get();
  if (!rb)
    return;
  // Multiplying by the fixed step makes speed a value in units per second, independent of the
  // frame rate.
  const float paso = static_cast<float>(engine::World::kPhysicsStep);
  rb->MovePosition(rb->Position() + _movement * (speed * paso));
}

void PlayerController::Flip() {
  _facingRight = !_facingRight;
  if (engine::Sprite* s = sprite_.Get())
    s->flipX = _facingRight;
  if (engine::Sprite* s = SpriteDe(Skins))
    s->flipX = _facingRight;
  const WeaponsScript* armas = Actual(WeaponsScript::weaponsScript, kQuien, "WeaponsScript");
  engine::GameObject* arma = armas ? armas->Arma.Get() : nullptr;
  if (!arma)
    return;
  // The weapon is mirrored on y, not x: turned by -90 degrees, its own y axis lies along the
  // player's x axis, so flipY is what swaps left and right on screen. Clearing flipX leaves
  // _facingRight as the only thing that decides the mirroring.
  if (engine::Sprite* s = arma->Get<engine::Sprite>()) {
    s->flipY = _facingRight;
    s->flipX = false;
  }
  arma->SetLocalRotation(kValores.rotacionArma);
}

void PlayerController::DanoPlayer(int32_t Dano) {
  // With health 10, a hit of 4 leaves 6 and takes the hurt branch; a further hit of 6 leaves 0 and
  // takes the death branch.
  Salud = RestaSegura(Salud, Dano);
  if (Salud > 0) {
    if (engine::Animator* a = animator_.Get())
      a->SetTrigger("Hurt");
    Activar(HurtPlayer, false);
    PedirSacudida(kQuien);
    // Runs on by itself: DanoPlayer goes on at once, and HurtPlayer comes back when the wait is
    // over.
    ReactivaHurtPlayer();
  } else {
    // A hit of 5 on a health of 3 would leave -2; the canvas shows 0 instead.
    Salud = 0;
    MostrarEnPantalla(ElementoDePantalla::Controles, false, kQuien);
    // OnFrame and OnPhysicsStep keep running after death, so the zero speed is what holds the body
    // in place.
    speed = 0;
    if (engine::Animator* a = animator_.Get())
      a->SetTrigger("Death");
    Activar(HurtPlayer, false);
    Activar(WeaponsPadre, false);
    if (engine::BoxCollider2D* box = boxCollider_.Get())
      box->SetEnabled(false);
    PedirSacudida(kQuien);
    // The order matters: a pending ReactivaHurtPlayer must be stopped, or it would switch
    // HurtPlayer on again on a dead player, and GameOver must start afterwards, or it would be
    // stopped as well.
    StopAllRoutines();
    GameOver();
  }
  MostrarSalud();
  if (engine::AudioSource* sonido = audioSource_.Get())
    sonido->Play();
}

engine::Routine PlayerController::ReactivaHurtPlayer() {
  co_await engine::Wait(kValores.ventanaHerido);
  Activar(HurtPlayer, true);
}

engine::Routine PlayerController::GameOver() {
  co_await engine::Wait(kValores.esperaGameOver);
  MostrarEnPantalla(ElementoDePantalla::PanelGameOver, true, kQuien);
}

void PlayerController::RecuperaSalud(int32_t Cantidad) {
  Salud = SumaSegura(Salud, Cantidad);
  MostrarSalud();
}

void PlayerController::UsaCuchillo() {
  // Testing both knives keeps a swing from restarting halfway. Each knife goes away through its
  // own Desactiva, so the next swing has to wait for the slower of the two.
  if (ActivoEnEscena(Cuchillo1) || ActivoEnEscena(Cuchillo2))
    return;
  Activar(Cuchillo1, true);
  LanzarTrigger(Cuchillo1, "Attack");
  Activar(Cuchillo2, true);
  LanzarTrigger(Cuchillo2, "Attack");
  GetWorld().Instantiate(SonidoCuchillo);
}

void PlayerController::MostrarSalud() const {
  MostrarEnPantalla(TextoDePantalla::Salud, Salud, kQuien);
}

void PlayerController::Describe(engine::ClassBuilder<PlayerController>& c) {
  c.Current("playerController", &PlayerController::playerController)
      .Field("Salud", &PlayerController::Salud)
      .Field("HurtPlayer", &PlayerController::HurtPlayer)
      .Field("speed", &PlayerController::speed)
      .Field("_movement", &PlayerController::_movement)
      .Field("_facingRight", &PlayerController::_facingRight)
      .Field("joystick", &PlayerController::joystick)
      .Field("WeaponsPadre", &PlayerController::WeaponsPadre)
      .Field("Cuchillo1", &PlayerController::Cuchillo1)
      .Field("Cuchillo2", &PlayerController::Cuchillo2)
      .Field("SonidoCuchillo", &PlayerController::SonidoCuchillo)
      .Field("Skins", &PlayerController::Skins)
      .Message(mensajes::kDanoPlayer, &PlayerController::DanoPlayer)
      .Message(mensajes::kRecuperaSalud, &PlayerController::RecuperaSalud)
      .Operation("Flip", &PlayerController::Flip)
      .Operation("UsaCuchillo", &PlayerController::UsaCuchillo);
}

}  // namespace caza
