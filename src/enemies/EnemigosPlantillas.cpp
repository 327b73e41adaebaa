// The templates built from the enemy kinds' rows (EnemigosTabla.h): the body with its sprite,
// clips, box collider, rigid body and path agent; the contact trigger "HurtPlayer"; the coin
// pack "PackCoins" of the pickups; the death and hurt sounds.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "comun/Capas.h"
#include "comun/DestelloDeGolpe.h"
#include "comun/Etiquetas.h"
#include "comun/Piezas.h"
#include "enemies/EnemigosInternos.h"
#include "enemies/EnemigosTabla.h"
#include "enemies/EnemyController.h"
#include "enemies/HurtPlayer.h"
#include "enemies/props/PropsNivel.h"
#include "platform/core/Library.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"

namespace caza::escenas {
namespace {

using engine::Color;
using engine::Vec2;

struct Cuerpo {
  Vec2 caja;       ///< The box bullets, blasts and the knife touch.
  float esquina;   ///< How far the box's corners are cut off, so it slides round wall corners.
  Vec2 contacto;   ///< The contact trigger: past the box, so it reaches the player's hurt box.
  float radio;     ///< The agent's clearance from walls.
  int32_t orden;   ///< Sprite order.
  Color destello;  ///< Tint of the hurt clip.
};
constexpr Cuerpo kCuerpo{.caja = {0.7f, 0.85f},
                         .esquina = 0.25f,
                         .contacto = {1.1f, 1.15f},
                         .radio = 0.45f,
                         .orden = 1,
                         .destello = {1, 0.3f, 0.3f, 1}};

struct Clips {
  float paso;    ///< Seconds per walking frame.
  float herida;  ///< Seconds the hurt flash shows.
  float muerte;  ///< Seconds per death frame.
};
constexpr Clips kClips{0.12f, 0.15f, 0.12f};

std::shared_ptr<const engine::AnimatorController> ControladorEnemigo(Color tinte) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->Bool("Walk").Trigger("Hurt").Trigger("Death");
  c->Clip({"Quieto", {{"enemy/idle", kClips.paso, tinte}}});
  std::vector<engine::AnimFrame> pasos;
  for (int i = 0; i < 4; ++i)
    pasos.push_back({"enemy/walk" + std::to_string(i), kClips.paso, tinte});
  c->Clip({"Camina", pasos});
  c->Clip({"Herido", {{"enemy/hurt", kClips.herida, kCuerpo.destello}}, false});
  c->Clip({"Muere",
           {{"enemy/death0", kClips.muerte, tinte},
            {"enemy/death1", kClips.muerte, tinte},
            {"enemy/death2", kClips.muerte, tinte}},
           false});
  // A second death replays its clip; every hit restarts the flash.
  c->Transition({"", "Muere", {{"Death"}}, false, true});
  c->Transition({"", "Herido", {{"Hurt"}}, false, true});
  c->Transition({"Herido", "Camina", {{"Walk"}}, true});
  c->Transition({"Herido", "Quieto", {{"Walk", false}}, true});
  c->Transition({"Quieto", "Camina", {{"Walk"}}});
  return c;
}

void Contacto(engine::GameObject& enemigo) {
  engine::GameObject& o = enemigo.GetWorld().CreateObject("HurtPlayer", &enemigo);
  o.layer = engine::PhysicsLayers::Index(capas::kContactoEnemigo);
  auto* caja = o.Add<engine::BoxCollider2D>();
  caja->SetSize(kCuerpo.contacto);
  caja->SetTrigger(true);
  o.Add<HurtPlayer>()->Enemy = &enemigo;
}

void ConstruirEnemigo(engine::GameObject& e, const EnemigoFila& t) {
  e.tag = etiquetas::kEnemy;
  e.layer = engine::PhysicsLayers::Index(capas::kEnemy);
  Dibujo(e, "enemy/idle", kCuerpo.orden).color = t.tinte;
  e.Add<engine::Animator>()->SetController(ControladorEnemigo(t.tinte));
  auto* caja = e.Add<engine::BoxCollider2D>();
  caja->SetSize(kCuerpo.caja);
  caja->SetCornerCut(kCuerpo.esquina);
  caja->SetMaterial(0, 0);  // slides along walls and other enemies instead of sticking
  auto* rb = e.Add<engine::Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetFixedRotation(true);
  rb->SetMass(t.ajustes.masa);
  auto* agente = e.Add<engine::PathAgent>();
  agente->maxSpeed = t.ajustes.velocidad;
  agente->radius = kCuerpo.radio;
  Contacto(e);
  // Inactive until the enemy dies, so its coins burst out only then.
  engine::GameObject& pack =
      CrearPackCoins(e.GetWorld(), {}, t.ajustes.monedas, t.ajustes.valor, &e, false);

  auto* ec = e.Add<EnemyController>();
  ec->Salud = t.ajustes.salud;
  ec->DanoParaPlayer = t.ajustes.dano;
  ec->VelocidadAlDano = t.ajustes.velocidadAlDano;
  ec->PuedeCaminar = true;
  ec->HurtPlayer = e.FindChild("HurtPlayer");
  ec->PackCoins = &pack;
  e.Add<DestelloDeGolpe>();  // the hit's flash; the hurt sound is the controller's own
  const std::string base = t.plantilla;
  ec->DeathSound = PlantillaDeSonido((base + "Muerte").c_str(), t.sonidoMuerte);
  for (size_t i = 0; i < t.sonidosHerida.size(); ++i) {
    ec->HurtSound.push_back(
        PlantillaDeSonido((base + "Herida" + std::to_string(i)).c_str(), t.sonidosHerida[i]));
  }
}

}  // namespace

engine::TemplateRef PlantillaDeEnemigo(TipoEnemigo tipo) {
  const EnemigoFila& t = FilaDeEnemigo(tipo);
  if (engine::TemplateRef hecha = engine::Library::FindTemplate(t.plantilla))
    return hecha;
  return engine::Library::DefineTemplate(t.plantilla,
                                         [&t](engine::GameObject& e) { ConstruirEnemigo(e, t); });
}

}  // namespace caza::escenas
