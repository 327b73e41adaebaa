// The projectiles of the five weapons, their muzzle flashes and sounds. Every projectile is a
// kinematic trigger on the "Projectile" layer whose art faces its local -x axis; the templates
// carry an x scale of -1, which the weapon system negates on each copy.
#include "weapons/ProjectileTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "comun/Capas.h"
#include "comun/Piezas.h"
#include "platform/core/Library.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "weapons/ArmasAnimaciones.h"
#include "weapons/ArmasTabla.h"
#include "weapons/EnemyBulletScript.h"
#include "weapons/ExplosionScript.h"

namespace caza::escenas {
namespace {

using engine::AnimatorController;
using engine::Vec2;

struct Explosion {
  const char* plantillaSonido;
  const char* clip;
  Vec2 zonaCohete;   ///< Explosion zone of a rocket.
  Vec2 zonaGranada;  ///< Of a grenade, before its blast scale.
};
constexpr Explosion kExplosion{"SonidoExplosion", "explosion", {3.0f, 3.0f}, {2.0f, 2.0f}};

// The six pellets of a shell, ahead of and beside its centre (flight is along local -x).
constexpr Vec2 kPerdigones[] = {{-0.15f, 0.0f}, {-0.05f, 0.18f}, {-0.05f, -0.18f},
                                {0.1f, 0.3f},   {0.1f, 0.0f},    {0.1f, -0.3f}};

struct Orden {
  int32_t proyectil;
  int32_t fogonazo;
};
constexpr Orden kOrden{5, 6};
constexpr engine::Vec3 kEscalaPlantilla{-1, 1, 1};
constexpr const char* kZona = "ZonaExplosion";

engine::GameObject& Hijo(engine::GameObject& padre, const std::string& nombre) {
  engine::GameObject& o = padre.GetWorld().CreateObject(nombre, &padre);
  o.layer = padre.layer;
  return o;
}

void Perdigones(engine::GameObject& raiz, EnemyBulletScript& bala) {
  for (size_t i = 0; i < std::size(kPerdigones); ++i) {
    engine::GameObject& p = Hijo(raiz, "Perdigon" + std::to_string(i + 1));
    p.SetLocalPosition({kPerdigones[i].x, kPerdigones[i].y, 0});
    Dibujo(p, "pellet/fly", kOrden.proyectil);
    p.Add<engine::Animator>()->SetController(ControladorPerdigon());
    bala.BalasEscopeta.emplace_back(&p);
  }
}

void ZonaDeExplosion(engine::GameObject& raiz, Vec2 tamano) {
  engine::GameObject& zona = Hijo(raiz, kZona);
  // A body of its own keeps the zone apart from whatever its grenade sticks to; without one the
  // physics would count it as part of that object and never report the contact.
  auto* cuerpo = zona.Add<engine::Rigidbody2D>();
  cuerpo->SetType(engine::BodyType::Kinematic);
  cuerpo->SetGravityScale(0);
  auto* caja = zona.Add<engine::BoxCollider2D>();
  caja->SetSize(tamano);
  caja->SetTrigger(true);
  caja->SetEnabled(false);  // the blast clip switches it on
  zona.Add<ExplosionScript>()->Padre = &raiz;
}

void ConstruirProyectil(engine::GameObject& raiz, const DisparoFila& p, const ArmaAjustes& ajustes,
                        const std::shared_ptr<const AnimatorController>& controlador) {
  raiz.layer = engine::PhysicsLayers::Index(capas::kProjectile);
  raiz.SetLocalScale(kEscalaPlantilla);
  if (*p.arte)
    Dibujo(raiz, std::string(p.arte), kOrden.proyectil);
  raiz.Add<engine::Animator>()->SetController(controlador);
  auto* cuerpo = raiz.Add<engine::Rigidbody2D>();
  cuerpo->SetType(engine::BodyType::Kinematic);
  cuerpo->SetGravityScale(0);
  auto* caja = raiz.Add<engine::BoxCollider2D>();
  caja->SetSize(p.caja);
  caja->SetTrigger(true);

  auto* bala = raiz.Add<EnemyBulletScript>();
  bala->Dano = ajustes.dano;
  bala->Speed = ajustes.speed;
  bala->Sonido = PlantillaDeSonido(p.sonido, p.clip);
  bala->tipo = p.tipo;
  if (p.tipo == TipoProyectil::Cohete || p.tipo == TipoProyectil::Granada) {
    bala->SonidoExplosion = PlantillaDeSonido(kExplosion.plantillaSonido, kExplosion.clip);
    ZonaDeExplosion(
        raiz, p.tipo == TipoProyectil::Cohete ? kExplosion.zonaCohete : kExplosion.zonaGranada);
  }
  if (p.tipo == TipoProyectil::Escopeta)
    Perdigones(raiz, *bala);

  engine::GameObject& fogonazo = Hijo(raiz, "EfectoDisapro");
  Dibujo(fogonazo, "muzzle_flash/flash0", kOrden.fogonazo);
  fogonazo.Add<engine::Animator>()->SetController(ControladorFogonazo());
  fogonazo.SetActive(false);
  bala->EfectoDisapro = &fogonazo;
}

}  // namespace

const std::array<engine::TemplateRef, kNumeroDeArmas>& PlantillasDeProyectiles() {
  static const std::array<engine::TemplateRef, kNumeroDeArmas> plantillas = [] {
    std::array<engine::TemplateRef, kNumeroDeArmas> t{};
    for (size_t i = 0; i < kArmas.size(); ++i) {
      const DisparoFila p = kArmas[i].disparo;
      const ArmaAjustes ajustes = kArmas[i].ajustes;
      auto controlador = ControladorProyectil(p.tipo, p.arte, kZona);
      t[i] = engine::Library::DefineTemplate(kArmas[i].plantilla,
                                             [p, ajustes, controlador](engine::GameObject& raiz) {
                                               ConstruirProyectil(raiz, p, ajustes, controlador);
                                             });
    }
    return t;
  }();
  return plantillas;
}

}  // namespace caza::escenas
