// The game manager and its main save file over a small scene: a canvas carrying the six
// elements the game manager writes, a sound manager with two counted sound templates, and the
// game manager object with its save component. Each test has its own data directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Avisos.h"
#include "ProcesoNuevo.h"
#include "comun/SoundManager.h"
#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scenario/Scenario.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Ui.h"
#include "progress/AdHooks.h"
#include "progress/CargarYGuardar.h"
#include "progress/GameManager.h"
#include "progress/SaveFormat.h"
#include "ui/CanvasScript.h"

namespace caza {
namespace {

using engine::Library;
using engine::Log;
using engine::World;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using prueba::kFrame;
constexpr const char* kEscenaVacia = "PruebaProgresoVacia";
constexpr const char* kInstruccionesEscena = "Hackea computadoras para ganar placas madre";
constexpr const char* kEtiquetaEscena = "Quitar anuncios 4000";
// Compared as whole text in PlacasTest, so the spelling and the closing smiley have to match what
// the game manager writes exactly.
constexpr const char* kMetaTexto =
    "Felicidades, has completado todas las placas ahora Tavimbra se comprara un pc gamer :)";
// Index i holds the line logged by step i + 1. The uneven capitals matter, because one check
// compares the whole logged line.
constexpr const char* kLineasAnuncio[] = {"Primer Anuncio Visto", "segundo Anuncio Visto",
                                          "tercer Anuncio Visto", "Cuarto Anuncio Visto"};

using prueba::ReiniciarProceso;

// A file that cannot be opened gives an empty vector, the same as an empty file. Tests that need
// to tell them apart check existence or size themselves.
std::vector<std::uint8_t> LeerBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes directly rather than through engine::Storage, so seeding a file does not depend on an
// armed write failure. Truncation keeps the tail of a longer earlier save from surviving behind
// shorter content.
void EscribirBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// What Construir puts in the scene. The defaults give a level with everything present, so a test
// names only the part it changes or leaves out.
struct Escena {
  bool menu = false;
  bool canvas = true;
  bool sonidos = true;
  bool guardado = true;
};

class GameManagerTest : public ::testing::Test, public prueba::Pasos {
 protected:
  GameManagerTest() : Pasos(world_) {}
  void SetUp() override {
    dir_ = prueba::DirectorioDePrueba("caza-progress");
    ASSERT_FALSE(dir_.empty());
    ReiniciarProceso();
    Log::Clear();
    error_ =
        Library::DefineTemplate("PruebaSonidoError", [](engine::GameObject& o) { o.Remove(); });
    kaching_ =
        Library::DefineTemplate("PruebaSonidoKaching", [](engine::GameObject& o) { o.Remove(); });
    world_ = std::make_unique<World>();
  }

