// The three mini-games a level leads to after three hacked computers: jump the spikes, flip
// between two floors, steer through a corridor. Each is won at 30 counted obstacles and lost at
// the first one that touches the player; its panels lead on to a new level or the menu.
#include "comun/Acciones.h"
#include "comun/Capas.h"
#include "comun/Piezas.h"
#include "minigames/PlayerMiniJuego.h"
#include "minigames/PlayerMiniJuego2.h"
#include "minigames/PlayerMiniJuego3.h"
#include "minigames/Spawner2Script.h"
#include "minigames/SpawnerScript.h"
#include "minigames/SueloMiniJuego2Script.h"
#include "platform/core/InputMap.h"
#include "platform/core/Library.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiJoystick.h"
#include "scenes/Instalar.h"
#include "scenes/MiniJuegoPaneles.h"

namespace caza::escenas {
namespace {

using engine::BodyType;
using engine::UiAnchor;
using engine::Vec2;

// The world is 12 units high on screen, centred on the origin; spawn points lie beyond the right
// edge of the widest phone, and the counting trigger spans the screen's height on the left.
constexpr Franja kContador{{-9.5f, 0}, {0.5f, 12}};

struct Salto {
  Franja suelo;
  Vec2 jugador;
  float gravedad;
  float fuerza;  ///< JumpForce.
  Vec2 punto;
  Obstaculo pincho;
};
constexpr Salto kSalto{
    .suelo = {{0, -4.5f}, {30, 3}},
    .jugador = {-6, -2.55f},
    .gravedad = 3,
    .fuerza = 12,
    .punto = {14, -2.5f},
    .pincho = {.nombre = "Pincho",
               .imagen = "spike",
               .velocidad = 6,
               .escala = 1,
               .caja = {0.6f, 0.6f},
               .centroCaja = {0, -0.2f}},
};

// The floor triggers reach a little past the drawn floors, so the player, which stops where its
// contact begins, stops on them rather than in them.
struct Volteo {
  Franja piso, techo;
  Franja sueloAbajo, sueloArriba;
  Vec2 jugador;
  float velocidad;  ///< The player's Velocidad before the first press.
  Vec2 punto, punto2;
  Obstaculo sierra;
};
constexpr Volteo kVolteo{
    .piso = {{0, -4.5f}, {30, 3}},
    .techo = {{0, 4.5f}, {30, 3}},
    .sueloAbajo = {{0, -4.35f}, {60, 3}},
    .sueloArriba = {{0, 4.35f}, {60, 3}},
    .jugador = {-6, -2.55f},
    .velocidad = 8,
    .punto = {14, -2.5f},
    .punto2 = {14, 2.5f},
    .sierra = {.nombre = "Sierra",
               .imagen = "saw",
               .velocidad = 6,
               .escala = 1,
               .caja = {0.75f, 0.75f},
               .centroCaja = {}},
};

// A corridor two lanes high: each lane's saw covers its half, so the player must change lanes.
struct Pasillo {
  Franja fondo, muroArriba, muroAbajo, muroIzquierda, muroDerecha;
  Vec2 jugador;
  float speed;
  Vec2 punto, punto2;
  Obstaculo sierra;
};
constexpr Pasillo kPasillo{
    .fondo = {{-0.5f, 0}, {19, 4}},
    .muroArriba = {{0, 3}, {30, 2}},
    .muroAbajo = {{0, -3}, {30, 2}},
    .muroIzquierda = {{-11, 0}, {2, 4}},
    .muroDerecha = {{10, 0}, {2, 4}},
    .jugador = {-6, 1},
    .speed = 5,
    .punto = {14, -1},
    .punto2 = {14, 1},
    .sierra = {.nombre = "SierraGrande",
               .imagen = "saw",
               .velocidad = 5,
               .escala = 1.8f,
               .caja = {0.8f, 0.8f},
               .centroCaja = {}},
};

// The tiles: earth under a grass edge, bricks, and bricks drawn over the saws so that they come
// out of the wall.
constexpr Baldosas kTierra{.imagen = "earth", .borde = "ground"};
constexpr Baldosas kMuro{.imagen = "wall"};
constexpr Baldosas kMuroDelante{.imagen = "wall", .orden = 5};

// The controls keep off the obstacles' lanes: the button on the strip of ground under the
// floor (the jump's and the flip's), the joystick under the corridor's lower wall. The view's
// scale follows the art's whole pixels, so those strips are narrowest on a phone 412 high: 162
// reference pixels under the floor, 288 under the wall.
struct Disposicion {
  Sitio boton;
  Sitio joystick;
};
constexpr Disposicion kSitios{
    {UiAnchor::BottomRight, {-48, -8}, {192, 144}},
    {UiAnchor::BottomLeft, {48, -24}, {240, 240}},
};

struct Textos {
  const char* salto;
  const char* volteo;
  const char* pasillo;
};
constexpr Textos kTextos{"Toca el botón para saltar los pinchos",
                         "Toca el botón para cambiar de piso",
                         "Mueve el joystick para esquivar las sierras"};

struct Sonido {
  const char* plantilla;
  const char* clip;
};
constexpr Sonido kImpulso{"SonidoImpulsoSalto", "jump_push"};
constexpr Sonido kVolteoSonido{"SonidoVolteo", "flip"};

// The mini-games' one button acts when it is pressed, not on release: a jump cannot wait.
constexpr const char* kBotonSalto = "BotonSaltar";
constexpr const char* kBotonVolteo = "BotonCambiar";

void BotonDeAccion(MiniJuego& m, const char* nombre, engine::GameObject& jugador, const char* clase,
                   const char* operacion) {
  BotonBasico(m.lienzo.world, m.lienzo.objeto, nombre, kSitios.boton, "button_jump")
      .OnPress({&jugador, clase, operacion});
}

engine::GameObject& Spawner(engine::World& world) {
  return world.CreateObject("Spawner");
}

void Suelo(engine::World& world, const char* nombre, Franja franja) {
  engine::GameObject& suelo = world.CreateObject(nombre);
  suelo.SetPosition(franja.centro);
  auto* caja = suelo.Add<engine::BoxCollider2D>();
  caja->SetSize(franja.tamano);
  caja->SetTrigger(true);
  suelo.Add<SueloMiniJuego2Script>();
}

void BuildSalto(engine::World& world) {
  MiniJuego m = AbrirMiniJuego(world, kTextos.salto, kContador);
  Tramo(world, "Suelo", kTierra, kSalto.suelo, true);
  engine::GameObject& jugador =
      JugadorDeMiniJuego(world, kSalto.jugador, BodyType::Dynamic, kSalto.gravedad);
  auto* p = jugador.Add<PlayerMiniJuego>();
  p->GroundLayer = engine::LayerMask::Of({capas::kGround});
  p->JumpForce = kSalto.fuerza;
  p->JumpSound = PlantillaDeSonido(kImpulso.plantilla, kImpulso.clip);

  engine::GameObject& spawner = Spawner(world);
  auto* s = spawner.Add<SpawnerScript>();
  s->Obstaculo = PlantillaDeObstaculo(kSalto.pincho);
  s->PuntoSpaw = &PuntoDeAparicion(world, spawner, "PuntoSpaw", kSalto.punto);

  BotonDeAccion(m, kBotonSalto, jugador, "PlayerMiniJuego", "Saltar");
  TerminarMiniJuego(m);
}

void BuildVolteo(engine::World& world) {
  MiniJuego m = AbrirMiniJuego(world, kTextos.volteo, kContador);
  Tramo(world, "Piso", kTierra, kVolteo.piso, false);
  Tramo(world, "Techo", kMuro, kVolteo.techo, false);
  Suelo(world, "SueloAbajo", kVolteo.sueloAbajo);
  Suelo(world, "SueloArriba", kVolteo.sueloArriba);
  engine::GameObject& jugador = JugadorDeMiniJuego(world, kVolteo.jugador, BodyType::Kinematic, 0);
  auto* p = jugador.Add<PlayerMiniJuego2>();
  p->Velocidad = kVolteo.velocidad;
  p->ArribaAbajo = true;
  p->Quieto = true;
  p->SonidoSalto = PlantillaDeSonido(kVolteoSonido.plantilla, kVolteoSonido.clip);

  engine::GameObject& spawner = Spawner(world);
  auto* s = spawner.Add<Spawner2Script>();
  s->Obstaculo = PlantillaDeObstaculo(kVolteo.sierra);
  s->PuntoSpaw = &PuntoDeAparicion(world, spawner, "PuntoSpaw", kVolteo.punto);
  s->PuntoSpaw2 = &PuntoDeAparicion(world, spawner, "PuntoSpaw2", kVolteo.punto2);

  BotonDeAccion(m, kBotonVolteo, jugador, "PlayerMiniJuego2", "CambiarSalto");
  TerminarMiniJuego(m);
}

void BuildPasillo(engine::World& world) {
  MiniJuego m = AbrirMiniJuego(world, kTextos.pasillo, kContador);
  Tramo(world, "Fondo", {"floor"}, kPasillo.fondo, false);
  Tramo(world, "MuroArriba", kMuro, kPasillo.muroArriba, true);
  Tramo(world, "MuroAbajo", kMuro, kPasillo.muroAbajo, true);
  Tramo(world, "MuroIzquierda", kMuro, kPasillo.muroIzquierda, true);
  Tramo(world, "MuroDerecha", kMuroDelante, kPasillo.muroDerecha, true);

  auto* stick = world.CreateObject("Joystick", &m.lienzo.objeto).Add<engine::UiJoystick>();
  stick->Place(kSitios.joystick.ancla, kSitios.joystick.desplazamiento, kSitios.joystick.tamano);
  stick->image = "joystick_base";
  stick->thumbImage = "joystick_thumb";

  engine::GameObject& jugador = JugadorDeMiniJuego(world, kPasillo.jugador, BodyType::Dynamic, 0);
  auto* p = jugador.Add<PlayerMiniJuego3>();
  p->speed = kPasillo.speed;
  p->joystick = stick;

  engine::GameObject& spawner = Spawner(world);
  auto* s = spawner.Add<Spawner2Script>();
  s->Obstaculo = PlantillaDeObstaculo(kPasillo.sierra);
  s->PuntoSpaw = &PuntoDeAparicion(world, spawner, "PuntoSpaw", kPasillo.punto);
  s->PuntoSpaw2 = &PuntoDeAparicion(world, spawner, "PuntoSpaw2", kPasillo.punto2);
  TerminarMiniJuego(m);
}

struct Escena {
  const char* nombre;
  void (*construir)(engine::World&);
};
constexpr Escena kEscenas[] = {
    {"MiniJuego1", BuildSalto},
    {"MiniJuego2", BuildVolteo},
    {"MiniJuego3", BuildPasillo},
};

}  // namespace

void InstalarEscenasDeMiniJuegos() {
  for (const Escena& e : kEscenas)
    engine::Library::DefineScene(e.nombre, e.construir);
  // Space, J and the pad's A, which fire in the levels, press the mini-games' button.
  engine::InputMap::BindHeld(acciones::kFire, {kBotonSalto, kBotonVolteo});
}

}  // namespace caza::escenas
