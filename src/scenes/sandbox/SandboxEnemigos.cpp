// The enemy sandbox: the level floor split by two inner walls, a walkable grid drawn by hand to
// match, the player with every weapon, and six enemies of both kinds, two awake and four asleep
// behind two wake-up zones, so waking, chasing around walls, contact damage, hits, deaths and
// coins can all be tried.
#include <memory>
#include <string>
#include <vector>

#include "comun/Capas.h"
#include "comun/Etiquetas.h"
#include "comun/Piezas.h"
#include "enemies/Enemigos.h"
#include "niveles/LevelGround.h"
#include "niveles/RejillaDelNivel.h"
#include "platform/core/Library.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "player/PlayerPrefab.h"
#include "scenes/Apertura.h"
#include "scenes/Instalar.h"
#include "shops/Tiendas.h"
#include "ui/hud/HudArmas.h"

namespace caza::escenas {
namespace {

constexpr engine::Color kFondo{0.05f, 0.05f, 0.08f, 1};
constexpr engine::Vec2 kInicioJugador{-9, 0};
constexpr int32_t kOrdenMuro = -15;

// The floor's 24 × 10 cells, top row first; '#' is an inner wall. Cell (0, 0) is the lower-left
// one, at (-12, -5).
constexpr const char* kPlano[] = {
    "...........#............", "...........#............", "...........#.....#......",
    "...........#.....#......", "...........#.....#......", "...........#.....#......",
    "...........#.....#......", ".................#......", ".................#......",
    ".................#......",
};
constexpr int kAncho = 24;
constexpr int kAlto = 10;
constexpr engine::Vec2 kOrigen{-12, -5};
constexpr float kCelda = 1;

const ZonaDeDespertar kZonas[] = {
    {.area = Rectangulo::Alrededor({-5, 0}, {1, 10})},
    {.area = Rectangulo::Alrededor({2, 0}, {1, 10})},
};

constexpr LugarDeEnemigo kLugares[] = {
    {.tipo = TipoEnemigo::Guardia, .posicion = {-3, -3.5f}, .zona = 0, .despierto = true},
    {.tipo = TipoEnemigo::Pesado, .posicion = {-2, 3.5f}, .zona = 0},
    {.tipo = TipoEnemigo::Guardia, .posicion = {4, 3.5f}, .zona = 1},
    {.tipo = TipoEnemigo::Guardia, .posicion = {3, -3.5f}, .despierto = true},
    {.tipo = TipoEnemigo::Pesado, .posicion = {9, -3}, .zona = 1},
    {.tipo = TipoEnemigo::Guardia, .posicion = {9, 3}, .zona = 1},
};

engine::Vec2 CentroDe(int x, int filaDesdeArriba) {
  return {kOrigen.x + (static_cast<float>(x) + 0.5f) * kCelda,
          kOrigen.y + (static_cast<float>(kAlto - 1 - filaDesdeArriba) + 0.5f) * kCelda};
}

std::shared_ptr<engine::WalkableGrid> Rejilla() {
  std::vector<bool> caminable(static_cast<size_t>(kAncho * kAlto));
  for (int fila = 0; fila < kAlto; ++fila) {
    for (int x = 0; x < kAncho; ++x) {
      const size_t desdeAbajo = static_cast<size_t>((kAlto - 1 - fila) * kAncho + x);
      caminable[desdeAbajo] = kPlano[fila][x] != '#';
    }
  }
  return std::make_shared<engine::WalkableGrid>(kAncho, kAlto, kCelda, kOrigen,
                                                std::move(caminable));
}

// One solid tile per wall cell, tagged "Ground" like the outer walls.
void MurosInteriores(engine::World& world) {
  engine::GameObject& padre = world.CreateObject("MurosInteriores");
  for (int fila = 0; fila < kAlto; ++fila) {
    for (int x = 0; x < kAncho; ++x) {
      if (kPlano[fila][x] != '#')
        continue;
      engine::GameObject& o = world.CreateObject("Muro", &padre);
      o.tag = etiquetas::kGround;
      o.layer = engine::PhysicsLayers::Index(capas::kGround);
      o.SetPosition(CentroDe(x, fila));
      Dibujo(o, "wall", kOrdenMuro);
      o.Add<engine::BoxCollider2D>()->SetSize({kCelda, kCelda});
    }
  }
}

void BuildSandboxEnemigos(engine::World& world) {
  // Entered without the menu, the sandbox stands in for it: full health, no increment.
  Lienzo l = AbrirEscena(world, {.esElMenu = true, .fondo = kFondo, .conSacudida = true});
  CrearElementosDeProgreso(l, {.monedas = true});
  engine::UiJoystick& stick = CrearHudArmas(l, true);
  CrearSueloDePruebas(world);
  MurosInteriores(world);
  Jugador jugador = CrearJugador(world, kInicioJugador, &stick);
  SeguirAlJugador(world, jugador.objeto);
  CrearTiendaArmas(world);
  CrearTiendaSkins(world);
  RejillaDelNivel::Poner(world, Rejilla());
  ColocarEnemigos(world, kLugares, kZonas, RejillaDelNivel::De(world));
}

}  // namespace

void InstalarSandboxEnemigos() {
  engine::Library::DefineScene("SandboxEnemigos", BuildSandboxEnemigos);
}

}  // namespace caza::escenas
