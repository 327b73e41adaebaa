#pragma once
#include <array>
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "progress/CargarYGuardarTienda.h"
#include "progress/EstadoTiendas.h"
#include "weapons/ArmasTabla.h"

namespace caza {

struct ArmaFila;

/// The weapon shop: sells weapons 2 to 5 for coins (weapon 1 is owned from the start), keeps the
/// bought flags (class-level, saved in "/datosTienda.dat") and unlocks the bought weapons in the
/// weapon wheel of its scene on its first frame.
class TiendaScript : public engine::Component, public EstadoTienda {
 public:
  static void Describe(engine::ClassBuilder<TiendaScript>& c);

  /// The current weapon shop; each one registers itself on its first frame.
  static inline engine::Handle<TiendaScript> tiendaScript;

  engine::Handle<CargarYGuardarTienda> cargarYGuardarTienda;
  // Scene data, by weapon number minus one: the bought and price labels of the panel (none in a
  // scene without the panel), registered by the names in the weapons' rows ("TextoCompradoArma1",
  // "ValorSkin1", "ValorArma2", ...).
  std::array<engine::ObjectHandle, kNumeroDeArmas> TextosComprado;
  std::array<engine::ObjectHandle, kNumeroDeArmas> Valores;

  /// Buys weapon `NumeroDeSkin` (1 to 5), or confirms it when already bought; other numbers do
  /// nothing. Refused, with a sound, when the coins fall short; refused with a debug line, before
  /// any coin moves, when there is no current game manager or no save component.
  void ComprarArma(int32_t NumeroDeSkin);
  /// Shows the bought weapons 2 to 5 in the panel and unlocks them in the current wheel.
  void VerificarCompras();
  /// Only the revolver bought again, and saved. Labels and wheel are left to the next scene.
  void BorrarPartidaTienda();
  /// Opens the privacy-policy page in the browser.
  void AbrirURL();

 protected:
  void OnFirstFrame() override;

 private:
  void Desbloquear(int32_t numero);
  void MostrarComprada(size_t indice);
  /// The save component fetched on the first frame, or null after a debug line.
  CargarYGuardarTienda* Guardado();
  void Guardar();
};

}  // namespace caza
