#include "weapons/WeaponsScript.h"

#include "comun/Apuntado.h"
#include "comun/AvisoPorEscena.h"
#include "comun/Etiquetas.h"
#include "comun/Pantalla.h"
#include "comun/SumaSegura.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Sprite.h"
#include "weapons/ArmasTabla.h"
#include "weapons/Portador.h"

namespace caza {
namespace {

constexpr double kPeriodoSoltarObjetivo = 0.5;  // seconds between target drops
constexpr float kRotacionLista = -90.0f;        // degrees: the weapon along the player's x axis
constexpr float kAnguloEspejo = 180.0f;         // weapon angles up to this mirror the player
constexpr const char* kQuien = "WeaponsScript";

}  // namespace

void WeaponsScript::OnCreate() {
  weaponsScript = this;
}

void WeaponsScript::OnFirstFrame() {
  EliminarENemyTransform();
}

void WeaponsScript::OnFrame() {
  // A burst fires before the scan, so it uses the target and weapon angle left from earlier, not
  // the ones found below.
  if (EsRafaga)
    shoot();
  FindObjectsInside();
  Apuntar();
}

void WeaponsScript::FindObjectsInside() {
  // Nothing to measure from before the first selection.
  engine::GameObject* arma = ArmaTransform.Get();
  if (!arma)
    return;
  const engine::Vec3 desde = arma->Position();
  for (const engine::ObjectHandle& enemigo : Enemigos) {
    if (!enemigo)
      continue;  // gone from the scene
    // Distances are not compared with each other, so the last enemy in list order within reach
    // wins: with a distance of 10 and enemies at 3 and then 8, the one at 8 is taken. If none is
    // in reach, the target already held stays.
    if ((enemigo->Position() - desde).Length() < distance)
      TargetTransform = enemigo;
  }
}

// After the scan: facing toward the target, line of sight, turning the weapon toward it.
void WeaponsScript::Apuntar() {
  engine::Sprite* armaSprite = SpriteDe(Arma);
  if (engine::GameObject* objetivo = TargetTransform.Get()) {
    TargetLocalizado = true;
    Direction = objetivo->Position().XY() - Object().Position().XY();
    if (armaSprite)
      armaSprite->flipY = false;
    if (engine::GameObject* arma = Arma.Get()) {
      const bool espejo = Grados360(arma->Rotation()) <= kAnguloEspejo;
      for (engine::Sprite* s : {SpriteDe(Player), SpriteDe(PlayerSkins), armaSprite}) {
        if (s)
          s->flipX = espejo;
      }
    }
  } else {
    TargetLocalizado = false;
    Detected = false;
  }

  auto hit = GetWorld().GetService<engine::Physics>().Raycast(Object().Position().XY(), Direction,
                                                              Range, Layer);
  if (hit && hit->object) {
    if (hit->object->tag == etiquetas::kEnemy) {
      Detected = true;
    } else if (Detected) {
      Detected = false;
      TargetTransform.Reset();
    }
  }

  if (Detected) {
    if (engine::GameObject* arma = Arma.Get())
      arma->SetRotation(RotacionHacia(Direction));
  }
}

void WeaponsScript::CambiarArma(int32_t ArmaNumero) {
  NuermoArmaActivo = ArmaNumero;
  DesactivarArmas();
  if (const ArmaFila* fila = FilaDeArma(ArmaNumero)) {
    engine::GameObject* objeto = (this->*fila->objeto).Get();
    if (objeto)
      objeto->SetActive(true);
    Arma = objeto;
    ArmaTransform = objeto;
    FirePoint = this->*fila->puntoDeDisparo;
    bullet = this->*fila->proyectil;
    SinMunicionArmaActual = false;
    TiempoParaDispara = fila->ajustes.intervalo;
    ComprobarMunicionDeArmas();
    MostrarMunicion(*fila);
  }
  if (!TargetTransform) {
    // The facing is the player's, reached through what the weapons ask of their carrier.
    if (Portador* portador = PortadorActual(kQuien))
      portador->Flip();
  }
}

void WeaponsScript::DesactivarArmas() {
  for (const ArmaFila& f : kArmas) {
    if (engine::GameObject* o = (this->*f.objeto).Get())
      o->SetActive(false);
  }
}

engine::Routine WeaponsScript::EliminarENemyTransform() {
  // For as long as the weapons live: one routine that loops, not one that starts itself anew.
  while (true) {
    co_await engine::Wait(kPeriodoSoltarObjetivo);
    TargetTransform.Reset();
  }
}

void WeaponsScript::loop() {
  EliminarENemyTransform();
}

void WeaponsScript::RotationLista() {
  if (engine::GameObject* arma = Arma.Get())
    arma->SetLocalRotation(kRotacionLista);
}

const ArmaFila* WeaponsScript::FilaActiva() const {
  return FilaDeArma(NuermoArmaActivo);
}

void WeaponsScript::MostrarMunicion(const ArmaFila& fila) const {
  MostrarEnPantalla(TextoDePantalla::Municion, *fila.municion, kQuien);
}

void WeaponsScript::RestarMunicion() {
  const ArmaFila* fila = FilaActiva();
  if (!fila)
    return;
  *fila->municion = RestaSegura(*fila->municion, 1);
  // The check comes before the display, so a count that falls to 0 blocks further shots and is
  // shown already clamped.
  ComprobarMunicionDeArmas();
  MostrarMunicion(*fila);
}

void WeaponsScript::ComprobarMunicionDeArmas() {
  for (const ArmaFila& f : kArmas) {
    // Only the weapon in hand is clamped and flagged; another weapon's empty count is noticed when
    // it is selected.
    if (*f.municion <= 0 && f.numero == NuermoArmaActivo) {
      *f.municion = 0;
      SinMunicionArmaActual = true;
    }
  }
}

void WeaponsScript::RecargarBalas() {
  for (const ArmaFila& f : kArmas)
    *f.municion = SumaSegura(*f.municion, f.ajustes.recargaPorCaja);
  if (const ArmaFila* fila = FilaActiva())
    MostrarMunicion(*fila);
}

}  // namespace caza

