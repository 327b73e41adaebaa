// The cues of the weapons and the hits: the lock-on marker following the target the weapons
// hold, the hit flash and sound, an empty weapon's slot and the shaken padlock of a locked one.
#include "comun/DestelloDeGolpe.h"
#include "enemies/Dianas.h"
#include "platform/core/Library.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/Ui.h"
#include "scenes/Apertura.h"
#include "weapons/CasillasDeArmas.h"
#include "weapons/CombateTestKit.h"
#include "weapons/MarcaObjetivo.h"

namespace combate_test {
namespace {

constexpr const char* kEscenaNivel = "PruebaRetroalimentacion";

// A level's HUD: weapons 2 to 5 locked, one practice target built as the sandbox builds them.
const bool kEscenaDeNivel = [] {
  engine::Library::DefineScene(kEscenaNivel, [](World& w) {
    escenas::Lienzo l = escenas::AbrirEscena(w, {.conSacudida = true});
    engine::UiJoystick& stick = escenas::CrearHudArmas(l);
    escenas::Jugador j = escenas::CrearJugador(w, {0, 0}, &stick);
    escenas::CrearDianas(w, *j.armas, {{3, 0}});
  });
  return true;
}();

class RetroalimentacionTest : public CombateTest {
 protected:
  GameObject& Marca() { return Objeto("MarcaObjetivo"); }
  bool MarcaVisible() { return Marca().Get<engine::Sprite>()->Shown(); }
  CasillasDeArmas& Casillas() { return *Objeto("RuedaDeArmas").Get<CasillasDeArmas>(); }
  engine::Ui& Ui() { return world->GetService<engine::Ui>(); }
  float CandadoX(int n) {
    return Objeto("Arma" + std::to_string(n) + "Candado").Get<engine::UiImage>()->position.x;
  }
};

TEST_F(RetroalimentacionTest, TheMarkerSitsOnTheHeldTargetThroughEveryDropAndHidesWithoutOne) {
  Cargar();
  Frames(1);
  EXPECT_FALSE(MarcaVisible()) << "no enemies, no marker";

  GameObject& lejos = Diana("Lejos", {-5, 1});
  GameObject& fuera = Diana("Fuera", {20, 0});
  Frames(1);
  ASSERT_EQ(Armas().TargetTransform.Get(), &lejos);
  EXPECT_TRUE(MarcaVisible());
  EXPECT_EQ(Marca().Position().XY(), (Vec2{-5, 1}));

  // The weapons drop their target every 0.5 s and pick it again in the next scan; the marker
  // must follow what they hold after the scan, so it neither blinks nor lags.
  for (int i = 0; i < 70; ++i) {
    lejos.SetPosition(Vec2{-5, 1 + 0.01f * static_cast<float>(i)});
    Frames(1);
    ASSERT_TRUE(MarcaVisible()) << "frame " << i;
    ASSERT_EQ(Marca().Position().XY(), lejos.Position().XY()) << "frame " << i;
  }

  // The target now held is the later one in range, and the marker moves to it.
  fuera.SetPosition(Vec2{2, 0});
  Frames(1);
  ASSERT_EQ(Armas().TargetTransform.Get(), &fuera);
  EXPECT_EQ(Marca().Get<MarcaObjetivo>()->Objetivo.Get(), &fuera);
  EXPECT_EQ(Marca().Position().XY(), (Vec2{2, 0}));

  // Out of range, it is held until the next drop; then there is none and the marker goes.
  lejos.SetPosition(Vec2{40, 0});
  fuera.SetPosition(Vec2{40, 5});
  Esperar(0.6);
  EXPECT_EQ(Armas().TargetTransform.Get(), nullptr);
  EXPECT_FALSE(MarcaVisible());
}

TEST_F(RetroalimentacionTest, TheMarkerLeavesAParkedTargetAndTheWeaponsPutAway) {
  Cargar();
  GameObject& d = Diana("Aparcada", {2, 0});
  Frames(1);
  ASSERT_TRUE(MarcaVisible());
  d.SetActive(false);  // held, but gone from the scene
  Frames(1);
  EXPECT_FALSE(MarcaVisible());

  d.SetActive(true);
  Frames(1);
  ASSERT_TRUE(MarcaVisible());
  Jugador().WeaponsPadre->SetActive(false);  // as at the player's death
  Frames(1);
  EXPECT_FALSE(MarcaVisible());
}

TEST_F(RetroalimentacionTest, AHitFlashesWhiteThenFadesAndATargetPlaysItsHitSound) {
  Cargar(kEscenaNivel);
  GameObject& diana = Objeto("Diana1");
  engine::Sprite& sprite = *diana.Get<engine::Sprite>();
  diana.Send("DanoEnemy", engine::Value(10.0f));
  EXPECT_EQ(sprite.flash, 1.0f);
  EXPECT_EQ(Sonidos("enemy_hurt"), 1);
  Esperar(0.2);
  EXPECT_EQ(sprite.flash, 0.0f);

  // Two hits in quick succession: the second restarts the flash and plays its own sound.
  diana.Send("DanoEnemy", engine::Value(10.0f));
  Frames(3);
  diana.Send("DanoEnemy", engine::Value(10.0f));
  Frames(3);
  EXPECT_EQ(sprite.flash, 1.0f);
  EXPECT_EQ(Sonidos("enemy_hurt"), 3);
  EXPECT_EQ(diana.Get<DestelloDeGolpe>()->Golpes, 3);
}

TEST_F(RetroalimentacionTest, APlayerHitFlashesBodyAndColourWithOnlyItsOwnHurtSound) {
  Cargar();
  GameObject& jugador = Jugador().Object();
  jugador.Send("DanoPlayer", engine::Value(int32_t{1}));
  EXPECT_EQ(jugador.Get<engine::Sprite>()->flash, 1.0f);
  EXPECT_EQ(SpriteDe("Skins").flash, 1.0f);
  Frames(1);
  EXPECT_EQ(Sonidos("hurt"), 1);
  EXPECT_EQ(Sonidos("enemy_hurt"), 0);
  Esperar(0.2);
  EXPECT_EQ(jugador.Get<engine::Sprite>()->flash, 0.0f);
}

TEST_F(RetroalimentacionTest, AnEmptyWeaponGreysItsSlotAndShowsZeroSilently) {
  Cargar();
  ASSERT_TRUE(Ui().ClickButton("Arma3"));
  Frames(1);
  EXPECT_FALSE(Objeto("Arma3Vacia").ActiveInScene());
  const engine::Color lleno = Objeto("Arma3Icono").Get<engine::UiImage>()->color;

  WeaponsScript::MunicionBazooka = 1;
  Armas().CambiarArma(3);
  Canvas().PlayerDispara();
  Frames(1);
  EXPECT_EQ(WeaponsScript::MunicionBazooka, 0);
  EXPECT_TRUE(Casillas().Vacia(3));
  EXPECT_TRUE(Objeto("Arma3Vacia").ActiveInScene());
  EXPECT_EQ(Texto("Arma3Vacia"), "0");
  EXPECT_NE(Objeto("Arma3Icono").Get<engine::UiImage>()->color, lleno);
  EXPECT_FALSE(Objeto("Arma1Vacia").ActiveInScene()) << "only the empty weapon's slot";

  // Firing it stays silent: no shot, no sound beyond the one shot before.
  const int sonidos = Sonidos("bazooka");
  Esperar(0.8);
  Canvas().PlayerDispara();
  Frames(1);
  EXPECT_EQ(Sonidos("bazooka"), sonidos);

  // A box refills it and the slot comes back.
  Armas().RecargarBalas();
  Frames(1);
  EXPECT_FALSE(Objeto("Arma3Vacia").ActiveInScene());
  EXPECT_EQ(Objeto("Arma3Icono").Get<engine::UiImage>()->color, lleno);
}

TEST_F(RetroalimentacionTest, ATapOrKeyOnALockedSlotShakesItsPadlockAndSelectsNothing) {
  Cargar(kEscenaNivel);
  const float reposo = CandadoX(4);
  const float reposo5 = CandadoX(5);
  const int botones = Sonidos("button");
  ASSERT_TRUE(Ui().ClickButton("Arma4Bloqueada"));
  Frames(2);
  EXPECT_EQ(Casillas().Sacudidas, 1);
  EXPECT_NE(CandadoX(4), reposo) << "the padlock is off its place mid-shake";
  EXPECT_EQ(CandadoX(5), reposo5) << "the others stay";

  ASSERT_TRUE(world->GetService<engine::Shortcuts>().Input("5", true));
  world->GetService<engine::Shortcuts>().Input("5", false);
  Frames(1);
  EXPECT_EQ(Casillas().Sacudidas, 2);

  for (int i = 0; i < 30; ++i)
    world->Frame(0.02);
  EXPECT_EQ(CandadoX(4), reposo) << "back at rest";
  EXPECT_EQ(Armas().NuermoArmaActivo, 1);
  EXPECT_TRUE(CanvasScript::Arma1RevolverSeleccionada);
  EXPECT_EQ(Sonidos("button"), botones) << "a refusal is silent";
  EXPECT_EQ(Sonidos("error"), 0);
}

}  // namespace
}  // namespace combate_test
