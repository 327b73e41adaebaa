#pragma once
#include <array>
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "progress/CargarYGuardarTienda.h"
#include "progress/EstadoTiendas.h"

namespace caza {

struct ArticuloTienda;

/// The weapon shop: sells weapons 2 to 5 for coins (weapon 1 is owned from the start), keeps the
/// bought flags (class-level, saved in "/datosTienda.dat") and unlocks the bought weapons in the
/// weapon wheel of its scene on its first frame.
class TiendaScript : public engine::Component, public EstadoTienda {
 public:
  static void Describe(engine::ClassBuilder<TiendaScript>& c);

  /// The current weapon shop; each one registers itself on its first frame.
  static inline engine::Handle<TiendaScript> tiendaScript;

  engine::Handle<CargarYGuardarTienda> cargarYGuardarTienda;
  // Scene data: the bought and price labels of the panel (none in a scene without the panel).
  engine::ObjectHandle TextoCompradoArma1, TextoCompradoArma2, TextoCompradoArma3,
      TextoCompradoArma4, TextoCompradoArma5;
  engine::ObjectHandle ValorSkin1, ValorArma2, ValorArma3, ValorArma4, ValorArma5;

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
  void MostrarComprada(const ArticuloTienda& articulo);
  /// The save component fetched on the first frame, or null after a debug line.
  CargarYGuardarTienda* Guardado();
  void Guardar();
};

/// What the weapon shop keeps per weapon (its price is in the weapon's row of kArmas): the
/// bought flag and the panel's two labels, with the names of their fields.
struct ArticuloTienda {
  int32_t numero;
  bool* comprada;
  engine::ObjectHandle TiendaScript::*comprado;  ///< The bought label.
  engine::ObjectHandle TiendaScript::*valor;     ///< The price label.
  const char* nombreComprado;
  const char* nombreValor;
};

inline constexpr std::array<ArticuloTienda, 5> kArticulosTienda{{
    {.numero = 1,
     .comprada = &TiendaScript::Arma1Comprada,
     .comprado = &TiendaScript::TextoCompradoArma1,
     .valor = &TiendaScript::ValorSkin1,
     .nombreComprado = "TextoCompradoArma1",
     .nombreValor = "ValorSkin1"},
    {.numero = 2,
     .comprada = &TiendaScript::Arma2Comprada,
     .comprado = &TiendaScript::TextoCompradoArma2,
     .valor = &TiendaScript::ValorArma2,
     .nombreComprado = "TextoCompradoArma2",
     .nombreValor = "ValorArma2"},
    {.numero = 3,
     .comprada = &TiendaScript::Arma3Comprada,
     .comprado = &TiendaScript::TextoCompradoArma3,
     .valor = &TiendaScript::ValorArma3,
     .nombreComprado = "TextoCompradoArma3",
     .nombreValor = "ValorArma3"},
    {.numero = 4,
     .comprada = &TiendaScript::Arma4Comprada,
     .comprado = &TiendaScript::TextoCompradoArma4,
     .valor = &TiendaScript::ValorArma4,
     .nombreComprado = "TextoCompradoArma4",
     .nombreValor = "ValorArma4"},
    {.numero = 5,
     .comprada = &TiendaScript::Arma5Comprada,
     .comprado = &TiendaScript::TextoCompradoArma5,
     .valor = &TiendaScript::ValorArma5,
     .nombreComprado = "TextoCompradoArma5",
     .nombreValor = "ValorArma5"},
}};

/// The weapon shop's row of weapon `numero`, or null for a number outside 1 to 5.
inline const ArticuloTienda* ArticuloDeTienda(int32_t numero) {
  for (const ArticuloTienda& a : kArticulosTienda) {
    if (a.numero == numero)
      return &a;
  }
  return nullptr;
}

}  // namespace caza
