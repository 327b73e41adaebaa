#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsLayers.h"
#include "weapons/ArmasTabla.h"

namespace caza {

/// The player's five weapons: which one is in hand, its ammunition and fire interval, and the
/// automatic aim at the nearest-listed enemy within reach.
class WeaponsScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<WeaponsScript>& c);

  // Class-level. The ammunition counts start from the weapons table when the process starts.
  static inline engine::Handle<WeaponsScript> weaponsScript;
  // One count per weapon, in weapon order; the counts named after the weapons are views of it.
  static inline std::array<int32_t, kNumeroDeArmas> Municiones{};
  static inline int32_t& MunicionRevolver = Municiones[0];
  static inline int32_t& MunicionEscopeta = Municiones[1];
  static inline int32_t& MunicionBazooka = Municiones[2];
  static inline int32_t& MunicionGrenadeLuncher = Municiones[3];
  static inline int32_t& MunicionMachinegun = Municiones[4];

  // Scene data.
  engine::ObjectHandle Player;
  engine::ObjectHandle PlayerSkins;
  float Range = 0;
  float distance = 0;
  std::vector<engine::ObjectHandle> Enemigos;
  // Per weapon, in weapon order: its object, its fire point and its projectile's template. The
  // members named after the weapons are views of these.
  std::array<engine::ObjectHandle, kNumeroDeArmas> Objetos;
  std::array<engine::ObjectHandle, kNumeroDeArmas> FirePoints;
  std::array<engine::TemplateRef, kNumeroDeArmas> Bullets{};
  engine::ObjectHandle& Revolver = Objetos[0];
  engine::ObjectHandle& RevolverFirePoint = FirePoints[0];
  engine::TemplateRef& BulletRevolver = Bullets[0];
  engine::ObjectHandle& Escopeta = Objetos[1];
  engine::ObjectHandle& EscopetaFirePoint = FirePoints[1];
  engine::TemplateRef& BulletEscopeta = Bullets[1];
  engine::ObjectHandle& Bazooka = Objetos[2];
  engine::ObjectHandle& BazookaFirePoint = FirePoints[2];
  engine::TemplateRef& BulletBazooka = Bullets[2];
  engine::ObjectHandle& GrenadeLuncher = Objetos[3];
  engine::ObjectHandle& GrenadeLuncherFirePoint = FirePoints[3];
  engine::TemplateRef& BulletGrenadeLuncher = Bullets[3];
  engine::ObjectHandle& Machinegun = Objetos[4];
  engine::ObjectHandle& MachinegunFirePoint = FirePoints[4];
  engine::TemplateRef& BulletMachinegun = Bullets[4];

  // State.
  engine::ObjectHandle TargetTransform;
  bool TargetLocalizado = false;
  bool Detected = false;
  engine::ObjectHandle Arma;
  engine::ObjectHandle ArmaTransform;
  engine::ObjectHandle FirePoint;
  engine::TemplateRef bullet = nullptr;
  float TiempoParaDispara = 0;
  bool SinMunicionArmaActual = false;
  bool EsRafaga = false;
  int32_t NuermoArmaActivo = 0;

  /// Takes weapon 1 to 5 in hand; any other number hides them all.
  void CambiarArma(int32_t ArmaNumero);
  /// One fire request: an aimed shot at the target, or a straight one along the facing.
  void shoot();
  /// Adds one ammunition box's contents to every weapon.
  void RecargarBalas();
  void RestarMunicion();
  void ComprobarMunicionDeArmas();
  void DesactivarArmas();
  void FindObjectsInside();
  void loop();
  void RotationLista();

  /// The layers the line-of-sight ray considers (scene data).
  void SetLayer(engine::LayerMask mask) { Layer = mask; }

  /// Timed routines; each call starts one.
  engine::Routine TiempoParaVolverADisparar();
  engine::Routine EliminarENemyTransform();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Apuntar();
  void DisparoRecto();
  engine::GameObject* Disparar();
  void MostrarMunicion(const ArmaFila& fila) const;
  const ArmaFila* FilaActiva() const;

  engine::LayerMask Layer;
  engine::Vec2 Direction;
  bool countdown = false;
};

inline engine::ObjectHandle& operator->*(WeaponsScript* s, ElementoDeArma<WeaponsScript, 0> e) {
  return s->Objetos[e.indice];
}
inline engine::ObjectHandle& operator->*(WeaponsScript* s, ElementoDeArma<WeaponsScript, 1> e) {
  return s->FirePoints[e.indice];
}
inline engine::TemplateRef& operator->*(WeaponsScript* s, ElementoDeArma<WeaponsScript, 2> e) {
  return s->Bullets[e.indice];
}
inline int32_t& MunicionDeArma::operator*() const {
  return WeaponsScript::Municiones[indice];
}

}  // namespace caza