  // The world goes first, so its objects are gone before the class-level state is reset. An armed
  // write failure that the test never used up is disarmed here, or it would hit the next test. The
  // error_code overload keeps a failed directory removal from throwing.
  void TearDown() override {
    world_.reset();
    engine::Storage::FailNextWriteAfter(std::nullopt);
    ReiniciarProceso();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Builds the scene's objects as a scene load does (all created, then first frames) and runs
  // one frame.
  GameManager& Construir(Escena e = {}) {
    world_->Build([&] {
      if (e.canvas) {
        engine::GameObject& root = world_->CreateObject("Canvas");
        canvas_ = root.Add<CanvasScript>();
        canvas_->MonedasText = Texto(root, "MonedasText", "0");
        canvas_->MonedasTiendaText = Texto(root, "MonedasTiendaText", "Monedas: 0");
        canvas_->ComputadorasHackeadasTotales =
            Texto(root, "ComputadorasHackeadasTotales", "0/150");
        canvas_->InstruccionesDePlacasMadre =
            Texto(root, "InstruccionesDePlacasMadre", kInstruccionesEscena);
        canvas_->TextoEliminarAnuncios = Texto(root, "TextoEliminarAnuncios", kEtiquetaEscena);
        canvas_->BotonComprarQuitarAnuncios =
            world_->CreateObject("BotonComprarQuitarAnuncios", &root).Add<engine::UiButton>();
      }
      if (e.sonidos) {
        auto* sm = world_->CreateObject("SoundManager").Add<SoundManager>();
        sm->SonidoError = error_;
        sm->SonidoKaching = kaching_;
      }
      engine::GameObject& o = world_->CreateObject("GameManager");
      gm_ = o.Add<GameManager>();
      gm_->EsElMenu = e.menu;
      if (e.guardado)
        o.Add<CargarYGuardar>();
    });
    Frames(1);
    return *gm_;
  }

  // The restarted game: a new world over the same data directory, class-level state fresh.
  GameManager& Reiniciar(Escena e = {}) {
    // The old objects must go before the reset. References from an earlier Construir dangle from
    // here on; use the returned one.
    world_.reset();
    ReiniciarProceso();
    world_ = std::make_unique<World>();
    return Construir(e);
  }

  // Unloads this scene's objects, as a scene load does; class-level state stays.
  void CambiarDeEscena() {
    // Asked first so that a second use in the same process does not define the scene twice. After
    // the load, gm_ and canvas_ point to destroyed objects until Construir sets them again.
    if (!Library::HasScene(kEscenaVacia))
      Library::DefineScene(kEscenaVacia, [](World&) {});
    ASSERT_TRUE(world_->LoadSceneNow(kEscenaVacia));
  }

  engine::UiText* Texto(engine::GameObject& root, const char* name, const char* text) {
    auto* t = world_->CreateObject(name, &root).Add<engine::UiText>();
    t->text = text;
    return t;
  }

  std::string Ruta() const { return (dir_ / "datos.dat").string(); }
  // Decodes what is on disk, not what is in memory. An unreadable file fails the test without
  // stopping it and gives a default save, so later comparisons may fail as a consequence.
  MainSaveData Archivo() const {
    ReadResult<MainSaveData> r = DecodeMainSave(LeerBytes(Ruta()));
    EXPECT_TRUE(r) << r.reason;
    return r ? *r.value : MainSaveData{};
  }
  // Takes a pointer to member, so one helper serves each text field of the canvas. It reads
  // through canvas_, which must come from the latest Construir.
  std::string TextoDe(engine::Handle<engine::UiText> CanvasScript::*e) const {
    return (canvas_->*e)->text;
  }
  // Running totals, not per-test counts. Take the value before the action and compare the
  // difference.
  int Errores() const { return Library::CopiesMade("PruebaSonidoError"); }
  int Kachings() const { return Library::CopiesMade("PruebaSonidoKaching"); }

  std::filesystem::path dir_;
  std::unique_ptr<World> world_;
  GameManager* gm_ = nullptr;
  CanvasScript* canvas_ = nullptr;
  engine::TemplateRef error_ = nullptr;
  engine::TemplateRef kaching_ = nullptr;
};

// One call of MostrarAnuncio: the state before, the step expected and the flags after. Only steps
// 1 to 3 have a flag; step 4 shows itself by clearing the third one.
struct CasoAnuncio {
  float reloj;
  bool antes[3];  // steps 1, 2, 3 already done
  int paso;       // the step that fires, 0 for none
  bool despues[3];
  /// As "Reloj179_9_Vistos100_Paso0": the clock, the steps done before and the step that fires.
  friend void PrintTo(const CasoAnuncio& c, std::ostream* os) {
    std::ostringstream reloj;
    reloj << c.reloj;
    std::string r = reloj.str();
    // Test names may hold only letters, digits and underscores, so 179.9 becomes 179_9.
    std::replace(r.begin(), r.end(), '.', '_');
    *os << "Reloj" << r << "_Vistos" << c.antes[0] << c.antes[1] << c.antes[2] << "_Paso" << c.paso;
  }
};

class MostrarAnuncioTest : public GameManagerTest,
                           public ::testing::WithParamInterface<CasoAnuncio> {};

// Clock and flags are set after Construir and no frame runs before the checks, so the clock can be
// compared exactly.
TEST_P(MostrarAnuncioTest, FiresAtMostTheOneStepItsClockAndFlagsAllow) {
  const CasoAnuncio c = GetParam();
  GameManager& gm = Construir();
  int principal = 0, alternativo = 0;
  // The comma expression counts the call and then returns true, telling the game manager that the
  // advert was shown.
  AdHooks::showMain = [&](GameManager&) { return ++principal, true; };
  AdHooks::showAlt = [&] { return ++alternativo, true; };
  GameManager::TiempoDeJuego = c.reloj;
  GameManager::PrimerAnuncioVisto = c.antes[0];
  GameManager::SegundoAnuncioVisto = c.antes[1];
  GameManager::TercerAnuncioVisto = c.antes[2];

  gm.MostrarAnuncio();

  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Log::Count(kLineasAnuncio[i]), c.paso == i + 1 ? 1 : 0) << kLineasAnuncio[i];
  }
  if (c.paso) {  // the whole line, not just a part of it
    EXPECT_THAT(Log::Lines(), ::testing::Contains(std::string(kLineasAnuncio[c.paso - 1])));
  }
  // A step that fires puts the clock back to 0; a call that fires nothing must leave it as it was.
  EXPECT_EQ(GameManager::TiempoDeJuego, c.paso ? 0.0f : c.reloj);
  // Steps 1 to 3 go to the main service and step 4 to the other, so no call may reach both.
  EXPECT_EQ(principal, c.paso >= 1 && c.paso <= 3 ? 1 : 0);
  EXPECT_EQ(alternativo, c.paso == 4 ? 1 : 0);
  EXPECT_EQ(GameManager::PrimerAnuncioVisto, c.despues[0]);
  EXPECT_EQ(GameManager::SegundoAnuncioVisto, c.despues[1]);
  EXPECT_EQ(GameManager::TercerAnuncioVisto, c.despues[2]);
}

// The limits are 80, 180 and 300 seconds, each inclusive: 79.9 fires nothing and 80 fires step 1.
// Flags choose the step before the clock does, so 250 with two steps done waits for 300. A late
// clock skips nothing: 1000 with no flags still fires only step 1. With all three flags set, 300
// fires step 4, which clears the third flag so that step 3 is next.
INSTANTIATE_TEST_SUITE_P(
    Pasos, MostrarAnuncioTest,
    ::testing::Values(CasoAnuncio{79.9f, {false, false, false}, 0, {false, false, false}},
                      CasoAnuncio{80.0f, {false, false, false}, 1, {true, false, false}},
                      CasoAnuncio{180.0f, {false, false, false}, 1, {true, false, false}},
                      CasoAnuncio{179.9f, {true, false, false}, 0, {true, false, false}},
                      CasoAnuncio{180.0f, {true, false, false}, 2, {true, true, false}},
                      CasoAnuncio{250.0f, {true, true, false}, 0, {true, true, false}},
                      CasoAnuncio{300.0f, {true, true, false}, 3, {true, true, true}},
                      CasoAnuncio{300.0f, {true, true, true}, 4, {true, true, false}},
                      CasoAnuncio{1000.0f, {false, false, false}, 1, {true, false, false}},
                      CasoAnuncio{1000.0f, {true, true, false}, 3, {true, true, true}},
                      CasoAnuncio{1000.0f, {true, true, true}, 4, {true, true, false}}),
    ::testing::PrintToStringParamName());

TEST_F(GameManagerTest, LongPlayAlternatesTheTwoServicesEveryThreeHundredSeconds) {
  GameManager& gm = Construir();
  std::string orden;
  AdHooks::showMain = [&](GameManager&) { return orden += 'P', true; };
  AdHooks::showAlt = [&] { return orden += 'A', true; };
  // The clock is set again each round because each step returns it to 0. Steps 1, 2 and 3 give
  // PPP, step 4 gives A and clears the third flag, and the last two rounds repeat steps 3 and 4 as
  // PA.
  for (float reloj : {80.0f, 180.0f, 300.0f, 300.0f, 300.0f, 300.0f}) {
    GameManager::TiempoDeJuego = reloj;
    gm.MostrarAnuncio();
  }
  EXPECT_EQ(orden, "PPPAPA");
  EXPECT_EQ(Log::Count("tercer Anuncio Visto"), 2);
  EXPECT_EQ(Log::Count("Cuarto Anuncio Visto"), 2);
}

// No hook is installed here. The flags must still advance, or the sequence would stay stuck on
// step 1, and two steps without a service must log the missing component once.
TEST_F(GameManagerTest, StepsCountAsDoneWithNoAdvertComponentsAndSayItOncePerScene) {
  GameManager& gm = Construir();
  GameManager::TiempoDeJuego = 80;
  gm.MostrarAnuncio();
  GameManager::TiempoDeJuego = 180;
  gm.MostrarAnuncio();
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 1);
  EXPECT_EQ(Log::Count("segundo Anuncio Visto"), 1);
  EXPECT_TRUE(GameManager::SegundoAnuncioVisto);
  EXPECT_EQ(Log::Count("no InterstitialAdsMain"), 1);
}

