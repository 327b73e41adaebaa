// Motherboards won in the mini-games, and leaving them: a win counts exactly one, saved at once,
// whatever the panel's controls are pressed and how often; a loss counts none; and once a
// control is pressed, nothing in the mini-game can freeze the way out again.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MiniJuegoTestKit.h"
#include "platform/ui/UiButton.h"
#include "progress/GameManager.h"
#include "progress/SaveFormat.h"

namespace minijuegos_test {
namespace {

// The three scenes and the obstacle template each one spawns.
struct Escena {
  const char* nombre;
  const char* obstaculo;
};
constexpr Escena kEscenas[] = {
    {"MiniJuego1", "Pincho"}, {"MiniJuego2", "Sierra"}, {"MiniJuego3", "SierraGrande"}};

constexpr const char* kNivelCompletado = "BotonNivelCompletado";
constexpr const char* kMenuCompletado = "BotonMenuCompletado";
constexpr const char* kNivelPerdido = "BotonNivelGameOver";
constexpr const char* kMenuPerdido = "BotonMenuGameOver";

class PlacasMadreTest : public MiniJuegoTest {
 protected:
  void Abrir(const Escena& e) {
    escena_ = e;
    CargarSinSpawner(e.nombre);
    Frames(3);
  }
  /// The 30th obstacle reaches the counting trigger: the completion panel shows, frozen.
  void Ganar() {
    Contador().Contador = 29;
    Obstaculo(escena_.obstaculo, kContador);
    Frames(3);
    ASSERT_TRUE(Activo("PantallaMiniJuegoCompletado"));
    ASSERT_EQ(world->TimeScale(), 0.0f);
  }
  /// An obstacle meets the player: the game-over panel shows, frozen.
  void Perder() {
    Obstaculo(escena_.obstaculo, Objeto("Player").Position().XY());
    Frames(3);
    ASSERT_TRUE(Activo("PantallaGameOver"));
    ASSERT_EQ(world->TimeScale(), 0.0f);
  }
  void Pulsar(const char* boton) {
    ASSERT_TRUE(Ui().ClickButton(boton));
    Frames(1);
  }
  int32_t EnElArchivo() {
    std::ifstream in(dir_ / "datos.dat", std::ios::binary);
    if (!in)
      return 0;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const ReadResult<MainSaveData> r = DecodeMainSave(bytes);
    EXPECT_TRUE(r) << r.reason;
    return r ? r.value->ComputadorasHackeadasTotales : -1;
  }
  bool EnUnNivel() { return world->SceneName().rfind("Nivel", 0) == 0; }

  Escena escena_{};
};

TEST_F(PlacasMadreTest, AWinCountsOneMotherboardInTheSaveFileAtOnce) {
  for (const Escena& e : kEscenas) {
    SCOPED_TRACE(e.nombre);
    const int32_t antes = GameManager::ComputadorasHackeadasTotales;
    Abrir(e);
    Ganar();
    Pulsar(kNivelCompletado);
    EXPECT_EQ(world->SceneName(), e.nombre) << "the scene changes 0.1 s later";
    EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, antes + 1);
    EXPECT_EQ(EnElArchivo(), antes + 1);
    Esperar(0.2);
    EXPECT_TRUE(EnUnNivel()) << world->SceneName();
    EXPECT_EQ(world->TimeScale(), 1.0f);
  }
}

TEST_F(PlacasMadreTest, ALossCountsNoMotherboard) {
  Abrir(kEscenas[0]);
  Perder();
  Pulsar(kMenuPerdido);
  Esperar(0.2);
  EXPECT_EQ(world->SceneName(), "Menu");
  EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, 0);
  EXPECT_EQ(EnElArchivo(), 0);
}

struct CasoPulsaciones {
  const char* nombre;
  std::vector<const char*> botones;  ///< Clicked one frame apart, within the 0.1 s.
  const char* destino;               ///< "Nivel" for a level, else the scene.
  friend void PrintTo(const CasoPulsaciones& c, std::ostream* os) { *os << c.nombre; }
};

class PulsacionesPanelTest : public PlacasMadreTest,
                             public ::testing::WithParamInterface<CasoPulsaciones> {};

