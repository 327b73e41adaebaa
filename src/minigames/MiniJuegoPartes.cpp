// The mini-games' shared scene pieces: the obstacle templates, the player's body, the tiled
// strips and the spawn points.
#include "minigames/MiniJuegoPartes.h"

#include <cmath>

#include "comun/Capas.h"
#include "comun/Etiquetas.h"
#include "comun/Piezas.h"
#include "minigames/PinchoScript.h"
#include "platform/core/Library.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"

namespace caza::escenas {
namespace {

using engine::Vec2;

struct Orden {
  int32_t obstaculo, jugador, skin;
};
constexpr Orden kOrden{1, 2, 3};

// The obstacles' sound when one touches the player.
struct Sonido {
  const char* plantilla;
  const char* clip;
};
constexpr Sonido kError{"SonidoErrorMiniJuego", "error"};

constexpr Vec2 kCuerpoJugador{0.6f, 0.9f};

}  // namespace

engine::TemplateRef PlantillaDeObstaculo(const Obstaculo& o) {
  if (engine::TemplateRef hecha = engine::Library::FindTemplate(o.nombre))
    return hecha;
  const engine::TemplateRef error = PlantillaDeSonido(kError.plantilla, kError.clip);
  return engine::Library::DefineTemplate(o.nombre, [o, error](engine::GameObject& raiz) {
    raiz.tag = etiquetas::kObstaculo;
    raiz.SetLocalScale({o.escala, o.escala, 1});
    Dibujo(raiz, o.imagen, kOrden.obstaculo);
    auto* caja = raiz.Add<engine::BoxCollider2D>();
    caja->SetSize(o.caja);
    caja->SetOffset(o.centroCaja);
    caja->SetTrigger(true);
    auto* pincho = raiz.Add<PinchoScript>();
    pincho->Velocidad = o.velocidad;
    pincho->Left = true;
    pincho->SonidoError = error;
  });
}

engine::GameObject& JugadorDeMiniJuego(engine::World& world, Vec2 posicion, engine::BodyType tipo,
                                       float gravedad) {
  engine::GameObject& jugador = world.CreateObject("Player");
  jugador.tag = etiquetas::kPlayer;
  jugador.layer = engine::PhysicsLayers::Index(capas::kPlayer);
  jugador.SetPosition(posicion);
  Dibujo(jugador, "player/idle", kOrden.jugador);
  Dibujo(world.CreateObject("Skins", &jugador), "player_skin/idle", kOrden.skin);
  jugador.Add<engine::BoxCollider2D>()->SetSize(kCuerpoJugador);
  auto* rb = jugador.Add<engine::Rigidbody2D>();
  rb->SetType(tipo);
  rb->SetGravityScale(gravedad);
  rb->SetFixedRotation(true);
  return jugador;
}

engine::GameObject& Tramo(engine::World& world, const char* nombre, Baldosas baldosas,
                          Franja franja, bool solido) {
  engine::GameObject& tramo = world.CreateObject(nombre);
  tramo.SetPosition(franja.centro);
  const int ancho = static_cast<int>(std::lround(franja.tamano.x));
  const int alto = static_cast<int>(std::lround(franja.tamano.y));
  // Tiles are centred on half units from the strip's lower-left corner.
  const Vec2 esquina = franja.centro - franja.tamano * 0.5f;
  for (int x = 0; x < ancho; ++x) {
    for (int y = 0; y < alto; ++y) {
      const bool borde = baldosas.borde && y == alto - 1;
      const char* imagen = borde ? baldosas.borde : baldosas.imagen;
      engine::GameObject& baldosa = world.CreateObject(imagen, &tramo);
      baldosa.SetPosition(esquina + Vec2{x + 0.5f, y + 0.5f});
      Dibujo(baldosa, imagen, baldosas.orden);
    }
  }
  if (solido) {
    tramo.tag = etiquetas::kGround;
    tramo.layer = engine::PhysicsLayers::Index(capas::kGround);
    tramo.Add<engine::BoxCollider2D>()->SetSize(franja.tamano);
  }
  return tramo;
}

engine::GameObject& PuntoDeAparicion(engine::World& world, engine::GameObject& padre,
                                     const char* nombre, Vec2 posicion) {
  engine::GameObject& punto = world.CreateObject(nombre, &padre);
  punto.SetPosition(posicion);
  return punto;
}

}  // namespace caza::escenas