TEST_F(GameManagerTest, ClockRunsOnScaledTimeOnlyInLevelsBeforeTheRemoval) {
  Construir();
  // Taken after the first frame, so the check below counts only the line added by one further
  // frame.
  const int lineas = Log::Count("TiempoDeJuego");
  world_->Frame(0.5);
  // The frame run by Construir is included: 0.5 + 1/60, about 0.517. The comparison allows for
  // float rounding in the sum.
  EXPECT_FLOAT_EQ(GameManager::TiempoDeJuego, 0.5f + static_cast<float>(kFrame));
  EXPECT_EQ(Log::Count("TiempoDeJuego"), lineas + 1);

  const float antes = GameManager::TiempoDeJuego;
  // At scale 0 a whole second of real time adds nothing, so a paused level brings no advert
  // closer.
  world_->SetTimeScale(0);
  world_->Frame(1.0);
  EXPECT_EQ(GameManager::TiempoDeJuego, antes);
  world_->SetTimeScale(1);
  GameManager::AnunciosEliminadosComprado = true;
  world_->Frame(1.0);
  EXPECT_EQ(GameManager::TiempoDeJuego, antes);

  GameManager::AnunciosEliminadosComprado = false;
  // The removal is not bought in this scene, so being the menu is the only thing that can hold the
  // clock at 0 through two frames.
  Reiniciar(Escena{.menu = true});
  world_->Frame(1.0);
  EXPECT_EQ(GameManager::TiempoDeJuego, 0.0f);
}

