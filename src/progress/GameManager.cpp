#include "progress/GameManager.h"

#include <array>
#include <string>

#include "comun/Mensajes.h"
#include "comun/Pantalla.h"
#include "comun/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/Ui.h"
#include "progress/CargarYGuardar.h"
#include "progress/Escenas.h"

namespace caza {
namespace {

// Scenes the game manager moves between; a level is drawn uniformly from the list.
constexpr double kEsperaCambioDeEscena = 0.1;  // seconds of scaled time, after the advert check

// Frame pacing, set again by every game manager.
constexpr int kSincroVertical = 0;
constexpr int kFotogramasPorSegundo = 120;

// The price of the advert removal, in coins.
constexpr int32_t kPrecioQuitarAnuncios = 4000;

// The motherboard goal and what the instructions say once it is reached.
constexpr std::string_view kMensajeMetaPlacasMadre =
    "Felicidades, has completado todas las placas ahora Tavimbra se comprara un pc gamer :)";

// Texts of the canvas.
constexpr std::string_view kPrefijoMonedasTienda = "Monedas: ";
constexpr std::string_view kTextoAnunciosEliminados = "Anuncios Eliminados";

// Coin and motherboard sums wrap like the stored two's-complement int32 instead of overflowing.
int32_t Envolver(int64_t valor) {
  // Keeps the low 32 bits: 2147483647 + 1 comes back as -2147483648. Callers must add in int64_t,
  // since a sum made in int32_t would already have overflowed, which is undefined.
  return static_cast<int32_t>(static_cast<uint32_t>(valor));
}

}  // namespace

void GameManager::Describe(engine::ClassBuilder<GameManager>& c) {
  c.Current("gameManager", &GameManager::gameManager)
      .Field("Monedas", &GameManager::Monedas)
      .Field("ComputadorasHackeadasTotales", &GameManager::ComputadorasHackeadasTotales)
      .Field("AnunciosEliminadosComprado", &GameManager::AnunciosEliminadosComprado)
      .Field("TiempoDeJuego", &GameManager::TiempoDeJuego)
      .Field("PrimerAnuncioVisto", &GameManager::PrimerAnuncioVisto)
      .Field("SegundoAnuncioVisto", &GameManager::SegundoAnuncioVisto)
      .Field("TercerAnuncioVisto", &GameManager::TercerAnuncioVisto)
      .Field("cargarYGuardar", &GameManager::cargarYGuardar)
      .Field("EsElMenu", &GameManager::EsElMenu)
      .Field("MonedasVisibles", &GameManager::MonedasVisibles)
      .Field("ComputadorasHackeadas", &GameManager::ComputadorasHackeadas)
      .Message(mensajes::kRestarMonedas, &GameManager::RestarMonedas)
      .Operation("SumarMonedas", &GameManager::SumarMonedas)
      .Operation(mensajes::kRestarMonedas, &GameManager::RestarMonedas)
      .Operation("AumentarPlacasMadresTotales", &GameManager::AumentarPlacasMadresTotales)
      .Operation("CargarDatos", &GameManager::CargarDatos)
      .Operation("IniciarJuego", &GameManager::IniciarJuego)
      .Operation("IrAlMenu", &GameManager::IrAlMenu)
      .Operation("ComprarQuitarAnuncios", &GameManager::ComprarQuitarAnuncios)
      .Operation("BorrarPartida", &GameManager::BorrarPartida)
      .Operation("MostrarAnuncio", &GameManager::MostrarAnuncio)
      .Operation("RecompensaAnuncio", &GameManager::RecompensaAnuncio);
}

void GameManager::OnCreate() {
  gameManager = this;
  // The save component has to sit on the same object as the game manager; without it, Guardar only
  // logs.
  cargarYGuardar = Object().Get<CargarYGuardar>();
}

void GameManager::OnFirstFrame() {
  GetWorld().vSyncCount = kSincroVertical;
  GetWorld().targetFrameRate = kFotogramasPorSegundo;
  // Relies on CargarYGuardar having loaded the file in its OnCreate; loading does not refresh this
  // copy or the canvas.
  MonedasVisibles = Monedas;
  CargarDatos();
  EscribirEnCanvas(
      TextoDePantalla::PlacasMadreTotales,
      std::to_string(ComputadorasHackeadasTotales) + "/" + std::to_string(kMetaPlacasMadre));
  // A total of 149 shows only "149/150"; from 150 on the instructions change too, and the count
  // may go past the goal, as in "152/150".
  if (ComputadorasHackeadasTotales >= kMetaPlacasMadre)
    EscribirEnCanvas(TextoDePantalla::InstruccionesDePlacasMadre, kMensajeMetaPlacasMadre);
}

void GameManager::SumarMonedas(int32_t Cantidad) {
  Monedas = Envolver(int64_t{Monedas} + Cantidad);
  MonedasVisibles = Monedas;
  EscribirMonedas();
  Guardar();
}

void GameManager::RestarMonedas(int32_t Cantidad) {
  // There is no floor: taking 30 from 10 coins leaves -20, so a caller that sells something must
  // compare the price first, as ComprarQuitarAnuncios does.
  Monedas = Envolver(int64_t{Monedas} - Cantidad);
  MonedasVisibles = Monedas;
  EscribirMonedas();
  Guardar();
}

void GameManager::AumentarPlacasMadresTotales() {
  // Saves at once but leaves the canvas alone; OnFirstFrame is where the total gets written.
  ComputadorasHackeadasTotales = Envolver(int64_t{ComputadorasHackeadasTotales} + 1);
  Guardar();
}

// Reads no file: it only brings the canvas in line with the values already in memory.
void GameManager::CargarDatos() {
  EscribirMonedas();
  if (AnunciosEliminadosComprado)
    MarcarAnunciosEliminados();
}

void GameManager::IniciarJuego() {
  // Must come before the routine starts: its wait counts scaled time, so with the scale still at 0
  // it would never end.
  GetWorld().SetTimeScale(1);
  // Starting from the menu, or with the adverts removed, skips both the advert check and the wait.
  if (EsElMenu || AnunciosEliminadosComprado) {
    CargarEscena(Destino::NivelAleatorio);
    return;
  }
  TiempoVolverAlMenu(Destino::NivelAleatorio);
}

void GameManager::IrAlMenu() {
  GetWorld().SetTimeScale(1);
  if (AnunciosEliminadosComprado) {
    CargarEscena(Destino::Menu);
    return;
  }
  TiempoVolverAlMenu(Destino::Menu);
}

engine::Routine GameManager::TiempoVolverAlMenu(Destino destino) {
  MostrarAnuncio();
  co_await engine::Wait(kEsperaCambioDeEscena);
  // Set again so that the next scene starts at normal speed, whatever changed the scale during the
  // wait.
  GetWorld().SetTimeScale(1);
  CargarEscena(destino);
}

void GameManager::ComprarQuitarAnuncios() {
  // A repeated purchase costs nothing; it only puts the button and its text right again.
  if (AnunciosEliminadosComprado) {
    MarcarAnunciosEliminados();
    return;
  }
  // The exact price is enough: 4000 coins buy it and leave 0, while 3999 only give the error
  // sound.
  if (Monedas < kPrecioQuitarAnuncios) {
    SoundManager::Reproducir(&SoundManager::SonidoError);
    return;
  }
  SoundManager::Reproducir(&SoundManager::SonidoKaching);
  // Set before RestarMonedas, because that call already saves: the other way round, the file would
  // for a moment hold the coins as spent without the removal.
  AnunciosEliminadosComprado = true;
  RestarMonedas(kPrecioQuitarAnuncios);
  MarcarAnunciosEliminados();
  TiempoDeJuego = 0;
  Guardar();
}

void GameManager::BorrarPartida() {
  // Only the coins and the advert removal are reset; the record is written whole, so the
  // motherboard total goes back in with its present value. The shops have save files of their own,
  // which stay as they are.
  Monedas = 0;
  AnunciosEliminadosComprado = false;
  Guardar();
}

void GameManager::CargarEscena(Destino destino) {
  // The drawn number is used directly as an index into kNiveles, so it has to be 0, 1 or 2; the
  // upper bound passed, 3, must stay excluded. For the menu nothing is drawn.
  const std::string_view escena =
      destino == Destino::Menu
          ? kEscenaMenu
          : kNiveles[engine::Random::Range(0, static_cast<int>(kNiveles.size()))];
  GetWorld().LoadScene(std::string(escena));
}

void GameManager::EscribirMonedas() {
  EscribirEnCanvas(TextoDePantalla::Monedas, std::to_string(Monedas));
  EscribirEnCanvas(TextoDePantalla::MonedasTienda,
                   std::string(kPrefijoMonedasTienda) + std::to_string(Monedas));
}

void GameManager::MarcarAnunciosEliminados() {
  if (Pantalla* pantalla = BuscarPantalla()) {
    if (!pantalla->Habilitar(ElementoDePantalla::BotonComprarQuitarAnuncios, false))
      AvisarFalta(NombreDe(ElementoDePantalla::BotonComprarQuitarAnuncios));
  }
  EscribirEnCanvas(TextoDePantalla::EliminarAnuncios, kTextoAnunciosEliminados);
}

void GameManager::Guardar() {
  // Without the component, the new values last only as long as the process.
  if (CargarYGuardar* guardado = cargarYGuardar.Get()) {
    guardado->Guardar(*this);
  } else {
    AvisarFalta("CargarYGuardar");
  }
}

Pantalla* GameManager::BuscarPantalla() {
  Pantalla* pantalla = PantallaActual();
  if (!pantalla)
    AvisarFalta("CanvasScript");
  return pantalla;
}

void GameManager::EscribirEnCanvas(TextoDePantalla que, std::string_view texto) {
  // A missing canvas has already been reported by BuscarPantalla, so only a canvas that lacks this
  // text is reported here, under the text's own name.
  Pantalla* pantalla = BuscarPantalla();
  if (pantalla && !pantalla->Escribir(que, texto))
    AvisarFalta(NombreDe(que));
}

void GameManager::AvisarFalta(std::string_view que) {
  GetWorld().LogOncePerScene("GameManager: no " + std::string(que) + " in scene " +
                             GetWorld().SceneName() + "; that step is skipped");
}

}  // namespace caza
