// The jump mini-game: the jump and its refusals, the ground probe, the obstacles' travel and
// the two ends, over the scene "MiniJuego1" and a bare probe fixture.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "MiniJuegoTestKit.h"
#include "minigames/PlayerMiniJuego.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"

namespace minijuegos_test {
namespace {

// The clips of the sound manager's jump sound and of the player's own.
constexpr const char* kSonidoManager = "jump";
constexpr const char* kSonidoPropio = "jump_push";

class SaltoTest : public MiniJuegoTest {
 protected:
  PlayerMiniJuego& Jugador() { return *Objeto("Player").Get<PlayerMiniJuego>(); }
  engine::Rigidbody2D& Cuerpo() { return *Objeto("Player").Get<engine::Rigidbody2D>(); }
  // Returns the count of the player's own clip, and on each call also checks that the manager's
  // clip has started as often. A refused jump therefore shows as an unchanged number.
  int Saltos() {
    EXPECT_EQ(Sonidos(kSonidoManager), Sonidos(kSonidoPropio)) << "every jump plays both sounds";
    return Sonidos(kSonidoPropio);
  }
  /// The scene with no spawner, the player settled on the ground.
  void EnElSuelo() {
    // With the spawner off, no spawned obstacle can end the game and freeze time during the waits
    // of these tests.
    CargarSinSpawner("MiniJuego1");
    Esperar(0.5);
  }
};

TEST_F(SaltoTest, AJumpPushesUpOnceAndPlaysBothSounds) {
  EnElSuelo();
  const float suelo = Objeto("Player").Position().y;
  Jugador().Saltar();
  Jugador().Saltar();  // the same frame: the first jump still lasts
  EXPECT_EQ(Saltos(), 1);
  EXPECT_TRUE(Jugador().Saltando);
  // Read before a frame runs, so gravity has not yet taken anything off the launch speed.
  EXPECT_NEAR(Cuerpo().Velocity().y, Jugador().JumpForce, 0.01f) << "an impulse on a 1 kg body";

  // Long enough for the jump's own time to run out. With Saltando false and the player more than 1
  // unit up, the ground probe alone is left to refuse the next press.
  Esperar(0.3);
  ASSERT_GT(Objeto("Player").Position().y, suelo + 1);
  EXPECT_FALSE(Jugador().Saltando);
  Jugador().Saltar();  // in the air
  EXPECT_EQ(Saltos(), 1);

  Esperar(1.5);
  EXPECT_NEAR(Objeto("Player").Position().y, suelo, 0.02f) << "landed";
  Jugador().Saltar();
  EXPECT_EQ(Saltos(), 2);
}

// With no push the player stays on the ground, so only the jump's own time can refuse it.
TEST_F(SaltoTest, OnTheGroundASecondJumpWaitsOutTheFirstsTime) {
  EnElSuelo();
  Jugador().JumpForce = 0;
  Jugador().Saltar();
  // The jump's time has to end between the next two presses: 2/60 s after the jump is still
  // refused, 4/60 s is accepted.
  Frames(2);  // 0.033 s
  Jugador().Saltar();
  EXPECT_EQ(Saltos(), 1);
  Frames(2);  // 0.067 s
  Jugador().Saltar();
  EXPECT_EQ(Saltos(), 2);
}

struct CasoSonda {
  const char* nombre;
  float hueco;        ///< From the player's box down to the ground's top.
  const char* capa;   ///< The ground's layer.
  bool mascaraVacia;  ///< GroundLayer holds no layer at all.
  bool enElSuelo;
  friend void PrintTo(const CasoSonda& c, std::ostream* os) { *os << c.nombre; }
};

class SondaTest : public MiniJuegoTest, public ::testing::WithParamInterface<CasoSonda> {};

// A bare player with no gravity over a ground box, on an otherwise empty world.
TEST_P(SondaTest, TheProbeReachesEightHundredthsBelowTheBoxOnTheGroundLayersOnly) {
  const CasoSonda& c = GetParam();
  constexpr Vec2 kCaja{0.6f, 0.9f};
  const engine::TemplateRef sonido = engine::Library::DefineTemplate(
      "PruebaSonidoSalto", [](GameObject& o) { o.Add<engine::OneShotSound>(kSonidoPropio); });
  PlayerMiniJuego* jugador = nullptr;
  world->Build([&] {
    GameObject& suelo = world->CreateObject("Suelo");
    suelo.layer = engine::PhysicsLayers::Index(c.capa);
    // Puts the ground's top exactly `hueco` below the player's box, which is centred on the
    // origin. For 0.06 the centre is at -0.45 - 0.06 - 0.5 = -1.01, so the top is at -0.51,
    // against a box bottom of -0.45.
    suelo.SetPosition(Vec2{0, -kCaja.y / 2 - c.hueco - 0.5f});
    suelo.Add<engine::BoxCollider2D>()->SetSize({4, 1});
    GameObject& p = world->CreateObject("Player");
    p.Add<engine::BoxCollider2D>()->SetSize(kCaja);
    // Without this the player would fall during the frame below and the gap would no longer be the
    // one under test.
    p.Add<engine::Rigidbody2D>()->SetGravityScale(0);
    jugador = p.Add<PlayerMiniJuego>();
    jugador->GroundLayer = c.mascaraVacia ? engine::LayerMask{} : engine::LayerMask::Of({"Ground"});
    jugador->JumpForce = 1;
    jugador->JumpSound = sonido;
  });
  Frames(1);
  EXPECT_EQ(jugador->IsGrounded(), c.enElSuelo);
  // The probe logs what it found. SetUp cleared the log, so the single call above must account for
  // the one line.
  EXPECT_EQ(engine::Log::Count(std::string("PlayerMiniJuego.IsGrounded: ") +
                               (c.enElSuelo ? "Suelo" : "none")),
            1);
  jugador->Saltar();
  // Only the player's own clip is checked, as this world is built without a sound manager.
  EXPECT_EQ(Sonidos(kSonidoPropio), c.enElSuelo ? 1 : 0);
}

// Gaps of 0.06 and 0.12 lie on either side of the 0.08 reach. The last two cases touch the ground,
// so only the layer mask can refuse them.
INSTANTIATE_TEST_SUITE_P(
    Suelos, SondaTest,
    ::testing::Values(CasoSonda{"Tocando", 0, "Ground", false, true},
                      CasoSonda{"DentroDelAlcance", 0.06f, "Ground", false, true},
                      CasoSonda{"FueraDelAlcance", 0.12f, "Ground", false, false},
                      CasoSonda{"OtraCapa", 0, "Default", false, false},
                      CasoSonda{"SinCapasDeSuelo", 0, "Ground", true, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoSentido {
  const char* nombre;
  bool left, right, down;
  Vec2 recorrido;  ///< After 1 s at speed 3.
  float giro;      ///< Degrees about z.
  friend void PrintTo(const CasoSentido& c, std::ostream* os) { *os << c.nombre; }
};

class SentidoTest : public MiniJuegoTest, public ::testing::WithParamInterface<CasoSentido> {};

TEST_P(SentidoTest, AnObstacleTravelsAlongItsFlagsUntilItsNineSecondsAreUp) {
  const CasoSentido& c = GetParam();
  CargarSinSpawner("MiniJuego1");
  constexpr Vec2 kInicio{6, 3};  // its path stays clear of the player
  // The flags and speed are replaced before a frame runs, so the template's own values never move
  // this copy.
  PinchoScript& p = Obstaculo("Pincho", kInicio);
  p.Left = c.left;
  p.Right = c.right;
  p.Down = c.down;
  p.Velocidad = 3;
  GameObject& o = p.Object();
  Esperar(1.0);
  // The tolerance is what speed 3 covers in 0.02 s.
  EXPECT_NEAR(o.Position().x, kInicio.x + c.recorrido.x, 0.06f);
  EXPECT_NEAR(o.Position().y, kInicio.y + c.recorrido.y, 0.06f);
  EXPECT_FLOAT_EQ(o.LocalRotation(), c.giro);
  // The handle turns false once the object is destroyed; the reference `o` must not be used after
  // that.
  const engine::ObjectHandle h = &o;
  // The waits add up to 8.9 s here and 9.1 s after the next one, either side of the limit.
  Esperar(7.9);
  EXPECT_TRUE(h) << "still there before 9 s";
  Esperar(0.2);
  EXPECT_FALSE(h) << "removed at 9 s";
}

// Each flag adds its own full-speed axis: left with down gives (-3, -3), about 4.24 units and not
// 3. Only down turns the obstacle over.
INSTANTIATE_TEST_SUITE_P(
    Banderas, SentidoTest,
    ::testing::Values(CasoSentido{"Izquierda", true, false, false, {-3, 0}, 0},
                      CasoSentido{"Derecha", false, true, false, {3, 0}, 0},
                      CasoSentido{"AbajoYDadoLaVuelta", false, false, true, {0, -3}, 180},
                      CasoSentido{"IzquierdaYAbajoSeSuman", true, false, true, {-3, -3}, 180},
                      CasoSentido{"NingunaSeQueda", false, false, false, {0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(SaltoTest, TheThirtiethObstacleScoresAndPlaysItsSoundBeforeThePanelShows) {
  CargarSinSpawner("MiniJuego1");
  Frames(1);
  Contador().Contador = 29;
  std::string marcadorAlMostrarse;
  // The -1 values cannot come from the game, so they would show that the hook never ran.
  int monedasAlMostrarse = -1;
  float escalaAlMostrarse = -1;
  // The panel must still be inactive here, because the hook runs only once, at creation. It
  // records the state at the moment of showing, which checks after the frames could not tell apart
  // from later changes.
  Objeto("PantallaMiniJuegoCompletado").Add<Testigo>()->alCrearse = [&] {
    marcadorAlMostrarse = Marcador();
    monedasAlMostrarse = Sonidos("coin");
    escalaAlMostrarse = world->TimeScale();
  };
  Obstaculo("Pincho", kContador);
  Frames(3);
  EXPECT_TRUE(Activo("PantallaMiniJuegoCompletado"));
  EXPECT_EQ(marcadorAlMostrarse, "30/30");
  EXPECT_EQ(monedasAlMostrarse, 1);
  EXPECT_EQ(escalaAlMostrarse, 0.0f);
  EXPECT_FALSE(Activo("PantallaGameOver"));
  EXPECT_EQ(Contador().Contador, 30);
}

TEST_F(SaltoTest, AHitAndTheThirtiethCountInOneStepShowBothPanels) {
  CargarSinSpawner("MiniJuego1");
  Frames(1);
  Contador().Contador = 29;
  // Both obstacles are placed on their targets before the next frame, so the two contacts fall in
  // the same physics step. Neither ending cancels the other, even though time is stopped.
  Obstaculo("Pincho", kContador);
  Obstaculo("Pincho", Objeto("Player").Position().XY());
  Frames(3);
  EXPECT_TRUE(Activo("PantallaMiniJuegoCompletado"));
  EXPECT_TRUE(Activo("PantallaGameOver"));
  EXPECT_EQ(world->TimeScale(), 0.0f);
  EXPECT_EQ(Sonidos("error"), 1) << "the obstacle's own error sound";
}

TEST_F(SaltoTest, LeftAloneTheJumpGameIsLostWithinTwelveSeconds) {
  Cargar("MiniJuego1");
  Esperar(12);
  EXPECT_TRUE(Activo("PantallaGameOver"));
  EXPECT_FALSE(Activo("PantallaMiniJuegoCompletado"));
  EXPECT_EQ(world->TimeScale(), 0.0f);
  // The player was hit before an obstacle got as far as the counting trigger.
  EXPECT_EQ(Marcador(), "0/30");
}

}  // namespace
}  // namespace minijuegos_test