TEST_F(GameManagerTest, RewardPaysAndStandsInForTheFirstStep) {
  GameManager& gm = Construir();
  GameManager::TiempoDeJuego = 50;
  gm.RecompensaAnuncio();
  EXPECT_EQ(GameManager::Monedas, 100);
  EXPECT_EQ(TextoDe(&CanvasScript::MonedasText), "100");
  EXPECT_EQ(Archivo().Monedas, 100);
  EXPECT_EQ(GameManager::TiempoDeJuego, 0.0f);
  EXPECT_TRUE(GameManager::PrimerAnuncioVisto);

  // 80 seconds would normally fire step 1. The reward has already set its flag, so nothing is
  // logged and the clock is not reset; the next step due is the second, at 180.
  GameManager::TiempoDeJuego = 80;
  gm.MostrarAnuncio();
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 0);
  GameManager::TiempoDeJuego = 180;
  gm.MostrarAnuncio();
  EXPECT_EQ(Log::Count("segundo Anuncio Visto"), 1);
}

class FlujoTest : public GameManagerTest {
 protected:
  void SetUp() override {
    GameManagerTest::SetUp();
    // Empty stand-ins only where the real scenes are not linked in.
    for (const char* escena : {"Menu", "Nivel1", "Nivel2", "Nivel3"}) {
      if (!Library::HasScene(escena))
        Library::DefineScene(escena, [](World&) {});
    }
  }
  // The tests accept any of the three levels, since they do not fix which one IniciarJuego picks.
  bool EnUnNivel() const {
    const std::string& s = world_->SceneName();
    return s == "Nivel1" || s == "Nivel2" || s == "Nivel3";
  }
};

TEST_F(FlujoTest, LeavingALevelChecksAdvertsAtOnceAndChangesSceneAfterAScaledTenthOfASecond) {
  GameManager& gm = Construir();
  // The scene change waits on scaled time, so at scale 0 the wait would never end. IrAlMenu
  // therefore has to restore the scale within the call, before the delay starts.
  world_->SetTimeScale(0);  // left from the pause panel
  GameManager::TiempoDeJuego = 80;
  gm.IrAlMenu();
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 1);  // within the call
  EXPECT_EQ(world_->TimeScale(), 1.0f);
  // 0.05 is short of the tenth of a second; the next frame brings the wait to 0.11 and the scene
  // changes.
  world_->Frame(0.05);
  EXPECT_EQ(world_->SceneName(), "");
  world_->Frame(0.06);
  EXPECT_EQ(world_->SceneName(), "Menu");
  EXPECT_EQ(world_->TimeScale(), 1.0f);
}

TEST_F(FlujoTest, StartingFromTheMenuOrAfterTheRemovalSkipsTheCheck) {
  GameManager& menu = Construir(Escena{.menu = true});
  GameManager::TiempoDeJuego = 100;
  menu.IniciarJuego();
  Frames(1);
  EXPECT_TRUE(EnUnNivel()) << world_->SceneName();
  EXPECT_EQ(GameManager::TiempoDeJuego, 100.0f);

  GameManager& nivel = Reiniciar();
  GameManager::AnunciosEliminadosComprado = true;
  GameManager::TiempoDeJuego = 100;
  world_->SetTimeScale(0);
  nivel.IrAlMenu();
  Frames(1);
  EXPECT_EQ(world_->SceneName(), "Menu");
  EXPECT_EQ(world_->TimeScale(), 1.0f);
  EXPECT_EQ(Log::Count("Primer Anuncio Visto"), 0);
}

