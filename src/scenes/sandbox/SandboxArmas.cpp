// The weapon sandbox: a player with all five weapons unlocked, practice targets (one drifting
// up and down), the level floor, the shaking camera and the weapon HUD, so every weapon can be
// fired with its own projectile, sound and shake.
#include "enemies/DianaScript.h"
#include "enemies/Dianas.h"
#include "niveles/LevelGround.h"
#include "platform/core/Library.h"
#include "player/PlayerPrefab.h"
#include "scenes/Apertura.h"
#include "scenes/Instalar.h"
#include "shops/Tiendas.h"
#include "ui/hud/HudArmas.h"
#include "weapons/WeaponsScript.h"

namespace caza::escenas {
namespace {

constexpr engine::Color kFondo{0.05f, 0.05f, 0.08f, 1};
constexpr engine::Vec2 kInicioJugador{-4, 0};
constexpr engine::Vec2 kVaiven{0, 1.0f};  // the drifting target's velocity, units per second
constexpr float kRecorridoVaiven = 4;     // how far it drifts before turning back

void BuildSandboxArmas(engine::World& world) {
  // Entered without the menu, the sandbox stands in for it: the player starts with full health.
  Lienzo l = AbrirEscena(world, {.esElMenu = true, .fondo = kFondo, .conSacudida = true});
  CrearElementosDeProgreso(l, {});
  engine::UiJoystick& stick = CrearHudArmas(l, true);
  CrearSueloDePruebas(world);
  Jugador jugador = CrearJugador(world, kInicioJugador, &stick);
  SeguirAlJugador(world, jugador.objeto);
  CrearTiendaArmas(world);
  CrearTiendaSkins(world);
  CrearDianas(world, *jugador.armas, {{2, 0}, {4, 1.5f}, {-8, 0}, {6, -3}});
  if (engine::GameObject* diana = world.FindAny("Diana4")) {
    diana->Get<DianaScript>()->Velocidad = kVaiven;
    diana->Get<DianaScript>()->Recorrido = kRecorridoVaiven;
  }
}

}  // namespace

void InstalarSandboxArmas() {
  engine::Library::DefineScene("SandboxArmas", BuildSandboxArmas);
}

}  // namespace caza::escenas