namespace caza {

void WeaponsScript::Describe(engine::ClassBuilder<WeaponsScript>& c) {
  c.Current("weaponsScript", &WeaponsScript::weaponsScript)
      .Field("Layer", &WeaponsScript::Layer)
      .Field("Player", &WeaponsScript::Player)
      .Field("PlayerSkins", &WeaponsScript::PlayerSkins)
      .Field("Range", &WeaponsScript::Range)
      .Field("distance", &WeaponsScript::distance)
      .Field("Enemigos", &WeaponsScript::Enemigos)
      .Field("TargetTransform", &WeaponsScript::TargetTransform)
      .Field("TargetLocalizado", &WeaponsScript::TargetLocalizado)
      .Field("Detected", &WeaponsScript::Detected)
      .Field("Direction", &WeaponsScript::Direction)
      .Field("Arma", &WeaponsScript::Arma)
      .Field("ArmaTransform", &WeaponsScript::ArmaTransform)
      .Field("FirePoint", &WeaponsScript::FirePoint)
      .Field("bullet", &WeaponsScript::bullet)
      .Field("TiempoParaDispara", &WeaponsScript::TiempoParaDispara)
      .Field("countdown", &WeaponsScript::countdown)
      .Field("SinMunicionArmaActual", &WeaponsScript::SinMunicionArmaActual)
      .Field("EsRafaga", &WeaponsScript::EsRafaga)
      .Field("NuermoArmaActivo", &WeaponsScript::NuermoArmaActivo)
      .Operation("CambiarArma", &WeaponsScript::CambiarArma)
      .Operation("shoot", &WeaponsScript::shoot)
      .Operation("RecargarBalas", &WeaponsScript::RecargarBalas)
      .Operation("RestarMunicion", &WeaponsScript::RestarMunicion)
      .Operation("ComprobarMunicionDeArmas", &WeaponsScript::ComprobarMunicionDeArmas)
      .Operation("DesactivarArmas", &WeaponsScript::DesactivarArmas)
      .Operation("FindObjectsInside", &WeaponsScript::FindObjectsInside)
      .Operation("loop", &WeaponsScript::loop)
      .Operation("RotationLista", &WeaponsScript::RotationLista);
  for (size_t i = 0; i < kNumeroDeArmas; ++i) {
    const ArmaFila& f = kArmas[i];
    c.Field(f.arma, &WeaponsScript::Objetos, i)
        .Field(f.firePoint, &WeaponsScript::FirePoints, i)
        .Field(f.plantilla, &WeaponsScript::Bullets, i);
    c.Field(f.municionNombre, &Municiones[i]);
  }
}

}  // namespace caza