TEST_F(GameManagerTest, CoinsReachTheTextsAndTheFileBeforeTheNextFrame) {
  GameManager& gm = Construir();
  EXPECT_FALSE(std::filesystem::exists(Ruta()));  // first run writes nothing by itself
  // No frame runs between this call and the checks, so SumarMonedas itself has to update the
  // visible copy, both texts and the file.
  gm.SumarMonedas(25);
  EXPECT_EQ(gm.MonedasVisibles, 25);
  EXPECT_EQ(TextoDe(&CanvasScript::MonedasText), "25");
  EXPECT_EQ(TextoDe(&CanvasScript::MonedasTiendaText), "Monedas: 25");
  EXPECT_EQ(Archivo().Monedas, 25);

  // The shops pay with the message, without any balance check.
  gm.Object().Send("RestarMonedas", engine::Value{int32_t{30}});
  // 25 - 30 leaves -5. A negative balance is a valid state that is shown and saved as it is.
  EXPECT_EQ(GameManager::Monedas, -5);
  EXPECT_EQ(TextoDe(&CanvasScript::MonedasText), "-5");
  EXPECT_EQ(Archivo().Monedas, -5);
  // Saving goes through a temporary file beside the real one, and a finished save must not leave
  // it behind.
  EXPECT_FALSE(std::filesystem::exists(engine::Storage::PathOf("/datos.dat.tmp")));
}

// The printed form is also the test name, where a minus sign is not allowed, so it is spelled out.
struct CasoCompra {
  int32_t saldo;
  bool compra;  // the removal is bought
  /// As "Saldo3999_NoCompra" or "SaldoMenos10_NoCompra".
  friend void PrintTo(const CasoCompra& c, std::ostream* os) {
    *os << "Saldo" << (c.saldo < 0 ? "Menos" : "") << std::abs(c.saldo)
        << (c.compra ? "_Compra" : "_NoCompra");
  }
};

class CompraTest : public GameManagerTest, public ::testing::WithParamInterface<CasoCompra> {};

TEST_P(CompraTest, TheRemovalCostsFourThousandAgainstMonedas) {
  const CasoCompra c = GetParam();
  // Set before the scene is built, which works only because loading is turned off in the next
  // line. Otherwise the missing file would count as a first run and the coins would go to 0.
  GameManager::Monedas = c.saldo;
  CargarYGuardar::primeraVez = false;  // as if already loaded
  GameManager& gm = Construir();
  gm.MonedasVisibles = 0;  // the price is tested against Monedas, not the visible copy
  GameManager::TiempoDeJuego = 42;
  // The templates' copy counts can include earlier cases, so only the differences are compared.
  const int errores = Errores(), kachings = Kachings();

  gm.ComprarQuitarAnuncios();

  EXPECT_EQ(Errores() - errores, c.compra ? 0 : 1);
  EXPECT_EQ(Kachings() - kachings, c.compra ? 1 : 0);
  EXPECT_EQ(GameManager::AnunciosEliminadosComprado, c.compra);
  EXPECT_EQ(GameManager::Monedas, c.compra ? c.saldo - 4000 : c.saldo);
  EXPECT_EQ(canvas_->BotonComprarQuitarAnuncios->interactable, !c.compra);
  EXPECT_EQ(TextoDe(&CanvasScript::TextoEliminarAnuncios),
            c.compra ? "Anuncios Eliminados" : kEtiquetaEscena);
  // Buying also clears the play clock, while a refused purchase leaves the 42 seconds untouched.
  EXPECT_EQ(GameManager::TiempoDeJuego, c.compra ? 0.0f : 42.0f);
  if (c.compra) {
    // With 10000 coins the file must hold 6000, the removal as bought and no motherboards. The
    // purchase saves by itself, with no further call.
    EXPECT_EQ(Archivo(), (MainSaveData{c.saldo - 4000, true, 0}));
  } else {
    // A refusal changes nothing worth keeping, so it must not create the file.
    EXPECT_FALSE(std::filesystem::exists(Ruta()));
  }
}

// 4000 is exactly enough and leaves 0; 3999 is one coin short. The negative case checks that a
// debt is refused like any other low balance.
INSTANTIATE_TEST_SUITE_P(Saldos, CompraTest,
                         ::testing::Values(CasoCompra{4000, true}, CasoCompra{3999, false},
                                           CasoCompra{0, false}, CasoCompra{-10, false},
                                           CasoCompra{10000, true}),
                         ::testing::PrintToStringParamName());

TEST_F(GameManagerTest, BuyingTheRemovalTwiceOnlyRefreshesTheButton) {
  GameManager::Monedas = 5000;
  CargarYGuardar::primeraVez = false;
  GameManager& gm = Construir();
  gm.ComprarQuitarAnuncios();
  ASSERT_EQ(GameManager::Monedas, 1000);
  // Both are put back by hand to the state before the purchase, so only the second call can set
  // them right again.
  canvas_->BotonComprarQuitarAnuncios->interactable = true;
  canvas_->TextoEliminarAnuncios->text = kEtiquetaEscena;
  const int errores = Errores(), kachings = Kachings();

  gm.ComprarQuitarAnuncios();

  // The 1000 coins left would not cover the price. Neither charging nor playing the error sound
  // shows that ownership is tested before the balance.
  EXPECT_EQ(GameManager::Monedas, 1000);
  EXPECT_EQ(Errores(), errores);
  EXPECT_EQ(Kachings(), kachings);
  EXPECT_FALSE(canvas_->BotonComprarQuitarAnuncios->interactable);
  EXPECT_EQ(TextoDe(&CanvasScript::TextoEliminarAnuncios), "Anuncios Eliminados");
}

