// The loop that earns a motherboard, end to end through the real controls: three computers
// hacked in a level, the screen closed, the mini-game the cycle names, won, and the way on.
#include <sstream>
#include <string>
#include <vector>

#include "MiniJuegoTestKit.h"
#include "minigames/ComputadorSpawnerScript.h"
#include "platform/core/Random.h"
#include "platform/scenario/Scenario.h"
#include "progress/GameManager.h"
#include "ui/CanvasScript.h"

namespace minijuegos_test {
namespace {

// The obstacle each mini-game spawns, by number.
constexpr const char* kObstaculos[] = {"Pincho", "Sierra", "SierraGrande"};

class BucleTest : public MiniJuegoTest {
 protected:
  int Guion(const std::string& texto) { return engine::Scenario::Run("bucle", texto, *world); }

  // Walks to each lit computer, hacks it and waits for the count; the last close is the caller's.
  void HackearTres() {
    std::vector<Vec3> encendidas;
    for (const engine::ObjectHandle& c :
         ComputadorSpawnerScript::computadorSpawnerScript->Computadoras) {
      if (c && c->ActiveInScene())
        encendidas.push_back(c->Position());
    }
    ASSERT_EQ(encendidas.size(), 3u);
    for (size_t i = 0; i < encendidas.size(); ++i) {
      std::ostringstream g;
      g << "teleport Player " << encendidas[i].x << " " << encendidas[i].y << "\nframes 3\n"
        << "click BotonHackear\nclick BotonHack\nwait 1.1\n"
        << "expect text ComputadorasHackeadasTextGUI " << i + 1 << "/3\n";
      if (i + 1 < encendidas.size())
        g << "click BotonCerrarPC\nexpect scene Nivel1\n";
      ASSERT_EQ(Guion(g.str()), 0) << g.str();
    }
  }
};

struct CasoBucle {
  const char* nombre;
  int32_t ciclo;        ///< NumeroDeMiniJuego before the level: the mini-game after it is one more.
  const char* boton;    ///< The completion panel's control pressed, twice.
  const char* destino;  ///< "Nivel" for any level, else the scene.
  friend void PrintTo(const CasoBucle& c, std::ostream* os) { *os << c.nombre; }
};

class BucleCasoTest : public BucleTest, public ::testing::WithParamInterface<CasoBucle> {};

TEST_P(BucleCasoTest, ThreeHacksLeadToTheCyclesMiniGameWhoseWinCountsOneMotherboard) {
  const CasoBucle& c = GetParam();
  engine::Random::Seed(1);
  CanvasScript::NumeroDeMiniJuegoDefinido = true;
  CanvasScript::NumeroDeMiniJuego = c.ciclo;
  const int32_t siguiente = c.ciclo + 1;
  ASSERT_EQ(Guion("load Nivel1\n"), 0);
  HackearTres();
  const std::string escena = "MiniJuego" + std::to_string(siguiente);
  ASSERT_EQ(Guion("click BotonCerrarPC\nexpect scene " + escena + "\nframes 2\n"), 0);

  // Won by script: 29 counted, and the first obstacle put into the counting trigger.
  std::ostringstream g;
  g << "set TriggerContadorSalto.Contador 29\n"
    << "teleport " << kObstaculos[c.ciclo] << " " << kContador.x << " " << kContador.y
    << "\nframes 3\nexpect active PantallaMiniJuegoCompletado true\n"
    << "click " << c.boton << "\nclick " << c.boton << "\n"
    << "expect save /datos.dat ComputadorasHackeadasTotales 1\nwait 0.2\n";
  ASSERT_EQ(Guion(g.str()), 0) << g.str();
  if (std::string(c.destino) == "Nivel") {
    EXPECT_EQ(world->SceneName().rfind("Nivel", 0), 0u) << world->SceneName();
  } else {
    EXPECT_EQ(world->SceneName(), c.destino);
    EXPECT_EQ(Guion("frames 1\nexpect text ComputadorasHackeadasTotales 1/150\n"), 0);
  }
  EXPECT_EQ(GameManager::ComputadorasHackeadasTotales, 1);
  EXPECT_EQ(world->TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    TresMiniJuegos, BucleCasoTest,
    ::testing::Values(CasoBucle{"SaltoYAlMenu", 0, "BotonMenuCompletado", "Menu"},
                      CasoBucle{"VolteoYOtroNivel", 1, "BotonNivelCompletado", "Nivel"},
                      CasoBucle{"PasilloYAlMenu", 2, "BotonMenuCompletado", "Menu"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace minijuegos_test
