// A scene for trying the computers: three of them around the player (so all three switch on),
// the HUD hack button and the computer screen with its clips. Hacking all three and closing the
// screen leads on to the next mini-game.
#include "minigames/Computadoras.h"
#include "niveles/LevelGround.h"
#include "platform/core/Library.h"
#include "player/PlayerPrefab.h"
#include "scenes/Apertura.h"
#include "scenes/Instalar.h"
#include "shops/Tiendas.h"
#include "ui/hud/HudArmas.h"
#include "ui/hud/PantallaComputador.h"

namespace caza::escenas {
namespace {

constexpr engine::Color kFondo{0.06f, 0.07f, 0.1f, 1};
constexpr engine::Vec2 kComputadoras[] = {{-4, 2}, {0, 3}, {4, 2}};
constexpr engine::Vec2 kInicioJugador{0, -2};

void Build(engine::World& world) {
  Lienzo l = AbrirEscena(world, {.fondo = kFondo});
  CrearElementosDeProgreso(l, {});
  engine::UiJoystick& stick = CrearHudArmas(l);
  CrearJugador(world, kInicioJugador, &stick);
  CrearTiendaArmas(world);
  CrearTiendaSkins(world);
  CrearPantallaComputador(l);
  CrearFade(l);
  CrearSueloDePruebas(world);
  CrearComputadoras(world, kComputadoras);
}

}  // namespace

void InstalarSandboxComputador() {
  engine::Library::DefineScene("SandboxComputador", Build);
}

}  // namespace caza::escenas
