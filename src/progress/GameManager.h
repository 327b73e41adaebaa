#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/ClassBuilderFwd.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace caza {

class Pantalla;
enum class TextoDePantalla;
class CargarYGuardar;
class InterstitialAdsMain;
enum class ServicioAnuncio;  // which advertising service shows an interstitial

/// The player's progress while the game runs (coins, motherboards, advert removal), the scene
/// flow between the menu and the levels, and the play-time clock that paces interstitials.
class GameManager : public engine::Component {
 public:
  static void Describe(engine::ClassBuilder<GameManager>& c);

  // Class-level: one value for the process, kept across scene loads.
  static inline engine::Handle<GameManager> gameManager;
  static inline int32_t Monedas = 0;
  /// The lifetime goal of motherboards.
  static constexpr int32_t kMetaPlacasMadre = 150;
  static inline int32_t ComputadorasHackeadasTotales = 0;
  static inline bool AnunciosEliminadosComprado = false;
  static inline float TiempoDeJuego = 0;
  static inline bool PrimerAnuncioVisto = false;
  static inline bool SegundoAnuncioVisto = false;
  static inline bool TercerAnuncioVisto = false;

  // Instance fields (scene data or set here).
  engine::Handle<CargarYGuardar> cargarYGuardar;
  bool EsElMenu = false;
  int32_t MonedasVisibles = 0;
  int32_t ComputadorasHackeadas = 0;
  engine::Handle<InterstitialAdsMain> interstitialAdsMain;

  void SumarMonedas(int32_t Cantidad);
  void RestarMonedas(int32_t Cantidad);
  void AumentarPlacasMadresTotales();
  void CargarDatos();
  void IniciarJuego();
  void IrAlMenu();
  void ComprarQuitarAnuncios();
  void BorrarPartida();
  void MostrarAnuncio();
  void RecompensaAnuncio();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  enum class Destino { NivelAleatorio, Menu };

  /// The advert check at once, then the scene change 0.1 s of scaled time later.
  engine::Routine TiempoVolverAlMenu(Destino destino);
  void CargarEscena(Destino destino);
  void EscribirMonedas();
  void MarcarAnunciosEliminados();
  void Guardar();
  void MostrarInterstitial(ServicioAnuncio servicio);
  /// The current canvas, or null after one debug line per scene.
  Pantalla* BuscarPantalla();
  /// Writes `texto` into the canvas text `que`; what is missing is said once per scene.
  void EscribirEnCanvas(TextoDePantalla que, std::string_view texto);
  /// Logs that `que` is missing from this scene, once per game manager (so once per scene).
  void AvisarFalta(std::string_view que);
};

}  // namespace caza
