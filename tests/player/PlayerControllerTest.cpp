// The player's health, hurt window, death, healing, movement, facing and knife, over the combat
// scene of the weapon tests.
#include <gmock/gmock.h>

#include <vector>

#include "platform/core/Library.h"
#include "platform/render/Animator.h"
#include "platform/ui/UiJoystick.h"
#include "player/CuchilloScript.h"
#include "scenes/Apertura.h"
#include "weapons/CombateTestKit.h"

namespace combate_test {
namespace {

class PlayerTest : public CombateTest {
 protected:
  bool Activo(const char* name) { return Objeto(name).ActiveInScene(); }
  // Reads the field by class and field name, so the tests depend on that name staying the same.
  bool MiraALaDerecha() { return Campo<bool>(Jugador(), "PlayerController", "_facingRight"); }
  // Sends the damage from the hurt box up to the player. It still arrives while HurtPlayer is
  // inactive, which lets the tests hit again inside the hurt window.
  void Golpe(int32_t dano) { Objeto("HurtPlayer").SendUpwards("DanoPlayer", dano); }
  engine::UiJoystick& Stick() { return *Objeto("Joystick").Get<engine::UiJoystick>(); }
  engine::Animator& Animacion() { return *Objeto("Player").Get<engine::Animator>(); }
};

struct CasoSalud {
  const char* nombre;
  int32_t inicial;
  std::vector<int32_t> golpes;
  int32_t final;
  bool vivo;
  // GoogleTest finds this by argument-dependent lookup and prints the case name in failures
  // instead of the raw bytes.
  friend void PrintTo(const CasoSalud& c, std::ostream* os) { *os << c.nombre; }
};

class SaludJugadorTest : public PlayerTest, public ::testing::WithParamInterface<CasoSalud> {};

TEST_P(SaludJugadorTest, DamageLeavesTheHealthAndStateGiven) {
  const CasoSalud& c = GetParam();
  Cargar();
  // Set after loading, because Salud is static and loading a scene can itself change it, as the
  // menu does.
  PlayerController::Salud = c.inicial;
  for (int32_t dano : c.golpes) {
    Golpe(dano);
    // Checked before the frame runs, since the hit must set the flag inside the call itself.
    EXPECT_TRUE(CameraShake::cameraShake->startShake);
    Frames(1);
  }
  EXPECT_EQ(PlayerController::Salud, c.final);
  EXPECT_EQ(Texto("SaludText"), std::to_string(c.final));
  EXPECT_EQ(Sonidos("hurt"), static_cast<int>(c.golpes.size()))
      << "the hurt sound plays at every hit";
  EXPECT_EQ(Activo("Controles"), c.vivo);
  EXPECT_EQ(Activo("WeaponsPadre"), c.vivo);
  EXPECT_EQ(Objeto("Player").Get<engine::BoxCollider2D>()->Enabled(), c.vivo);
  EXPECT_EQ(Jugador().speed, c.vivo ? 5.0f : 0.0f);
  EXPECT_EQ(Animacion().TriggerCount("Death"), c.vivo ? 0 : 1);
  // The killing hit triggers Death in place of Hurt. Three survived hits give 3 Hurt and 0 Death;
  // one lethal hit gives 0 Hurt and 1 Death.
  EXPECT_EQ(Animacion().TriggerCount("Hurt"), static_cast<int>(c.golpes.size()) - (c.vivo ? 0 : 1));
  // Just past the one-second delay shared by the game over panel and the return of the hurt box,
  // so exactly one of the two must have happened.
  Esperar(1.1);
  EXPECT_EQ(Activo("PanelGameOver"), !c.vivo);
  EXPECT_EQ(Activo("HurtPlayer"), c.vivo);
}

// 10 less three hits of 3 leaves 1. 2 less 5 would be -3 and is held at 0. Starting from 0, any
// hit still counts as a death.
INSTANTIATE_TEST_SUITE_P(Golpes, SaludJugadorTest,
                         ::testing::Values(CasoSalud{"TresDeTresDejanUno", 10, {3, 3, 3}, 1, true},
                                           CasoSalud{"ExactoACeroMata", 3, {3}, 0, false},
                                           CasoSalud{"DebajoDeCeroQuedaEnCero", 2, {5}, 0, false},
                                           CasoSalud{"SinSaludMuereAlPrimero", 0, {1}, 0, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(PlayerTest, HurtWindowLastsOneSecondFromTheFirstHit) {
  Cargar();
  PlayerController::Salud = 10;
  Golpe(1);
  Frames(1);
  EXPECT_FALSE(Activo("HurtPlayer"));
  Esperar(0.5);
  Golpe(1);  // a second reactivation starts; the first is not stopped
  // About 0.95 s after the first hit, so the box is still off. The next wait passes 1 s, while the
  // second hit's own reactivation is not due until about 1.5 s.
  Esperar(0.45);
  EXPECT_FALSE(Activo("HurtPlayer"));
  Esperar(0.1);
  EXPECT_TRUE(Activo("HurtPlayer"));
}

TEST_F(PlayerTest, LethalHitDuringAPendingReactivationKeepsTheHurtBoxOff) {
  Cargar();
  PlayerController::Salud = 5;
  Golpe(3);
  Esperar(0.5);
  Golpe(3);
  // Goes well past 1 s, when the first hit's reactivation falls due. It must not switch the hurt
  // box of a dead player back on.
  Esperar(2.0);
  EXPECT_FALSE(Activo("HurtPlayer"));
  EXPECT_TRUE(Activo("PanelGameOver"));
  EXPECT_EQ(PlayerController::Salud, 0);
}

TEST_F(PlayerTest, GameOverPanelWaitsForScaledTime) {
  Cargar();
  PlayerController::Salud = 1;
  Golpe(1);
  Esperar(0.5);
  // Half of the one-second delay has passed. The 2 s waited at scale 0 must add nothing to it.
  world->SetTimeScale(0);
  Esperar(2.0);
  EXPECT_FALSE(Activo("PanelGameOver")) << "held back by the pause";
  world->SetTimeScale(1);
  // 0.5 + 0.4 is 0.9 s of scaled time, still short of the delay; the 0.15 s after it makes 1.05 s.
  Esperar(0.4);
  EXPECT_FALSE(Activo("PanelGameOver"));
  Esperar(0.15);
  EXPECT_TRUE(Activo("PanelGameOver"));
  EXPECT_EQ(world->TimeScale(), 1.0f) << "death leaves the time scale alone";
  EXPECT_EQ(world->SceneName(), kEscena);
}

TEST_F(PlayerTest, HealingHasNoCeiling) {
  Cargar();
  PlayerController::Salud = 9;
  Objeto("Player").Send("RecuperaSalud", 5);
  // 9 + 5 goes past the 10 the menu scene starts with and is not cut back to it.
  EXPECT_EQ(PlayerController::Salud, 14);
  EXPECT_EQ(Texto("SaludText"), "14");
}

struct CasoStick {
  const char* nombre;
  Vec2 stick;
  bool walk;
  // The distance does not depend on how far the stick is pushed: 0.05 still covers 5 units. On the
  // diagonal each axis gets 5 / √2 = 3.5355.
  Vec2 recorrido;  ///< After one second at speed 5.
  bool gira;       ///< The player turns around.
  friend void PrintTo(const CasoStick& c, std::ostream* os) { *os << c.nombre; }
};

class StickJugadorTest : public PlayerTest, public ::testing::WithParamInterface<CasoStick> {};

TEST_P(StickJugadorTest, AnyPushRunsAtFullSpeedAlongTheStick) {
  const CasoStick& c = GetParam();
  Cargar();
  // The first selection of the scene turned the player to face right (unmirrored).
  ASSERT_FALSE(MiraALaDerecha());
  // The name `_facingRight` reads the other way round here: false goes with an unmirrored sprite
  // that looks right.
  ASSERT_FALSE(SpriteDe("Player").flipX);
  Stick().SetInput(c.stick);
  Esperar(1.0);
  const Vec3 p = Objeto("Player").Position();
  // The tolerance leaves room for one physics step more or less: 0.02 s at speed 5 is 0.1.
  EXPECT_NEAR(p.x, c.recorrido.x, 0.11f);
  EXPECT_NEAR(p.y, c.recorrido.y, 0.11f);
  // Walk follows the horizontal push alone, so a purely vertical push moves the player with Walk
  // still false.
  EXPECT_EQ(Animacion().GetBool("Walk"), c.walk);
  EXPECT_EQ(MiraALaDerecha(), c.gira);
  EXPECT_EQ(SpriteDe("Player").flipX, c.gira);
  EXPECT_EQ(SpriteDe("Skins").flipX, c.gira);
}

INSTANTIATE_TEST_SUITE_P(
    Empujes, StickJugadorTest,
    ::testing::Values(CasoStick{"Completo", {1, 0}, true, {5, 0}, false},
                      CasoStick{"Leve", {0.05f, 0}, true, {5, 0}, false},
                      CasoStick{"Izquierda", {-0.3f, 0}, true, {-5, 0}, true},
                      CasoStick{"SoloVertical", {0, 0.4f}, false, {0, 5}, false},
                      CasoStick{"Diagonal", {0.5f, 0.5f}, true, {3.5355f, 3.5355f}, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(PlayerTest, WallsStopThePlayer) {
  Cargar();
  // Centred at 2 and 0.4 wide, so its near face is at 1.8; half the player's width, 0.3, stops the
  // centre at 1.5. With no wall the player would reach 5.
  Muro("Pared", {2, 0}, {0.4f, 4});
  Stick().SetInput({1, 0});
  Esperar(1.0);
  // The wall's face is at 1.8 and the player's box is 0.6 wide.
  EXPECT_NEAR(Objeto("Player").Position().x, 1.5f, 0.05f);
  EXPECT_NEAR(Objeto("Player").Position().y, 0.0f, 0.01f);
}

TEST_F(PlayerTest, WithATargetRunningTheOtherWayDoesNotTurnThePlayer) {
  Cargar();
  Diana("Derecha", {3, 0});
  // One frame for the weapons to find the target. Without it the stick alone would decide the
  // facing.
  Frames(1);
  ASSERT_TRUE(Armas().TargetLocalizado);
  Stick().SetInput({-1, 0});
  Frames(10);
  EXPECT_FALSE(MiraALaDerecha());
  EXPECT_FALSE(SpriteDe("Player").flipX) << "the target on the right keeps the player unmirrored";
}

TEST_F(PlayerTest, KnifeSwingsAgainOnlyAfterBothKnivesArePutAway) {
  Cargar();
  Diana("Cerca", {0.9f, 0});
  // Sounds are compared with this starting count, so copies made earlier do not matter.
  const int antes = Copias("SonidoCuchillo");
  Canvas().UsarElCuchillo();
  EXPECT_TRUE(Activo("Cuchillo1"));
  EXPECT_TRUE(Activo("Cuchillo2"));
  EXPECT_EQ(Copias("SonidoCuchillo"), antes + 1);
  Frames(3);
  Canvas().UsarElCuchillo();
  EXPECT_EQ(Copias("SonidoCuchillo"), antes + 1) << "a swing is still under way";
  EXPECT_EQ(Golpes("Cerca").Impactos, 1) << "only the knife on the target's side touches it";
  EXPECT_FLOAT_EQ(Golpes("Cerca").DanoRecibido, 15);

  // Puts the second knife away by hand. The first is still out, so the next swing is refused: both
  // must be away, not just one.
  Objeto("Cuchillo2").Get<CuchilloScript>()->Desactiva();
  Canvas().UsarElCuchillo();
  EXPECT_EQ(Copias("SonidoCuchillo"), antes + 1) << "the other knife is still out";

  Esperar(0.3);  // the swing clip ends and puts the first knife away
  EXPECT_FALSE(Activo("Cuchillo1"));
  Canvas().UsarElCuchillo();
  EXPECT_EQ(Copias("SonidoCuchillo"), antes + 2);
  Frames(3);
  // The second swing touches the same target again, so hits are limited to one per swing and not
  // one per target.
  EXPECT_EQ(Golpes("Cerca").Impactos, 2);
}

// Salud is static, so it outlives the scene's objects: 10 - 4 = 6 and 6 - 1 = 5 carry over between
// loads, until loading the menu sets it back to 10.
TEST_F(PlayerTest, HealthCarriesFromSceneToSceneAndTheMenuRestoresIt) {
  Cargar(kEscenaMenu);
  EXPECT_EQ(PlayerController::Salud, 10);
  Golpe(4);
  Cargar(kEscena);
  EXPECT_EQ(PlayerController::Salud, 6);
  EXPECT_EQ(Texto("SaludText"), "6");
  Golpe(1);
  Cargar(kEscena);
  EXPECT_EQ(PlayerController::Salud, 5);
  Cargar(kEscenaMenu);
  EXPECT_EQ(PlayerController::Salud, 10);
}

// The menu's player: no weapons, no canvas, no joystick. The calls that need them are skipped
// with one debug line per scene, and the rest of each step runs.
TEST_F(PlayerTest, WithoutWeaponsOrCanvasTheMissingCallsAreSkippedOncePerScene) {
  const auto construir = [](World& w) {
    escenas::CrearGameManager(w, true);
    escenas::CrearJugador(w, {0, 0}, nullptr);
    // Switched off while the scene is still being built, before creation hooks run, so no
    // WeaponsScript becomes the current one.
    w.FindAny("WeaponsPadre")->SetActive(false);
  };
  engine::Library::DefineScene("PruebaMenuSoloJugador", construir);
  ASSERT_TRUE(world->LoadSceneNow("PruebaMenuSoloJugador"));
  Frames(2);
  EXPECT_EQ(PlayerController::Salud, 10);
  const bool antes = MiraALaDerecha();
  // An odd number of flips, so the end state differs from the start. The repeats also show that
  // the missing weapons are logged once and not at every call.
  Jugador().Flip();
  Jugador().Flip();
  Jugador().Flip();
  EXPECT_EQ(MiraALaDerecha(), !antes);
  EXPECT_EQ(SpriteDe("Player").flipX, !antes);
  EXPECT_EQ(engine::Log::Count("PlayerController: no current WeaponsScript"), 1);
  EXPECT_EQ(engine::Log::Count("PlayerController: no current CanvasScript"), 1);
  Objeto("Player").Send("DanoPlayer", 3);
  EXPECT_EQ(PlayerController::Salud, 7);
  // The hit lowers the health from 10 to 7 although there is no canvas to show it, and the canvas
  // message is not logged again.
  EXPECT_EQ(engine::Log::Count("PlayerController: no current CanvasScript"), 1);

  ASSERT_TRUE(world->LoadSceneNow("PruebaMenuSoloJugador"));
  Frames(1);
  Jugador().Flip();
  // The count runs on across scenes: one line from the first load and one from the second.
  EXPECT_EQ(engine::Log::Count("PlayerController: no current WeaponsScript"), 2)
      << "once more in the new scene";
}

}  // namespace
}  // namespace combate_test
