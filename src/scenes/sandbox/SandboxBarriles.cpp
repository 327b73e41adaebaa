// The props sandbox: the level floor with an inner wall, the player placed on one of three start
// points at the left, six barrels on six spots, a coin pack and a loose box and kit on the way,
// two reset areas, a timed sign and the range display around the player, so every barrel,
// spawner, reset and pickup can be tried with the weapons.
#include "comun/Capas.h"
#include "comun/Etiquetas.h"
#include "comun/Piezas.h"
#include "enemies/props/PropsNivel.h"
#include "niveles/LevelGround.h"
#include "platform/core/Library.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "player/PlayerPrefab.h"
#include "scenes/Apertura.h"
#include "scenes/Instalar.h"
#include "shops/Tiendas.h"
#include "ui/hud/HudArmas.h"
#include "weapons/WeaponsScript.h"

namespace caza::escenas {
namespace {

using engine::Vec2;

constexpr engine::Color kFondo{0.05f, 0.05f, 0.08f, 1};

// The floor spans x -12..12 and y -5..5. The inner wall leaves a gap at the bottom, so the way
// from the start points to the barrels on the right runs along the floor's lower edge.
struct Muro {
  Vec2 centro;
  Vec2 tamano;
};
constexpr Muro kMuroInterior{{-5, 1.5f}, {1, 7}};
constexpr int32_t kOrdenMuro = -15;

constexpr Vec2 kJugadorAntes{-9, 0};  // where the scene puts the player before the placement
const std::vector<Vec2> kInicios{{-9, 3}, {-9, 0}, {-9, -3}};
// Six spots, so every one gets its barrel; the first stands past the wall near the lower edge.
const std::vector<Vec2> kBarriles{{2, -3.6f}, {6, -2}, {9, 3}, {3, 3}, {-2, 2}, {10, -4}};

struct Recogidas {
  Vec2 pack;
  int monedas;
  int32_t valor;
  Vec2 caja;
  Vec2 kit;
};
constexpr Recogidas kRecogidas{{-8, -4.9f}, 5, 1, {-2, 4}, {-2, -1}};

struct Reset {
  engine::Bounds2D area;
  float x, y;
  bool noX, noY;
};
// A strip at the top right sends the player back to the start column; the one at the lower
// right keeps the x and lifts the player to the middle row.
constexpr Reset kResets[] = {
    {.area = {{8, 4.5f}, {4, 1}}, .x = -9, .y = 0, .noX = false, .noY = false},
    {.area = {{11.5f, 0}, {1, 4}}, .x = 0, .y = 0, .noX = true, .noY = false},
};
constexpr engine::Color kColorReset{0.3f, 0.5f, 1, 0.25f};
constexpr int32_t kOrdenReset = -5;

constexpr Vec2 kAviso{-9, 4};
constexpr float kTiempoAviso = 5;
const std::vector<Vec2> kEsferas{{-3, 0}, {-2, 0}, {0, 0}, {4, -3}};

void MuroInterior(engine::World& world) {
  engine::GameObject& o = world.CreateObject("MuroInterior");
  o.tag = etiquetas::kGround;
  o.layer = engine::PhysicsLayers::Index(capas::kGround);
  o.SetPosition(engine::Vec3{kMuroInterior.centro.x, kMuroInterior.centro.y, 0});
  o.Add<engine::BoxCollider2D>()->SetSize(kMuroInterior.tamano);
  // One wall tile per unit, the tiles' edges on whole units.
  const int alto = static_cast<int>(kMuroInterior.tamano.y);
  const float abajo = kMuroInterior.centro.y - kMuroInterior.tamano.y / 2;
  for (int i = 0; i < alto; ++i) {
    engine::GameObject& t = world.CreateObject("wall", &o);
    t.SetPosition(engine::Vec3{kMuroInterior.centro.x, abajo + i + 0.5f, 0});
    Dibujo(t, "wall", kOrdenMuro);
  }
}

void Resets(engine::World& world) {
  for (const Reset& r : kResets) {
    engine::GameObject& zona = ZonaDeReset(world, r.area, r.x, r.y, r.noX, r.noY);
    engine::GameObject& vista = world.CreateObject("VistaReset", &zona);
    vista.SetLocalScale({r.area.size.x, r.area.size.y, 1});
    auto* malla = vista.Add<engine::Mesh>();
    malla->shape = engine::MeshShape::Quad;
    malla->color = kColorReset;
    malla->sortingOrder = kOrdenReset;
  }
}

void BuildSandboxBarriles(engine::World& world) {
  // Entered without the menu, the sandbox stands in for it: the player starts with full health.
  Lienzo l = AbrirEscena(world, {.esElMenu = true, .fondo = kFondo, .conSacudida = true});
  CrearElementosDeProgreso(l, {.monedas = true});
  engine::UiJoystick& stick = CrearHudArmas(l, true);
  CrearSueloDePruebas(world);
  MuroInterior(world);
  Jugador jugador = CrearJugador(world, kJugadorAntes, &stick);
  SeguirAlJugador(world, jugador.objeto);
  ColocarJugador(world, jugador.objeto, kInicios);
  CrearTiendaArmas(world);
  CrearTiendaSkins(world);
  ColocarBarriles(world, kBarriles);
  CrearPackCoins(world, kRecogidas.pack, kRecogidas.monedas, kRecogidas.valor);
  // Loose pickups get names of their own: "Balas" and "Botiquin" are the barrels' children.
  CrearCajaDeBalas(world, kRecogidas.caja).name = "CajaSuelta";
  CrearBotiquin(world, kRecogidas.kit).name = "KitSuelto";
  Resets(world);
  RemovedorTemporal(world, kAviso, kTiempoAviso);
  CrearRangoVisible(world, jugador.objeto, jugador.armas->distance, kEsferas);
}

}  // namespace

void InstalarSandboxBarriles() {
  engine::Library::DefineScene("SandboxBarriles", BuildSandboxBarriles);
}

}  // namespace caza::escenas
