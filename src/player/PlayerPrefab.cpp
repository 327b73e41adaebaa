// The player object: body and skin sprites, the hurt box, the weapons under "WeaponsPadre", the
// two knives and the sounds.
#include "player/PlayerPrefab.h"

#include <string>

#include "comun/Capas.h"
#include "comun/DestelloDeGolpe.h"
#include "comun/Etiquetas.h"
#include "comun/Piezas.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "player/CuchilloScript.h"
#include "player/PlayerController.h"
#include "player/SkinSigueCuerpo.h"
#include "weapons/ArmasAnimaciones.h"
#include "weapons/ArmasTabla.h"
#include "weapons/MarcaObjetivo.h"
#include "weapons/ProjectileTemplates.h"
#include "weapons/WeaponsScript.h"

namespace caza::escenas {
namespace {

using engine::Vec2;

struct Ajustes {
  float speed;            ///< World units per second.
  float range;            ///< Line-of-sight ray.
  float distance;         ///< Detection radius.
  float danoCuchillo;     ///< Per knife contact.
  Vec2 cuerpo;            ///< The player's box collider.
  Vec2 herida;            ///< The hurt box.
  Vec2 cuchillo;          ///< Each knife's trigger.
  float alcanceCuchillo;  ///< Knife offset from the player's centre.
  engine::Vec3 manos;     ///< Where WeaponsPadre sits on the player.
};
constexpr Ajustes kAjustes{5.0f,         12.0f,          7.0f, 15.0f,        {0.6f, 0.9f},
                           {0.5f, 0.8f}, {0.75f, 0.75f}, 0.7f, {0, -0.1f, 0}};

struct Orden {
  int32_t cuerpo, skin, arma, cuchillo, marca;
};
constexpr Orden kOrden{2, 3, 4, 4, 6};

struct Sonidos {
  const char* plantillaCuchillo;
  const char* clipCuchillo;
  const char* clipHerida;
};
constexpr Sonidos kSonidos{"SonidoCuchillo", "knife", "hurt"};

engine::BoxCollider2D& Caja(engine::GameObject& o, Vec2 tamano, bool trigger) {
  auto* c = o.Add<engine::BoxCollider2D>();
  c->SetSize(tamano);
  c->SetTrigger(trigger);
  return *c;
}

engine::GameObject& Cuchillo(engine::World& world, engine::GameObject& jugador, const char* nombre,
                             float lado) {
  engine::GameObject& k = world.CreateObject(nombre, &jugador);
  k.layer = jugador.layer;
  k.SetLocalPosition({lado * kAjustes.alcanceCuchillo, 0, 0});
  Dibujo(k, "knife/swing0", kOrden.cuchillo).flipX = lado < 0;
  k.Add<engine::Animator>()->SetController(ControladorCuchillo());
  Caja(k, kAjustes.cuchillo, true);
  k.Add<CuchilloScript>()->DanoCuchillo = kAjustes.danoCuchillo;
  k.SetActive(false);
  return k;
}

WeaponsScript& Armas(engine::World& world, engine::GameObject& jugador, engine::GameObject& skins) {
  engine::GameObject& padre = world.CreateObject("WeaponsPadre", &jugador);
  padre.SetLocalPosition(kAjustes.manos);
  auto* armas = padre.Add<WeaponsScript>();
  armas->Player = &jugador;
  armas->PlayerSkins = &skins;
  armas->Range = kAjustes.range;
  armas->distance = kAjustes.distance;
  armas->SetLayer(engine::LayerMask::Of({capas::kGround, capas::kEnemy}));
  const auto& plantillas = PlantillasDeProyectiles();
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const ArmaFila& fila = kArmas[i];
    engine::GameObject& arma = world.CreateObject(fila.arma, &padre);
    arma.SetLocalPosition({fila.agarre.x, fila.agarre.y, 0});
    Dibujo(arma, fila.imagen, kOrden.arma);
    engine::GameObject& boca = world.CreateObject(fila.firePoint, &arma);
    boca.SetLocalPosition({0, fila.boca, 0});
    arma.SetActive(false);
    armas->*fila.objeto = &arma;
    armas->*fila.puntoDeDisparo = &boca;
    armas->*fila.proyectil = plantillas[i];
  }
  return *armas;
}

}  // namespace

// Made after the weapons, so it reads the target their frame step holds (MarcaObjetivo).
void MarcaDeObjetivo(engine::World& world) {
  engine::GameObject& marca = world.CreateObject("MarcaObjetivo");
  Dibujo(marca, "lock_on", kOrden.marca).visible = false;
  marca.Add<MarcaObjetivo>();
}

Jugador CrearJugador(engine::World& world, Vec2 posicion, engine::UiJoystick* joystick,
                     bool conArmas) {
  capas::ConfigurarCombate();
  engine::GameObject& jugador = world.CreateObject("Player");
  jugador.tag = etiquetas::kPlayer;
  jugador.layer = engine::PhysicsLayers::Index(capas::kPlayer);
  jugador.SetPosition(posicion);
  engine::Sprite& cuerpo = Dibujo(jugador, "player/idle", kOrden.cuerpo);
  jugador.Add<engine::Animator>()->SetController(ControladorJugador());
  Caja(jugador, kAjustes.cuerpo, false);
  auto* rb = jugador.Add<engine::Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetFixedRotation(true);
  jugador.Add<engine::AudioSource>(kSonidos.clipHerida)->playOnCreate = false;

  engine::GameObject& skins = world.CreateObject("Skins", &jugador);
  Dibujo(skins, "player_skin/idle", kOrden.skin);
  auto* sigue = skins.Add<SkinSigueCuerpo>();
  sigue->Cuerpo = &cuerpo;
  sigue->Arte = "player_skin";

  engine::GameObject& herida = world.CreateObject("HurtPlayer", &jugador);
  herida.tag = etiquetas::kPlayer;
  herida.layer = engine::PhysicsLayers::Index(capas::kHurtPlayer);
  Caja(herida, kAjustes.herida, true);

  WeaponsScript* armas = conArmas ? &Armas(world, jugador, skins) : nullptr;
  auto* destello = jugador.Add<DestelloDeGolpe>();
  destello->Sprites = {&cuerpo, skins.Get<engine::Sprite>()};

  auto* pc = jugador.Add<PlayerController>();
  pc->speed = kAjustes.speed;
  pc->joystick = joystick;
  pc->HurtPlayer = &herida;
  if (armas)
    pc->WeaponsPadre = &armas->Object();
  pc->Skins = &skins;
  pc->Cuchillo1 = &Cuchillo(world, jugador, "Cuchillo1", 1);
  pc->Cuchillo2 = &Cuchillo(world, jugador, "Cuchillo2", -1);
  pc->SonidoCuchillo = PlantillaDeSonido(kSonidos.plantillaCuchillo, kSonidos.clipCuchillo);
  if (armas)
    MarcaDeObjetivo(world);
  return {jugador, *pc, armas};
}

void CrearJugadorDelMenu(engine::World& world) {
  CrearJugador(world, {}, nullptr, false);
}

void SeguirAlJugador(engine::World& world, engine::GameObject& jugador) {
  engine::GameObject* rig = world.FindAny("VirtualCamera");
  if (engine::CameraRig* r = rig ? rig->Get<engine::CameraRig>() : nullptr)
    r->follow = &jugador;
}

}  // namespace caza::escenas
