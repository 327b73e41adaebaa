// The joystick mini-game's player over the scene "MiniJuego3": any push runs at full speed along
// the stick, and nothing moves while the game is paused.
#include <string>

#include "MiniJuegoTestKit.h"
#include "platform/ui/UiJoystick.h"

namespace minijuegos_test {
namespace {

struct CasoStick {
  const char* nombre;
  Vec2 stick;
  float escala;    ///< The time scale.
  Vec2 recorrido;  ///< After 0.4 s at speed 5.
  friend void PrintTo(const CasoStick& c, std::ostream* os) { *os << c.nombre; }
};

class StickTest : public MiniJuegoTest, public ::testing::WithParamInterface<CasoStick> {};

TEST_P(StickTest, AnyPushRunsAtFullSpeedAlongTheStick) {
  const CasoStick& c = GetParam();
  CargarSinSpawner("MiniJuego3");
  constexpr Vec2 kInicio{-6, -1};  // room on every side in the corridor
  Objeto("Player").SetPosition(kInicio);
  Frames(1);
  Objeto("Joystick").Get<engine::UiJoystick>()->SetInput(c.stick);
  world->SetTimeScale(c.escala);
  Esperar(0.4);
  const Vec3 p = Objeto("Player").Position();
  // 0.4 s of 60 frames a second may hold one physics step more than 20: 0.1 further.
  EXPECT_NEAR(p.x, kInicio.x + c.recorrido.x, 0.11f);
  EXPECT_NEAR(p.y, kInicio.y + c.recorrido.y, 0.11f);
  EXPECT_NEAR((p.XY() - kInicio).Length(), c.recorrido.Length(), 0.11f);
}

INSTANTIATE_TEST_SUITE_P(
    Empujes, StickTest,
    ::testing::Values(CasoStick{"Completo", {1, 0}, 1, {2, 0}},
                      CasoStick{"Leve", {0.05f, 0}, 1, {2, 0}},
                      CasoStick{"DiagonalNoMasRapida", {0.6f, 0.6f}, 1, {1.4142f, 1.4142f}},
                      CasoStick{"HaciaAtrasYArriba", {-0.2f, 0.1f}, 1, {-1.7889f, 0.8944f}},
                      CasoStick{"Suelto", {0, 0}, 1, {0, 0}},
                      CasoStick{"EnElUmbral", {0.00001f, 0}, 1, {0, 0}},
                      CasoStick{"JustoPasadoElUmbral", {0, 0.00002f}, 1, {0, 2}},
                      CasoStick{"EnPausa", {1, 0}, 0, {0, 0}}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace minijuegos_test