struct CasoPlacas {
  int32_t placas;
  const char* contador;
  const char* instrucciones;
  friend void PrintTo(const CasoPlacas& c, std::ostream* os) { *os << "Placas" << c.placas; }
};

class PlacasTest : public GameManagerTest, public ::testing::WithParamInterface<CasoPlacas> {};

TEST_P(PlacasTest, TheFirstFrameWritesTheCounterAndTheGoalMessage) {
  const CasoPlacas c = GetParam();
  // Written before Construir because the file is read during its first frame. The counter has to
  // show the loaded number in that same frame, so loading must come before the texts are written.
  EscribirBytes(Ruta(), EncodeSave(MainSaveData{0, false, c.placas}));
  Construir();
  EXPECT_EQ(TextoDe(&CanvasScript::ComputadorasHackeadasTotales), c.contador);
  EXPECT_EQ(TextoDe(&CanvasScript::InstruccionesDePlacasMadre), c.instrucciones);
}

// The message changes from 150 upwards, not only at 150, and the counter is not capped: 151 shows
// as 151/150.
INSTANTIATE_TEST_SUITE_P(Meta, PlacasTest,
                         ::testing::Values(CasoPlacas{149, "149/150", kInstruccionesEscena},
                                           CasoPlacas{150, "150/150", kMetaTexto},
                                           CasoPlacas{151, "151/150", kMetaTexto}),
                         ::testing::PrintToStringParamName());

TEST_F(GameManagerTest, AMotherboardIsSavedButShownOnlyInTheNextScene) {
  GameManager& gm = Construir();
  // The count reaches the file within the call, but the text keeps what the first frame wrote.
  // Code that needs the new number on screen cannot rely on this method.
  gm.AumentarPlacasMadresTotales();
  EXPECT_EQ(Archivo().ComputadorasHackeadasTotales, 1);
  EXPECT_EQ(TextoDe(&CanvasScript::ComputadorasHackeadasTotales), "0/150");
}

TEST_F(GameManagerTest, DeletingTheGameKeepsTheMotherboards) {
  EscribirBytes(Ruta(), EncodeSave(MainSaveData{500, true, 37}));
  GameManager& gm = Construir();
  // Coins and the removal are cleared in memory and in the file alike; the 37 motherboards stay in
  // both.
  gm.BorrarPartida();
  EXPECT_EQ(GameManager::Monedas, 0);
  EXPECT_FALSE(GameManager::AnunciosEliminadosComprado);
  EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, 37);
  EXPECT_EQ(Archivo(), (MainSaveData{0, false, 37}));
}

TEST_F(GameManagerTest, TheFirstFrameShowsABoughtRemoval) {
  EscribirBytes(Ruta(), EncodeSave(MainSaveData{250, true, 0}));
  Construir();
  EXPECT_EQ(TextoDe(&CanvasScript::MonedasTiendaText), "Monedas: 250");
  EXPECT_FALSE(canvas_->BotonComprarQuitarAnuncios->interactable);
  EXPECT_EQ(TextoDe(&CanvasScript::TextoEliminarAnuncios), "Anuncios Eliminados");
  EXPECT_EQ(world_->vSyncCount, 0);
  EXPECT_EQ(world_->targetFrameRate, 120);
}

TEST_F(GameManagerTest, ProgressComesBackAfterARestartButPlayTimeDoesNot) {
  GameManager& gm = Construir();
  gm.SumarMonedas(4250);
  gm.ComprarQuitarAnuncios();
  for (int i = 0; i < 37; ++i)
    gm.AumentarPlacasMadresTotales();
  // Changed in memory only: the save has no place for the clock or the advert flags, so they must
  // be back at their start after the restart.
  GameManager::TiempoDeJuego = 90;
  GameManager::PrimerAnuncioVisto = true;
  const std::vector<std::uint8_t> bytes = LeerBytes(Ruta());
  ASSERT_EQ(bytes.size(), 215u);
  // The last ten bytes are the three members in order, low byte first, and one closing byte. 4250
  // - 4000 = 250 is FA 00 00 00, the bought removal is 01, and 37 is 25 00 00 00.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 10, bytes.end()),
            (std::vector<std::uint8_t>{0xFA, 0, 0, 0, 1, 0x25, 0, 0, 0, 0x0B}));

  Reiniciar();
  EXPECT_EQ(GameManager::Monedas, 250);
  EXPECT_TRUE(GameManager::AnunciosEliminadosComprado);
  EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, 37);
  EXPECT_EQ(TextoDe(&CanvasScript::MonedasText), "250");
  EXPECT_EQ(TextoDe(&CanvasScript::ComputadorasHackeadasTotales), "37/150");
  // Exactly 0 even though Construir ran a frame: the loaded removal already stops the clock in
  // that first frame.
  EXPECT_EQ(GameManager::TiempoDeJuego, 0.0f);
  EXPECT_FALSE(GameManager::PrimerAnuncioVisto);
  EXPECT_FALSE(CargarYGuardar::primeraVez);

  // Within one process the file is read once: a later scene keeps the values in memory.
  EscribirBytes(Ruta(), EncodeSave(MainSaveData{1, false, 1}));
  CambiarDeEscena();
  Construir();
  // Still 250 and not the 1 in the file, because primeraVez is false after the first good load.
  EXPECT_EQ(GameManager::Monedas, 250);
}

