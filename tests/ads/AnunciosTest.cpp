// The adverts in the real scenes, headless: the menu's rewarded advert, the interstitials at the
// scene changes of a long stretch of play, what the advertising services' failures leave behind,
// and the advert card holding the game still. Each test has its own data directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Avisos.h"
#include "ProcesoNuevo.h"
#include "ads/RewardedAdsButton.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdsInterstitialService.h"
#include "platform/ads/AdsPlacementService.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Ui.h"
#include "progress/GameManager.h"
#include "progress/SaveFormat.h"
#include "ui/CanvasScript.h"

namespace caza {
namespace {

using engine::AdCard;
using engine::Log;
using engine::World;

constexpr const char* kAlternativo = "Interstitial_Android";
constexpr const char* kRecompensado = "Rewarded_Android";

class AnunciosTest : public prueba::PruebaConDatos {
 protected:
  AnunciosTest() : PruebaConDatos("caza-anuncios") {}
  void SetUp() override {
    PruebaConDatos::SetUp();
    Log::Clear();
    world_ = std::make_unique<World>();
  }

  void Cargar(const char* escena) {
    ASSERT_TRUE(world_->LoadSceneNow(escena));
    Esperar(1);  // the services start and load their adverts
  }
  void Pulsar(const char* boton) {
    ASSERT_TRUE(world_->GetService<engine::Ui>().ClickButton(boton)) << boton;
    Frames(1);
  }
  AdCard* Tarjeta() const {
    AdCard* card = AdCard::Of(*world_);
    return card && card->Showing() ? card : nullptr;
  }
  // Closes the card showing now once it can be closed; returns what it showed.
  std::string CerrarTarjeta() {
    AdCard* card = Tarjeta();
    if (!card)
      return "";
    const std::string visto = card->Name();
    EsperarA([&] { return card->CanClose(); }, 10);
    Pulsar("AdCardClose");
    EXPECT_FALSE(Tarjeta()) << visto;
    return visto;
  }
  // Leaves the level the way the player does: the canvas's play action (from the game-over
  // panel) or the pause panel's back-to-menu. Returns the advert shown on the way, if any, once
  // the next scene is there.
  std::string Salir(bool alMenu) {
    const engine::Handle<GameManager> antes = GameManager::gameManager;
    const engine::GameObject* gameOver = world_->Find("PanelGameOver");
    if (alMenu && gameOver) {
      // Fallen meanwhile: the game-over panel covers the pause button.
      Pulsar("BotonVolverAlMenu");
    } else if (alMenu) {
      Pulsar("BotonPausa");
      Pulsar("BotonMenu");
    } else {
      CanvasScript::canvasScript->GMIniciarJuego();
      Frames(1);
    }
    const std::string visto = CerrarTarjeta();
    EsperarA([&] { return !antes; }, 1);
    EXPECT_FALSE(antes) << "still in " << world_->SceneName();
    Frames(1);
    return visto;
  }
  void JugarDesdeElMenu() {
    ASSERT_EQ(world_->SceneName(), "Menu");
    Pulsar("BotonJugar");
    ASSERT_TRUE(world_->SceneName().starts_with("Nivel")) << world_->SceneName();
  }
  std::string Principal() const { return engine::Settings::Get().interstitialAdUnitId; }
  RewardedAdsButton& Recompensa() const {
    return *world_->FindAny("BotonVerAnuncio")->Get<RewardedAdsButton>();
  }
  std::string Texto(const char* nombre) const {
    return world_->FindAny(nombre)->Get<engine::UiText>()->text;
  }
  MainSaveData Archivo() const {
    std::ifstream in(dir_ / "datos.dat", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ReadResult<MainSaveData> r = DecodeMainSave(bytes);
    EXPECT_TRUE(r) << r.reason;
    return r ? *r.value : MainSaveData{};
  }
  engine::SimulatedPlacementAds& Colocaciones() {
    return world_->GetService<engine::SimulatedPlacementAds>();
  }
};

TEST_F(AnunciosTest, LongPlayShowsInterstitialsOnlyAtThePacedChangesFromALevel) {
  Cargar("Menu");
  const std::string P = Principal(), A = kAlternativo;
  std::vector<std::string> vistos;
  auto tramo = [&](double segundos, bool alMenu) {
    if (world_->SceneName() == "Menu")
      JugarDesdeElMenu();
    Esperar(segundos);
    vistos.push_back(Salir(alMenu));
  };
  tramo(79, true);  // 79 s: not yet
  const float reloj = GameManager::TiempoDeJuego;
  Esperar(3);  // the menu's clock stands still, and its play checks nothing
  EXPECT_EQ(GameManager::TiempoDeJuego, reloj);
  // The margins are wider than the drift of a float clock summed over 300 s of frames.
  tramo(1.5, false);    // past 80 s: step 1
  tramo(179, true);     // not yet
  tramo(1.5, true);     // step 2
  tramo(298.5, false);  // not yet
  tramo(2, false);      // step 3, the first service
  tramo(301, true);     // step 4, the second service
  tramo(301, false);    // step 3 again
  EXPECT_EQ(vistos, (std::vector<std::string>{"", P, "", P, "", P, A, P}));
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 1);
  EXPECT_EQ(Log::Count("segundo Anuncio Visto"), 1);
  EXPECT_EQ(Log::Count("tercer Anuncio Visto"), 2);
  EXPECT_EQ(Log::Count("Cuarto Anuncio Visto"), 1);

