// The weapon buttons and the wheel: selection flags and highlights, locks, the fire, knife and
// game-over buttons as a finger uses them.
#include <gmock/gmock.h>

#include <string>

#include "platform/core/Library.h"
#include "platform/ui/Ui.h"
#include "scenes/Apertura.h"
#include "weapons/CombateTestKit.h"

namespace combate_test {
namespace {

constexpr const char* kEscenaBloqueada = "PruebaCombateBloqueado";
// Entry i here and entry i of kBanderas belong to weapon i + 1. Seleccion walks both with one
// index, so the two orders must match.
const char* const kImagenes[] = {"RevolverImage", "EscopetaImage", "BazookaImage",
                                 "GrenadeLuncherImage", "MachinegunImage"};
bool* const kBanderas[] = {
    &CanvasScript::Arma1RevolverSeleccionada, &CanvasScript::Arma2EscopetaSeleccionada,
    &CanvasScript::Arma3BazookaSeleccionada, &CanvasScript::Arma4GrenadeLuncherSeleccionada,
    &CanvasScript::Arma5MachinegunSeleccionada};

// A level's HUD: weapons 2 to 5 locked.
const bool kEscenaDeNivel = [] {
  engine::Library::DefineScene(kEscenaBloqueada, [](World& w) {
    escenas::Lienzo l = escenas::AbrirEscena(w, {.conSacudida = true});
    // The kit's own scenes pass true here to unlock every weapon; leaving it out keeps the locks
    // on 2 to 5.
    engine::UiJoystick& stick = escenas::CrearHudArmas(l);
    escenas::CrearJugador(w, {0, 0}, &stick);
  });
  return true;
}();

class ControlesTest : public CombateTest {
 protected:
  /// Which highlight images show and which flags are set, as "10000".
  std::string Seleccion() {
    std::string imagenes, banderas;
    for (size_t i = 0; i < 5; ++i) {
      imagenes += Objeto(kImagenes[i]).ActiveInScene() ? '1' : '0';
      banderas += *kBanderas[i] ? '1' : '0';
    }
    // The two strings are compared on every call, so a test that checks only the returned flags
    // checks the images too.
    EXPECT_EQ(imagenes, banderas) << "highlights follow the flags";
    return banderas;
  }
  /// Which of Arma1..Arma5 show, and which overlays of 2..5, as "10000/1111".
  std::string Rueda() {
    // The second group starts at weapon 2, so its first digit is Arma2Bloqueada. Unlocking weapon
    // 2 turns "10000/1111" into "11000/0111": its button shows and its overlay goes.
    std::string out;
    for (int n = 1; n <= 5; ++n)
      out += Objeto("Arma" + std::to_string(n)).ActiveInScene() ? '1' : '0';
    out += '/';
    for (int n = 2; n <= 5; ++n)
      out += Objeto("Arma" + std::to_string(n) + "Bloqueada").ActiveInScene() ? '1' : '0';
    return out;
  }
  engine::Ui& Ui() { return world->GetService<engine::Ui>(); }
};

TEST_F(ControlesTest, AFreshProcessStartsWithTheRevolverHighlighted) {
  Cargar(kEscenaBloqueada);
  EXPECT_EQ(Seleccion(), "10000");
  EXPECT_EQ(Armas().NuermoArmaActivo, 1);
  EXPECT_TRUE(Objeto("Revolver").ActiveSelf());
  EXPECT_EQ(Rueda(), "10000/1111");
}

// The flags are class-level and no ReiniciarProceso runs between the two loads, which is how the
// choice outlives the first scene.
TEST_F(ControlesTest, ASelectionIsRememberedIntoTheNextScene) {
  Cargar();
  ASSERT_TRUE(Ui().ClickButton("Arma5"));
  Frames(1);
  EXPECT_EQ(Seleccion(), "00001");
  Cargar(kEscenaBloqueada);  // remembered even where the wheel has it locked
  EXPECT_EQ(Seleccion(), "00001");
  EXPECT_EQ(Armas().NuermoArmaActivo, 5);
  EXPECT_TRUE(Objeto("Machinegun").ActiveSelf());
}

// The revolver's flag is already set in a fresh process, so two are set when the scene loads.
// Expecting "10000" means the bazooka's flag must be cleared, not just passed over.
TEST_F(ControlesTest, OnlyTheFirstSetFlagIsRestored) {
  CanvasScript::Arma3BazookaSeleccionada = true;  // beside the revolver's
  Cargar();
  EXPECT_EQ(Seleccion(), "10000");
}

TEST_F(ControlesTest, ANumberOutsideTheWheelClearsTheSelectionAndTellsNoOne) {
  Cargar();
  for (int32_t n : {0, 6, -1}) {
    // Selecting weapon 1 first gives each round a flag to clear; without it the later numbers
    // would start from "00000" and prove nothing.
    Canvas().CambiarArma(1);
    Canvas().CambiarArma(n);
    EXPECT_EQ(Seleccion(), "00000") << n;
    EXPECT_EQ(Armas().NuermoArmaActivo, 1) << n;
  }
  engine::Registry::Invoke(Canvas().Object(), "CanvasScript", "CambiarArma", 2);
  EXPECT_EQ(Seleccion(), "01000");
  engine::Registry::Invoke(Canvas().Object(), "CanvasScript", "DesactivarBoolArmas");
  EXPECT_EQ(Seleccion(), "00000");
  EXPECT_EQ(Armas().NuermoArmaActivo, 2) << "clearing the flags leaves the weapon in hand";
}

struct CasoCompra {
  int32_t numero;
  const char* rueda;
  friend void PrintTo(const CasoCompra& c, std::ostream* os) { *os << "Arma" << c.numero; }
};
// ControlesTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RuedaCompraTest : public ControlesTest, public ::testing::WithParamInterface<CasoCompra> {};

TEST_P(RuedaCompraTest, VerificarArmasCompradasUnlocksOnlyWeaponsTwoToFive) {
  Cargar(kEscenaBloqueada);
  RuedaDeArmasScript::ruedaDeArmasScript->VerificarArmasCompradas(GetParam().numero);
  EXPECT_EQ(Rueda(), GetParam().rueda);
}

// 0 and 6 lie just outside the wheel, 1 has no lock to lift, and 2 and 5 are the ends of the
// lockable range.
INSTANTIATE_TEST_SUITE_P(Numeros, RuedaCompraTest,
                         ::testing::Values(CasoCompra{1, "10000/1111"}, CasoCompra{0, "10000/1111"},
                                           CasoCompra{6, "10000/1111"}, CasoCompra{2, "11000/0111"},
                                           CasoCompra{5, "10001/1110"}),
                         [](const auto& info) {
                           return "Arma" + std::to_string(info.param.numero);
                         });

TEST_F(ControlesTest, ALockedSlotTakesTheTapAndSelectsNothing) {
  Cargar(kEscenaBloqueada);
  Ui().ClickButton("Arma3");  // hidden under its overlay: the tap reaches nothing
  Frames(1);
  EXPECT_EQ(Seleccion(), "10000");
}

TEST_F(ControlesTest, TheFireButtonHoldsABurstUntilItIsLifted) {
  Cargar();
  ASSERT_TRUE(Ui().ClickButton("Arma5"));
  Frames(1);
  ASSERT_TRUE(Ui().PressButton("BotonDisparar"));
  Frames(1);
  EXPECT_TRUE(Armas().EsRafaga);
  // Counted after the first frame of the press, so the two further bullets must come from the
  // button staying down. The 20 frames are a third of a second.
  const int antes = Copias("BulletMachinegun");
  Frames(20);
  EXPECT_GE(Copias("BulletMachinegun"), antes + 2);
  ASSERT_TRUE(Ui().ReleaseButton("BotonDisparar"));
  Frames(1);
  EXPECT_FALSE(Armas().EsRafaga);
}

TEST_F(ControlesTest, TheKnifeButtonSwingsBothKnives) {
  Cargar();
  ASSERT_TRUE(Ui().PressButton("BotonCuchillo"));
  Frames(1);
  EXPECT_TRUE(Objeto("Cuchillo1").ActiveInScene());
  EXPECT_TRUE(Objeto("Cuchillo2").ActiveInScene());
  EXPECT_EQ(Sonidos("knife"), 1);
}

TEST_F(ControlesTest, TheGameOverButtonsLeaveForALevelAndForTheMenu) {
  Cargar();
  // Health is class-level and is set after the load, leaving one point against one point of
  // damage. The wait of 1.05 s is 63 frames, by which time the panel must be up.
  PlayerController::Salud = 1;
  Objeto("Player").Send("DanoPlayer", 1);
  Esperar(1.05);
  ASSERT_TRUE(Objeto("PanelGameOver").ActiveInScene());
  ASSERT_TRUE(Ui().ClickButton("BotonJugarOtraVez"));
  Esperar(0.2);  // the interstitial check, then the load 0.1 s later
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // which level loads is left open.
  EXPECT_EQ(world->SceneName().rfind("Nivel", 0), 0u) << world->SceneName();

  Cargar();
  PlayerController::Salud = 1;
  Objeto("Player").Send("DanoPlayer", 1);
  Esperar(1.05);
  ASSERT_TRUE(Ui().ClickButton("BotonVolverAlMenu"));
  Esperar(0.2);
  EXPECT_EQ(world->SceneName(), "Menu");
}

}  // namespace
}  // namespace combate_test
