#include "enemies/props/BarrilScript.h"

#include "comun/Mensajes.h"
#include "enemies/props/BarrilTabla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace caza {
namespace {

// Activates `o` and detaches it where it stands.
void Soltar(engine::GameObject* o) {
  if (!o)
    return;
  o->SetActive(true);
  o->SetParent(nullptr);
}

}  // namespace

void BarrilScript::Describe(engine::ClassBuilder<BarrilScript>& c) {
  c.Field("Efecto", &BarrilScript::Efecto)
      .Field("Explosion", &BarrilScript::Explosion)
      .Field("Botiquin", &BarrilScript::Botiquin)
      .Field("Balas", &BarrilScript::Balas)
      .Field("SoundExploBarril", &BarrilScript::SoundExploBarril)
      .Field("Destruido", &BarrilScript::Destruido)
      .Message(mensajes::kDanoEnemy, &BarrilScript::DanoEnemy)
      .Operation("DefinirObjetoRandom", &BarrilScript::DefinirObjetoRandom);
}

void BarrilScript::OnCreate() {
  sprite_ = Object().Get<engine::Sprite>();
  boxCollider_ = Object().Get<engine::BoxCollider2D>();
  capsuleCollider_ = Object().Get<engine::CapsuleCollider2D>();
  animator_ = Object().Get<engine::Animator>();
}

void BarrilScript::DanoEnemy(float ValorDano) {
  (void)ValorDano;
  GetWorld().Instantiate(SoundExploBarril);
  if (engine::Sprite* s = sprite_.Get())
    s->visible = false;
  if (engine::BoxCollider2D* b = boxCollider_.Get())
    b->SetEnabled(false);
  if (engine::CapsuleCollider2D* c = capsuleCollider_.Get())
    c->SetEnabled(false);
  if (engine::Animator* a = animator_.Get())
    a->SetEnabled(false);
  if (engine::GameObject* e = Efecto.Get())
    e->SetActive(false);
  Soltar(Explosion.Get());
  TiempoApareceObjeto();
}

engine::Routine BarrilScript::TiempoApareceObjeto() {
  co_await engine::Wait(kBarriles.caida);
  DefinirObjetoRandom();
}

void BarrilScript::DefinirObjetoRandom() {
  const int r = engine::Random::Range(kBarriles.sorteoDesde, kBarriles.sorteoHasta + 1);
  engine::GameObject* candidato = r <= kBarriles.ultimoBotiquin ? Botiquin.Get() : Balas.Get();
  if (!Destruido) {
    Soltar(candidato);
    Destruido = true;
  }
  if (engine::GameObject* e = Explosion.Get())
    e->Remove(kBarriles.explosion);
  Object().Remove(kBarriles.barril);
}

}  // namespace caza