TEST_P(PulsacionesPanelTest, TheFirstPressIsTheOnlyOneThatCounts) {
  const CasoPulsaciones& c = GetParam();
  Abrir(kEscenas[0]);
  Ganar();
  for (const char* boton : c.botones)
    Pulsar(boton);
  EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, 1);
  EXPECT_EQ(EnElArchivo(), 1);
  for (const char* boton : {kNivelCompletado, kMenuCompletado, kNivelPerdido, kMenuPerdido})
    EXPECT_FALSE(Objeto(boton).Get<engine::UiButton>()->interactable) << boton;
  Esperar(0.2);
  EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, 1);
  if (std::string(c.destino) == "Nivel") {
    EXPECT_TRUE(EnUnNivel()) << world->SceneName();
  } else {
    EXPECT_EQ(world->SceneName(), c.destino);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paneles, PulsacionesPanelTest,
    ::testing::Values(
        CasoPulsaciones{"NivelDosVeces", {kNivelCompletado, kNivelCompletado}, "Nivel"},
        CasoPulsaciones{
            "MenuTresVeces", {kMenuCompletado, kMenuCompletado, kMenuCompletado}, "Menu"},
        CasoPulsaciones{"NivelYLuegoMenu", {kNivelCompletado, kMenuCompletado}, "Nivel"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// What could end the mini-game again during the 0.1 s of scaled time before the next scene.
struct CasoCongelado {
  const char* nombre;
  bool ganado;    ///< The completion panel, else the game-over panel.
  bool aJugador;  ///< An obstacle about to touch the player, else the counting trigger.
  friend void PrintTo(const CasoCongelado& c, std::ostream* os) { *os << c.nombre; }
};

class CongeladoTest : public PlacasMadreTest,
                      public ::testing::WithParamInterface<CasoCongelado> {};

TEST_P(CongeladoTest, AfterAPanelPressNothingPausesTheWayOut) {
  const CasoCongelado& c = GetParam();
  Abrir(kEscenas[0]);
  if (c.ganado) {
    Ganar();
  } else {
    Perder();
  }
  // Right of its target, moving left onto it as soon as time runs again.
  const Vec2 blanco = c.aJugador ? Objeto("Player").Position().XY() : kContador;
  Obstaculo("Pincho", blanco + Vec2{0.7f, 0});
  Objeto("Spawner").SetActive(true);  // its first obstacle and its loop start with time
  Pulsar(c.ganado ? kNivelCompletado : kNivelPerdido);
  Esperar(0.3);
  EXPECT_TRUE(EnUnNivel()) << world->SceneName() << ": stuck at time scale " << world->TimeScale();
  EXPECT_EQ(world->TimeScale(), 1.0f);
  EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, c.ganado ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Salidas, CongeladoTest,
    ::testing::Values(CasoCongelado{"GanadoYUnPinchoAlcanzaAlJugador", true, true},
                      CasoCongelado{"GanadoYUnTrigesimoPrimero", true, false},
                      CasoCongelado{"PerdidoYOtroPinchoAlcanzaAlJugador", false, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Within the scene, after the press: the obstacles stand, nothing counts, the spawner makes
// nothing and the game-over panel stays hidden.
TEST_F(PlacasMadreTest, APanelPressStopsTheSpawnerAndTheObstacles) {
  Abrir(kEscenas[0]);
  Ganar();
  PinchoScript& cerca = Obstaculo("Pincho", Objeto("Player").Position().XY() + Vec2{0.7f, 0});
  Obstaculo("Pincho", kContador + Vec2{0.7f, 0});
  const Vec3 quieto = cerca.Object().Position();
  Objeto("Spawner").SetActive(true);
  Pulsar(kNivelCompletado);
  const int obstaculos = engine::Library::CopiesMade("Pincho");
  Esperar(0.08);  // inside the 0.1 s
  EXPECT_EQ(cerca.Object().Position(), quieto);
  EXPECT_FALSE(Activo("PantallaGameOver"));
  EXPECT_EQ(Contador().Contador, 30);
  EXPECT_EQ(Marcador(), "30/30");
  EXPECT_EQ(engine::Library::CopiesMade("Pincho"), obstaculos) << "the spawner made nothing";
  EXPECT_EQ(world->TimeScale(), 1.0f);
}

}  // namespace
}  // namespace minijuegos_test
