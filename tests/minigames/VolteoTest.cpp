// The flip mini-game's player over the scene "MiniJuego2": its start, its presses and the floors.
#include <string>

#include "MiniJuegoTestKit.h"
#include "minigames/PlayerMiniJuego2.h"

namespace minijuegos_test {
namespace {

constexpr const char* kSonidoPulsar = "flip";

class VolteoTest : public MiniJuegoTest {
 protected:
  PlayerMiniJuego2& Jugador() { return *Objeto("Player").Get<PlayerMiniJuego2>(); }
  float Altura() { return Objeto("Player").Position().y; }
};

struct CasoVolteo {
  const char* nombre;
  float velocidad;   ///< The scene's Velocidad.
  bool arribaAbajo;  ///< The scene's direction: true down.
  bool quieto;
  int pulsaciones;  ///< Presses in the first frame.
  float recorrido;  ///< Height gained in the 0.25 s after it.
  friend void PrintTo(const CasoVolteo& c, std::ostream* os) { *os << c.nombre; }
};

class PulsacionesTest : public VolteoTest, public ::testing::WithParamInterface<CasoVolteo> {};

// From the middle of the screen, clear of both floors.
TEST_P(PulsacionesTest, EachPressReversesAtEightAndPlaysItsSound) {
  const CasoVolteo& c = GetParam();
  CargarSinSpawner("MiniJuego2");
  Objeto("Player").SetPosition(Vec2{-6, 0});
  Jugador().Velocidad = c.velocidad;
  Jugador().ArribaAbajo = c.arribaAbajo;
  Jugador().Quieto = c.quieto;
  Frames(1);
  const float inicio = Altura();
  for (int i = 0; i < c.pulsaciones; ++i)
    Jugador().CambiarSalto();
  Esperar(0.25);
  EXPECT_NEAR(Altura() - inicio, c.recorrido, 0.01f);
  EXPECT_EQ(Sonidos(kSonidoPulsar), c.pulsaciones);
  EXPECT_EQ(Jugador().Quieto, c.quieto && c.pulsaciones == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arranques, PulsacionesTest,
    ::testing::Values(CasoVolteo{"SinPulsarVaComoLaEscena", 3, true, false, 0, -0.75f},
                      CasoVolteo{"SinPulsarQuietoSeQueda", 3, true, true, 0, 0},
                      CasoVolteo{"UnaPulsacionInvierteA8", 3, true, false, 1, 2},
                      CasoVolteo{"UnaPulsacionSacaDelPiso", 3, false, true, 1, -2},
                      CasoVolteo{"DosEnUnFrameDejanElSentido", 3, true, false, 2, -2}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VolteoTest, AFloorStopsThePlayerWhereItsContactBegins) {
  CargarSinSpawner("MiniJuego2");
  Frames(3);  // the lower floor's contact comes with the first physics step
  const float abajo = Altura();
  ASSERT_TRUE(Jugador().Quieto) << "the scene starts it on the lower floor";
  Jugador().CambiarSalto();
  Esperar(1.5);
  EXPECT_TRUE(Jugador().Quieto);
  const float arriba = Altura();
  EXPECT_NEAR(arriba, -abajo, 0.3f) << "on the upper floor, as far in as on the lower one";
  Esperar(0.5);
  EXPECT_EQ(Altura(), arriba);

  Jugador().CambiarSalto();
  Esperar(1.5);
  EXPECT_TRUE(Jugador().Quieto);
  EXPECT_NEAR(Altura(), abajo, 0.3f);
}

}  // namespace
}  // namespace minijuegos_test
