// The barrel template and the pickups: art, colliders and components. Pickups sit on the layer
// that meets only the player's own body collider; the barrel is an "Enemy" the shots can hit.
#include <memory>
#include <string>

#include "comun/Capas.h"
#include "comun/Etiquetas.h"
#include "comun/Piezas.h"
#include "enemies/props/BalasScript.h"
#include "enemies/props/BarrilScript.h"
#include "enemies/props/BotiquinScript.h"
#include "enemies/props/CoinsScript.h"
#include "enemies/props/PropsNivel.h"
#include "platform/core/Library.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Mesh.h"
#include "player/PlayerPrefab.h"

namespace caza::escenas {
namespace {

using engine::Vec2;

struct FormaBarril {
  Vec2 golpe;        ///< The box trigger shots and blasts meet.
  Vec2 base;         ///< The solid capsule the player bumps into.
  Vec2 desfaseBase;  ///< Where the capsule sits on the barrel.
  float brillo;      ///< Diameter of the glow under a whole barrel.
  engine::Color colorBrillo;
};
// The capsule stays low and narrow, below the line a shot from the barrel's own height flies
// along, so a plain shot meets the box alone (a blast meets both: two hits, one drop).
constexpr FormaBarril kFormaBarril{.golpe = {0.75f, 1.0f},
                                   .base = {0.5f, 0.24f},
                                   .desfaseBase = {0, -0.38f},
                                   .brillo = 1.1f,
                                   .colorBrillo = {1.0f, 0.55f, 0.1f, 0.35f}};

struct Recogida {
  const char* nombre;
  const char* imagen;
  Vec2 caja;  ///< Trigger, world units.
};
constexpr Recogida kCaja{"Balas", "ammo_box", {0.8f, 0.6f}};
constexpr Recogida kKit{"Botiquin", "medkit", {0.8f, 0.75f}};
constexpr Recogida kMoneda{"Moneda", "coin/spin0", {0.5f, 0.5f}};

struct ValoresDeRecogida {
  int32_t curaDelKit;  ///< CantidadParaRecuperar.
  float masaMoneda;    ///< Kilograms; the burst impulses act on it.
};
constexpr ValoresDeRecogida kValores{5, 1.0f};

struct SonidosProps {
  const char* plantillaBarril;
  const char* clipBarril;
  const char* plantillaMoneda;
  const char* clipMoneda;
  const char* plantillaRecogida;
  const char* clipRecogida;
};
constexpr SonidosProps kSonidos{.plantillaBarril = "SoundExploBarril",
                                .clipBarril = "explosion",
                                .plantillaMoneda = "CoinSound",
                                .clipMoneda = "coin",
                                .plantillaRecogida = "SonidoTomarObjeto",
                                .clipRecogida = "pickup"};

struct Orden {
  int32_t brillo, recogida, barril, explosion;
};
constexpr Orden kOrden{0, 1, 1, 6};

struct Fotogramas {
  float luz;        ///< Each half of the barrel's warning blink.
  float moneda;     ///< Each frame of a coin's spin.
  float explosion;  ///< Each frame of the blast.
  float oculto;     ///< The transparent frame that ends the blast.
};
constexpr Fotogramas kFotogramas{0.4f, 0.1f, 0.07f, 0.1f};
constexpr int kFotogramasExplosion = 5;
constexpr int kFotogramasMoneda = 4;

int CapaSoloJugador() {
  return capas::SoloJugador();
}

std::shared_ptr<const engine::AnimatorController> ControladorBarril() {
  static const auto c = [] {
    auto b = std::make_shared<engine::AnimatorController>();
    b->Clip({"Idle", {{"barrel/idle0", kFotogramas.luz}, {"barrel/idle1", kFotogramas.luz}}});
    return b;
  }();
  return c;
}

std::shared_ptr<const engine::AnimatorController> ControladorExplosion() {
  static const auto c = [] {
    auto e = std::make_shared<engine::AnimatorController>();
    std::vector<engine::AnimFrame> frames;
    for (int i = 0; i < kFotogramasExplosion; ++i)
      frames.push_back({"explosion/boom" + std::to_string(i), kFotogramas.explosion});
    frames.push_back({"", kFotogramas.oculto, engine::Color{1, 1, 1, 0}});
    e->Clip({"Explota", frames, false});
    return e;
  }();
  return c;
}

std::shared_ptr<const engine::AnimatorController> ControladorMoneda() {
  static const auto c = [] {
    auto m = std::make_shared<engine::AnimatorController>();
    std::vector<engine::AnimFrame> frames;
    for (int i = 0; i < kFotogramasMoneda; ++i)
      frames.push_back({"coin/spin" + std::to_string(i), kFotogramas.moneda});
    m->Clip({"Gira", frames});
    return m;
  }();
  return c;
}

engine::GameObject& Recogible(engine::World& world, const Recogida& r, Vec2 pos,
                              engine::GameObject* padre) {
  engine::GameObject& o = world.CreateObject(r.nombre, padre);
  o.layer = CapaSoloJugador();
  o.SetPosition(engine::Vec3{pos.x, pos.y, 0});
  Dibujo(o, r.imagen, kOrden.recogida);
  auto* caja = o.Add<engine::BoxCollider2D>();
  caja->SetSize(r.caja);
  caja->SetTrigger(true);
  return o;
}

void ConstruirBarril(engine::GameObject& raiz) {
  engine::World& world = raiz.GetWorld();
  raiz.tag = etiquetas::kEnemy;
  raiz.layer = engine::PhysicsLayers::Index(capas::kEnemy);
  Dibujo(raiz, "barrel/idle0", kOrden.barril);
  raiz.Add<engine::Animator>()->SetController(ControladorBarril());
  auto* golpe = raiz.Add<engine::BoxCollider2D>();
  golpe->SetSize(kFormaBarril.golpe);
  golpe->SetTrigger(true);
  auto* base = raiz.Add<engine::CapsuleCollider2D>();
  base->SetSize(kFormaBarril.base);
  base->SetDirection(engine::CapsuleCollider2D::Direction::Horizontal);
  base->SetOffset(kFormaBarril.desfaseBase);

  engine::GameObject& efecto = world.CreateObject("Efecto", &raiz);
  auto* brillo = efecto.Add<engine::Mesh>();
  brillo->size = kFormaBarril.brillo;
  brillo->color = kFormaBarril.colorBrillo;
  brillo->sortingOrder = kOrden.brillo;

  engine::GameObject& explosion = world.CreateObject("Explosion", &raiz);
  Dibujo(explosion, "explosion/boom0", kOrden.explosion);
  explosion.Add<engine::Animator>()->SetController(ControladorExplosion());
  explosion.SetActive(false);

  const Vec2 aqui = raiz.Position().XY();
  engine::GameObject& kit = CrearBotiquin(world, aqui, &raiz);
  kit.SetActive(false);
  engine::GameObject& caja = CrearCajaDeBalas(world, aqui, &raiz);
  caja.SetActive(false);

  auto* barril = raiz.Add<BarrilScript>();
  barril->Efecto = &efecto;
  barril->Explosion = &explosion;
  barril->Botiquin = &kit;
  barril->Balas = &caja;
  barril->SoundExploBarril = PlantillaDeSonido(kSonidos.plantillaBarril, kSonidos.clipBarril);
}

}  // namespace

engine::TemplateRef PlantillaBarril() {
  static const engine::TemplateRef t = engine::Library::DefineTemplate("Barril", ConstruirBarril);
  return t;
}

engine::GameObject& CrearCajaDeBalas(engine::World& world, Vec2 pos, engine::GameObject* padre) {
  engine::GameObject& o = Recogible(world, kCaja, pos, padre);
  o.Add<BalasScript>()->SonidoTomarObjeto =
      PlantillaDeSonido(kSonidos.plantillaRecogida, kSonidos.clipRecogida);
  return o;
}

engine::GameObject& CrearBotiquin(engine::World& world, Vec2 pos, engine::GameObject* padre) {
  engine::GameObject& o = Recogible(world, kKit, pos, padre);
  auto* kit = o.Add<BotiquinScript>();
  kit->CantidadParaRecuperar = kValores.curaDelKit;
  kit->SonidoTomarObjeto = PlantillaDeSonido(kSonidos.plantillaRecogida, kSonidos.clipRecogida);
  return o;
}

engine::GameObject& CrearPackCoins(engine::World& world, Vec2 pos, int monedas, int32_t cantidad,
                                   engine::GameObject* padre, bool activo) {
  engine::GameObject& pack = world.CreateObject("PackCoins", padre);
  pack.SetPosition(engine::Vec3{pos.x, pos.y, 0});
  if (!activo)
    pack.SetActive(false);
  const engine::TemplateRef sonido =
      PlantillaDeSonido(kSonidos.plantillaMoneda, kSonidos.clipMoneda);
  for (int i = 0; i < monedas; ++i) {
    engine::GameObject& m = Recogible(world, kMoneda, pos, &pack);
    m.Get<engine::Sprite>()->sortingOrder = kOrden.recogida;
    m.Add<engine::Animator>()->SetController(ControladorMoneda());
    auto* cuerpo = m.Add<engine::Rigidbody2D>();
    cuerpo->SetMass(kValores.masaMoneda);
    cuerpo->SetFixedRotation(true);
    auto* moneda = m.Add<CoinsScript>();
    moneda->Cantidad = cantidad;
    moneda->CoinSound = sonido;
  }
  return pack;
}

}  // namespace caza::escenas
