#pragma once
#include <cstdint>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "progress/CargarYGuardarTiendaSkins.h"
#include "progress/EstadoTiendas.h"

namespace caza {

struct SkinFila;

/// The skin shop: sells the player's colours 2 to 5 for coins (skin 1 is owned from the start),
/// equips one at a time, keeps the bought flags and the equipped skin (class-level, saved in
/// "/datosTiendaSkins.dat"), and tints the player's skin overlay and the menu's player picture.
/// Its first frame equips the equipped skin again in its scene.
class TiendaSkinsScript : public engine::Component, public EstadoTiendaSkins {
 public:
  static void Describe(engine::ClassBuilder<TiendaSkinsScript>& c);

  /// The current skin shop; each one registers itself on its first frame.
  static inline engine::Handle<TiendaSkinsScript> tiendaSkinsScript;

  engine::Handle<CargarYGuardarTiendaSkins> cargarYGuardarTiendaSkins;
  // Scene data: the panel's bought and price labels, the equipped marks and the framed player
  // picture (none in a scene without the panel).
  engine::ObjectHandle TextoCompradoSkin1, TextoCompradoSkin2, TextoCompradoSkin3,
      TextoCompradoSkin4, TextoCompradoSkin5;
  engine::ObjectHandle ValorSkin1, ValorSkin2, ValorSkin3, ValorSkin4, ValorSkin5;
  engine::ObjectHandle Skin1Equipada, Skin2Equipada, Skin3Equipada, Skin4Equipada, Skin5Equipada;
  engine::ObjectHandle PlayerSkinMarcoMenuPrincipal;

  /// Equips skin `NumeroDeSkin` (1 to 5), buying it first when it is not bought; other numbers
  /// only re-tint the menu picture. Refused, with a sound, when the coins fall short; refused with
  /// a debug line, before any coin moves, when there is no current game manager or no save
  /// component. Every way ends by re-tinting the menu picture.
  void ComprarSkin(int32_t NumeroDeSkin);
  /// Shows the bought skins 2 to 5 in the panel; the equipped marks are left alone.
  void VerificarCompras();
  /// Tints the menu's player picture with the equipped skin; nothing when that is not 1 to 5.
  void CambiarElColorDelPlayerMenuPrincipal();
  /// Hides the five equipped marks.
  void DesactivarSkinEquipadoText();
  /// Only skin 1 bought and equipped again, and saved. Tint, marks and labels are left to the
  /// next scene.
  void BorrarPartidaTiendaSkins();

 protected:
  void OnFirstFrame() override;

 private:
  /// Tints the player, moves the equipped mark to `skin` and makes it the equipped skin.
  void Equipar(const SkinFila& skin);
  void TenirJugador(engine::Color color);
  /// The save component fetched on the first frame, or null after a debug line.
  CargarYGuardarTiendaSkins* Guardado();
  void Guardar();
};

}  // namespace caza
