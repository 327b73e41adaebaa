#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsLayers.h"

namespace caza {

struct ArmaFila;

/// The player's five weapons: which one is in hand, its ammunition and fire interval, and the
/// automatic aim at the nearest-listed enemy within reach.
class WeaponsScript : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<WeaponsScript>& c);

  // Class-level. The ammunition counts start from the weapons table when the process starts.
  static inline engine::Handle<WeaponsScript> weaponsScript;
  static inline int32_t MunicionRevolver = 0;
  static inline int32_t MunicionEscopeta = 0;
  static inline int32_t MunicionBazooka = 0;
  static inline int32_t MunicionGrenadeLuncher = 0;
  static inline int32_t MunicionMachinegun = 0;

  // Scene data.
  engine::ObjectHandle Player;
  engine::ObjectHandle PlayerSkins;
  float Range = 0;
  float distance = 0;
  std::vector<engine::ObjectHandle> Enemigos;
  engine::ObjectHandle Revolver, RevolverFirePoint;
  engine::TemplateRef BulletRevolver = nullptr;
  engine::ObjectHandle Escopeta, EscopetaFirePoint;
  engine::TemplateRef BulletEscopeta = nullptr;
  engine::ObjectHandle Bazooka, BazookaFirePoint;
  engine::TemplateRef BulletBazooka = nullptr;
  engine::ObjectHandle GrenadeLuncher, GrenadeLuncherFirePoint;
  engine::TemplateRef BulletGrenadeLuncher = nullptr;
  engine::ObjectHandle Machinegun, MachinegunFirePoint;
  engine::TemplateRef BulletMachinegun = nullptr;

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

}  // namespace caza