  // In the menu the delete action runs no check, however long the clock.
  Salir(true);
  ASSERT_EQ(world_->SceneName(), "Menu");
  GameManager::TiempoDeJuego = 400;
  Pulsar("BotonBorrarPartida");
  Pulsar("BotonConfirmarBorrado");
  Frames(1);
  EXPECT_EQ(world_->SceneName(), "Menu");
  EXPECT_FALSE(Tarjeta());
  EXPECT_EQ(Log::Count("tercer Anuncio Visto") + Log::Count("Cuarto Anuncio Visto"), 3);

  // Once the removal is bought nothing shows again, while the rewarded advert still pays.
  GameManager::Monedas = 4000;
  Pulsar("BotonComprarQuitarAnuncios");
  ASSERT_TRUE(GameManager::AnunciosEliminadosComprado);
  for (bool alMenu : {false, true}) {
    tramo(400, alMenu);
    EXPECT_EQ(vistos.back(), "");
  }
  if (world_->SceneName() != "Menu")
    Salir(true);
  Esperar(1);
  Pulsar("BotonVerAnuncio");
  ASSERT_TRUE(Tarjeta());
  Esperar(AdCard::Of(*world_)->look.rewardedSeconds + 0.1);
  EXPECT_EQ(GameManager::Monedas, 100);
  EXPECT_EQ(Colocaciones().Shows(A), 1);
  EXPECT_EQ(world_->GetService<engine::SimulatedInterstitialAds>().Shows(P), 4);
}

// A mini-game is left through its panels, and the check runs on the way as from a level.
TEST_F(AnunciosTest, LeavingAMiniGameThroughItsPanelRunsThePacedCheck) {
  Cargar("Menu");
  GameManager::TiempoDeJuego = 80.5f;  // past the first step
  Cargar("MiniJuego1");
  // Left alone, the jump mini-game is lost within seconds and its game-over panel shows.
  EsperarA([&] { return world_->Find("PantallaGameOver") != nullptr; }, 12);
  ASSERT_TRUE(world_->Find("PantallaGameOver"));
  Pulsar("BotonMenuGameOver");
  EXPECT_EQ(CerrarTarjeta(), Principal());
  Esperar(0.5);
  EXPECT_EQ(world_->SceneName(), "Menu");
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 1);
}

TEST_F(AnunciosTest, RewardPaysInBothTextsAndTheFileAndStandsInForTheFirstStep) {
  Cargar("Menu");
  EXPECT_TRUE(world_->FindAny("BotonVerAnuncio")->Get<engine::UiButton>()->interactable);
  GameManager::TiempoDeJuego = 50;
  Pulsar("BotonVerAnuncio");
  ASSERT_TRUE(Tarjeta());
  EXPECT_EQ(Tarjeta()->Kind(), engine::AdKind::Rewarded);
  Esperar(AdCard::Of(*world_)->look.rewardedSeconds + 0.1);
  EXPECT_FALSE(Tarjeta());
  EXPECT_EQ(GameManager::Monedas, 100);
  EXPECT_EQ(Texto("MonedasText"), "100");
  EXPECT_EQ(Texto("MonedasTiendaText"), "Monedas: 100");
  EXPECT_EQ(Archivo().Monedas, 100);
  EXPECT_TRUE(world_->Find("PanelRecompensa"));
  EXPECT_EQ(Log::Count("Rewarded ad completed"), 1);
  EXPECT_EQ(Recompensa().ContadorAnuncio, 1);
  EXPECT_TRUE(GameManager::PrimerAnuncioVisto);
  EXPECT_EQ(GameManager::TiempoDeJuego, 0.0f);

  // With step 1 taken by the reward, the first interstitial comes 180 s later, as step 2.
  Pulsar("BotonAceptarRecompensa");
  JugarDesdeElMenu();
  Esperar(170);
  EXPECT_EQ(Salir(true), "");
  JugarDesdeElMenu();
  Esperar(10.5);
  EXPECT_EQ(Salir(true), Principal());
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 0);
  EXPECT_EQ(Log::Count("segundo Anuncio Visto"), 1);
}