TEST_F(GameManagerTest, ANegativeBalanceRoundTripsAsTwosComplement) {
  GameManager& gm = Construir();
  gm.RestarMonedas(300);
  const std::vector<std::uint8_t> bytes = LeerBytes(Ruta());
  ASSERT_EQ(bytes.size(), 215u);
  // -300 is FFFFFED4 in 32 bits, stored low byte first. The range covers only the four bytes of
  // Monedas.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 10, bytes.end() - 6),
            (std::vector<std::uint8_t>{0xD4, 0xFE, 0xFF, 0xFF}));
  Reiniciar();
  EXPECT_EQ(GameManager::Monedas, -300);
  EXPECT_EQ(TextoDe(&CanvasScript::MonedasTiendaText), "Monedas: -300");
}

struct CasoIlegible {
  const char* nombre;
  // A plain function, so the bytes are built when the test runs. It is called once for the file
  // and again for each comparison, so it must return the same bytes every time.
  std::vector<std::uint8_t> (*contenido)();
  friend void PrintTo(const CasoIlegible& c, std::ostream* os) { *os << c.nombre; }
};

class IlegibleTest : public GameManagerTest, public ::testing::WithParamInterface<CasoIlegible> {};

TEST_P(IlegibleTest, KeepsTheValuesAndTriesAgainInTheNextScene) {
  EscribirBytes(Ruta(), GetParam().contenido());
  GameManager::Monedas = 77;  // values the process already had
  GameManager::ComputadorasHackeadasTotales = 5;
  prueba::AvisosEsperados avisos;
  Construir();
  EXPECT_EQ(GameManager::Monedas, 77);
  EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, 5);
  EXPECT_TRUE(CargarYGuardar::primeraVez);
  EXPECT_EQ(avisos.Contar("CargarYGuardar: cannot load " + Ruta()), 1);

  // The next save replaces the file, and the next component reads it; the unreadable bytes are
  // kept beside it rather than lost.
  gm_->SumarMonedas(1);
  EXPECT_EQ(Archivo(), (MainSaveData{78, false, 5}));
  EXPECT_EQ(LeerBytes(Ruta() + ".ilegible"), GetParam().contenido());
  gm_->SumarMonedas(0);
  EXPECT_EQ(LeerBytes(Ruta() + ".ilegible"), GetParam().contenido());
  EXPECT_EQ(avisos.Contar("CargarYGuardar: a copy of the unreadable " + Ruta() + " is kept as " +
                          Ruta() + ".ilegible"),
            1);
  EXPECT_EQ(avisos.Lineas().size(), 2u);
  GameManager::Monedas = 0;
  CambiarDeEscena();
  Construir();
  EXPECT_EQ(GameManager::Monedas, 78);
  EXPECT_FALSE(CargarYGuardar::primeraVez);
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, IlegibleTest,
    ::testing::Values(CasoIlegible{"Basura",
                                   [] {
                                     return std::vector<std::uint8_t>{'h', 'o', 'l', 'a'};
                                   }},
                      CasoIlegible{"Vacio", [] { return std::vector<std::uint8_t>{}; }},
                      CasoIlegible{"Truncado",
                                   [] {
                                     // Less than half of the 215 bytes of a whole save, so the
                                     // members at its end are missing.
                                     auto b = EncodeSave(MainSaveData{9, true, 9});
                                     b.resize(100);
                                     return b;
                                   }},
                      CasoIlegible{"OtraClase", [] { return EncodeSave(SkinShopSaveData{}); }},
                      CasoIlegible{"DemasiadoLargo",
                                   [] {
                                     // Begins with a complete save, so a reader that stopped after
                                     // the last member would accept it. The 9785 zero bytes behind
                                     // it have to make it unreadable.
                                     auto b = EncodeSave(MainSaveData{9, true, 9});
                                     b.resize(10000, 0);
                                     return b;
                                   }}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(GameManagerTest, AFailedWriteKeepsTheOldFileAndTheValuesInMemory) {
  GameManager& gm = Construir();
  gm.SumarMonedas(100);
  engine::Storage::FailNextWriteAfter(20);  // the disk fills up partway
  prueba::AvisosEsperados avisos;
  gm.SumarMonedas(1);
  EXPECT_EQ(GameManager::Monedas, 101);
  EXPECT_EQ(Archivo().Monedas, 100);
  EXPECT_THAT(avisos.Lineas(), ElementsAre(HasSubstr("CargarYGuardar: save not written")));
  EXPECT_FALSE(std::filesystem::exists(engine::Storage::PathOf("/datos.dat.tmp")));

  gm.SumarMonedas(1);  // the next save writes the values again
  EXPECT_EQ(Archivo().Monedas, 102);
}

// A damaged file and then a full disk: the save that fails must leave the damaged file where it
// was, so the next scene does not mistake the missing file for a first run and zero the coins.
TEST_F(GameManagerTest, AFailedSaveOverADamagedFileLosesNothing) {
  const std::vector<std::uint8_t> danado{'h', 'o', 'l', 'a'};
  EscribirBytes(Ruta(), danado);
  GameManager::Monedas = 77;
  prueba::AvisosEsperados avisos;
  Construir();
  engine::Storage::FailNextWriteAfter(20);
  gm_->SumarMonedas(3);
  EXPECT_EQ(LeerBytes(Ruta()), danado);
  EXPECT_EQ(LeerBytes(Ruta() + ".ilegible"), danado);
  EXPECT_EQ(avisos.Contar("CargarYGuardar: save not written, the previous file is kept"), 1);

  CambiarDeEscena();
  Construir();
  EXPECT_EQ(GameManager::Monedas, 80);
  EXPECT_TRUE(CargarYGuardar::primeraVez);
  gm_->SumarMonedas(1);
  EXPECT_EQ(Archivo(), (MainSaveData{81, false, 0}));
  EXPECT_EQ(LeerBytes(Ruta() + ".ilegible"), danado);
  // Each of the two scenes found the file damaged; the second found its copy already kept.
  EXPECT_EQ(avisos.Contar("CargarYGuardar: cannot load"), 2);
  EXPECT_EQ(avisos.Contar("CargarYGuardar: a copy of the unreadable"), 1);
  EXPECT_EQ(avisos.Lineas().size(), 4u);
}

TEST_F(GameManagerTest, MissingCanvasSoundsAndSaveAreSkippedWithOneLineEach) {
  GameManager& gm = Construir(Escena{.canvas = false, .sonidos = false, .guardado = false});
  gm.SumarMonedas(10);
  gm.ComprarQuitarAnuncios();
  gm.ComprarQuitarAnuncios();
  Frames(1);
  gm.SumarMonedas(10);
  EXPECT_EQ(GameManager::Monedas, 20);
  EXPECT_EQ(Log::Count("GameManager: no CanvasScript"), 1);
  EXPECT_EQ(Log::Count("GameManager: no CargarYGuardar"), 1);
  EXPECT_FALSE(std::filesystem::exists(Ruta()));
}

TEST_F(GameManagerTest, SaveQueryReadsMembersThroughTheGamesReader) {
  GameManager& gm = Construir();
  gm.SumarMonedas(-7);
  gm.AumentarPlacasMadresTotales();
  // The file name works with or without its leading slash. This test writes no datosTienda.dat,
  // and a file that is not there reads as unreadable rather than as an error.
  const std::string script =
      "expect save datos.dat Monedas -7\n"
      "expect save /datos.dat ComputadorasHackeadasTotales 1\n"
      "expect save datos.dat AnunciosEliminadosComprado false\n"
      "expect save datosTienda.dat Arma1Comprada unreadable\n";
  // 0 means that every expectation in the script held.
  EXPECT_EQ(engine::Scenario::Run("consulta", script, *world_), 0);
  EscribirBytes(Ruta(), {1, 2, 3});
  EXPECT_EQ(
      engine::Scenario::Run("ilegible", "expect save datos.dat Monedas unreadable\n", *world_), 0);
  // The file still holds the three stray bytes, yet an unknown member gives 2 instead of passing
  // as unreadable, so a misspelt name in a script cannot go unnoticed.
  EXPECT_EQ(engine::Scenario::Run("miembro", "expect save datos.dat Nada 0\n", *world_), 2);
}

}  // namespace
}  // namespace caza
