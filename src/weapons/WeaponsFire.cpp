// Firing: the aimed and the straight shot, and the fire interval.
#include "comun/Apuntado.h"
#include "comun/AvisoPorEscena.h"
#include "comun/Sacudida.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "weapons/ArmasTabla.h"
#include "weapons/EnemyBulletScript.h"
#include "weapons/WeaponsScript.h"

namespace caza {
namespace {

constexpr engine::Vec2 kDerecha{1, 0};
constexpr engine::Vec2 kIzquierda{-1, 0};
constexpr const char* kQuien = "WeaponsScript";

// The copy's x scale is negated (and z cleared) so the projectile art faces its flight.
void InvertirEscala(engine::GameObject& copia) {
  const engine::Vec3 s = copia.LocalScale();
  copia.SetLocalScale({-s.x, s.y, 0});
}

}  // namespace

void WeaponsScript::shoot() {
  if (NuermoArmaActivo == kArmaDeRafaga)
    EsRafaga = true;
  if (engine::GameObject* objetivo = TargetTransform.Get();
      objetivo && !countdown && !SinMunicionArmaActual) {
    if (engine::GameObject* copia = Disparar()) {
      if (auto* b = copia->Get<EnemyBulletScript>())
        b->Enemy = objetivo;
      InvertirEscala(*copia);
      PedirSacudida(kQuien);
      RestarMunicion();
      countdown = true;
      TiempoParaVolverADisparar();
    }
  }
  if (!TargetTransform)
    DisparoRecto();
}

// With no target the weapon is laid horizontal along the facing, then fires along it.
void WeaponsScript::DisparoRecto() {
  engine::GameObject* arma = Arma.Get();
  engine::Sprite* s = SpriteDe(Arma);
  if (arma && s && !s->flipX) {
    if (!s->flipY) {
      arma->SetRotation(RotacionHacia(kDerecha));
    } else {
      arma->SetRotation(RotacionHacia(kIzquierda));
      s->flipY = false;
      s->flipX = true;
    }
  }
  if (countdown || SinMunicionArmaActual || !arma)
    return;
  engine::GameObject* copia = Disparar();
  if (!copia)
    return;
  if (auto* b = copia->Get<EnemyBulletScript>()) {
    b->SinObtetivo = true;
    if (s && !s->flipY) {
      b->direction = s->flipX ? kIzquierda : kDerecha;
      InvertirEscala(*copia);
    }
  }
  PedirSacudida(kQuien);
  RestarMunicion();
  countdown = true;
  TiempoParaVolverADisparar();
}

// A copy of the projectile at the fire point, unturned; null before any weapon is in hand.
engine::GameObject* WeaponsScript::Disparar() {
  engine::GameObject* punto = FirePoint.Get();
  if (!bullet || !punto) {
    AvisoPorEscena(
        "WeaponsScript: no projectile template or fire point in hand (no weapon selected yet?); no "
        "shot");
    return nullptr;
  }
  return GetWorld().Instantiate(bullet, punto->Position(), 0);
}

engine::Routine WeaponsScript::TiempoParaVolverADisparar() {
  co_await engine::Wait(TiempoParaDispara);
  countdown = false;
}

}  // namespace caza