TEST_F(AnunciosTest, SkippedViewGrantsNothingAndLeavesTheButtonOff) {
  Cargar("Menu");
  Pulsar("BotonVerAnuncio");
  Esperar(1);
  EXPECT_EQ(CerrarTarjeta(), kRecompensado);
  Esperar(3);
  EXPECT_EQ(GameManager::Monedas, 0);
  EXPECT_EQ(Recompensa().ContadorAnuncio, 0);
  EXPECT_FALSE(world_->Find("PanelRecompensa"));
  EXPECT_EQ(Log::Count("Rewarded ad completed"), 0);
  EXPECT_FALSE(Colocaciones().IsLoaded(kRecompensado));  // not loaded again
  EXPECT_FALSE(world_->FindAny("BotonVerAnuncio")->Get<engine::UiButton>()->interactable);
}

TEST_F(AnunciosTest, SecondViewInAVisitTurnsTheButtonOffUntilTheNextVisit) {
  Cargar("Menu");
  auto ver = [&] {
    Pulsar("BotonVerAnuncio");
    Esperar(AdCard::Of(*world_)->look.rewardedSeconds + 0.1);
    Pulsar("BotonAceptarRecompensa");
    Esperar(1);  // loaded again
  };
  ver();
  auto* boton = world_->FindAny("BotonVerAnuncio")->Get<engine::UiButton>();
  EXPECT_TRUE(boton->Enabled());
  EXPECT_TRUE(boton->interactable);
  ver();
  EXPECT_EQ(GameManager::Monedas, 200);
  EXPECT_FALSE(boton->Enabled());
  EXPECT_EQ(Texto("VerAnuncioText"), "Cargando Anuncios");
  Pulsar("BotonVerAnuncio");  // off: no third view
  EXPECT_FALSE(Tarjeta());
  EXPECT_EQ(Colocaciones().Shows(kRecompensado), 2);

  Cargar("Menu");
  EXPECT_EQ(Recompensa().ContadorAnuncio, 0);
  ver();
  EXPECT_EQ(GameManager::Monedas, 300);
  EXPECT_TRUE(world_->FindAny("BotonVerAnuncio")->Get<engine::UiButton>()->Enabled());
}

// Each failure of a service writes its one line and nothing else changes: no coins, no card,
// no retry, and the scene change it came with still happens.
struct CasoFallo {
  const char* nombre;
  bool falloInicio, falloCarga, falloMuestra;
  bool recompensa;  // shown by the rewarded button; otherwise by step 4 in a level
  std::vector<std::string> lineas;
  friend void PrintTo(const CasoFallo& c, std::ostream* os) { *os << c.nombre; }
};

class FalloAnuncioTest : public AnunciosTest, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloAnuncioTest, OnlyWritesItsLine) {
  const CasoFallo& c = GetParam();
  prueba::AvisosEsperados avisos;
  Colocaciones().failInitialize = c.falloInicio;
  Colocaciones().failLoads = c.falloCarga;
  Cargar("Menu");
  Colocaciones().failShows = c.falloMuestra;
  if (c.recompensa) {
    Recompensa().ShowAd();  // as its button would, were it pressable
  } else {
    JugarDesdeElMenu();
    GameManager::PrimerAnuncioVisto = GameManager::SegundoAnuncioVisto = true;
    GameManager::TercerAnuncioVisto = true;
    GameManager::TiempoDeJuego = 300;
    Salir(true);
    EXPECT_EQ(world_->SceneName(), "Menu");
    EXPECT_EQ(Log::Count("Cuarto Anuncio Visto"), 1);
  }
  Esperar(2);
  for (const std::string& linea : c.lineas)
    EXPECT_EQ(Log::Count(linea), 1) << linea;
  for (const std::string& aviso : avisos.Lineas())
    EXPECT_THAT(c.lineas, ::testing::Contains(aviso));
  EXPECT_FALSE(Tarjeta());
  EXPECT_EQ(GameManager::Monedas, 0);
  EXPECT_EQ(Log::Count("Rewarded ad completed"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fallos, FalloAnuncioTest,
    ::testing::Values(
        CasoFallo{"Inicio",
                  true,
                  false,
                  false,
                  true,
                  {"Ads initialization failed: INTERNAL_ERROR - initialisation failed (test)",
                   "Error showing Ad Unit Rewarded_Android: NOT_INITIALIZED - the service is not "
                   "initialised"}},
        CasoFallo{"Carga",
                  false,
                  true,
                  false,
                  true,
                  {"Error loading Ad Unit: Interstitial_Android - NO_FILL - no advert to fill "
                   "Interstitial_Android (test)",
                   "Error loading Ad Unit Rewarded_Android: NO_FILL - no advert to fill "
                   "Rewarded_Android (test)",
                   "Error showing Ad Unit Rewarded_Android: NOT_READY - Rewarded_Android is not "
                   "loaded"}},
        CasoFallo{"MuestraRecompensa",
                  false,
                  false,
                  true,
                  true,
                  {"Error showing Ad Unit Rewarded_Android: INTERNAL_ERROR - the show failed "
                   "(test)"}},
        CasoFallo{"MuestraAlternativo",
                  false,
                  false,
                  true,
                  false,
                  {"Showing Ad: Interstitial_Android",
                   "Error showing Ad Unit Interstitial_Android: INTERNAL_ERROR - the show failed "
                   "(test)"}}),
    ::testing::PrintToStringParamName());

TEST_F(AnunciosTest, StepWithNothingLoadedCountsAsDone) {
  world_->GetService<engine::SimulatedInterstitialAds>().failLoads = true;
  Cargar("Menu");
  JugarDesdeElMenu();
  GameManager::TiempoDeJuego = 80;
  EXPECT_EQ(Salir(true), "");
  EXPECT_EQ(world_->SceneName(), "Menu");
  EXPECT_TRUE(GameManager::PrimerAnuncioVisto);
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 1);
}

TEST_F(AnunciosTest, ClosingTheThirdHackedComputerChecksNoAdverts) {
  Cargar("Menu");
  JugarDesdeElMenu();
  GameManager::TiempoDeJuego = 100;
  GameManager::gameManager->ComputadorasHackeadas = 3;
  CanvasScript::canvasScript->CerrarPC();
  Esperar(0.5);
  EXPECT_FALSE(Tarjeta());
  EXPECT_FALSE(GameManager::PrimerAnuncioVisto);
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 0);
}

TEST_F(AnunciosTest, CardHoldsTheLevelStillAndTakesNoInputUntilClosed) {
  Cargar("Menu");
  JugarDesdeElMenu();
  // The player runs right under the joystick, held there through the advert.
  engine::GameObject* jugador = world_->Find("Player");
  ASSERT_TRUE(jugador);
  world_->GetService<engine::Ui>().FindJoystick()->SetInput({1, 0});
  Esperar(1);
  GameManager::TiempoDeJuego = 80;
  const engine::Handle<GameManager> nivel = GameManager::gameManager;
  CanvasScript::canvasScript->GMIniciarJuego();
  ASSERT_TRUE(Tarjeta());
  const engine::Vec3 donde = jugador->Position();
  const float reloj = GameManager::TiempoDeJuego;
  const double tiempo = world_->Time();

  // Under the card: the pause button, its key, and the mute key (no mute button shows, so the
  // key would call the canvas).
  world_->GetService<engine::Ui>().ClickButton("BotonPausa");
  for (const char* tecla : {"Escape", "M"}) {
    world_->GetService<engine::Shortcuts>().Input(tecla, true);
    world_->GetService<engine::Shortcuts>().Input(tecla, false);
  }
  Esperar(2);
  EXPECT_EQ(jugador->Position(), donde);
  EXPECT_EQ(GameManager::TiempoDeJuego, reloj);
  EXPECT_EQ(world_->Time(), tiempo);
  EXPECT_EQ(world_->TimeScale(), 1.0f);
  EXPECT_FALSE(world_->Find("PanelPausa"));
  EXPECT_FALSE(CanvasScript::Silenciar);
  EXPECT_TRUE(nivel);  // the pending change waits

  // Closed: the level goes on where it stopped, and the next level follows 0.1 s later.
  CerrarTarjeta();
  Esperar(0.05);
  EXPECT_GT(jugador->Position().x, donde.x);
  EXPECT_GT(GameManager::TiempoDeJuego, reloj);
  Esperar(0.1);
  EXPECT_FALSE(nivel);
}

}  // namespace
}  // namespace caza
