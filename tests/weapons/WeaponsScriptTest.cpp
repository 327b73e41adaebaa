// The weapon system: the five weapons' values, selection, ammunition, fire intervals, burst
// mode, targeting and facing, over the combat scene.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "weapons/CombateTestKit.h"

namespace combate_test {
namespace {

// An interval ends in the routine phase, after the frame hooks, so the next shot comes on the
// first frame after it: 0.1 s is 7 frames apart at 60 per second, 0.7 s is 43.
constexpr int kFramesRafaga = 7;
constexpr int kFramesCohete = 43;

class WeaponsTest : public CombateTest {
 protected:
  // False means facing right and unmirrored, the reverse of what the name suggests. Tests on
  // turning therefore compare with a value read earlier.
  bool MiraALaDerecha() { return Campo<bool>(Jugador(), "PlayerController", "_facingRight"); }

  /// Frames (from now) at which copies of `plantilla` appear during the next `frames` frames.
  std::vector<int> Disparos(const char* plantilla, int frames) {
    std::vector<int> at;
    // Counting starts at 1, so a result of 7 means the seventh frame after the call. A shot made
    // before the call is not reported, and a frame is listed once however many copies it adds.
    for (int i = 1; i <= frames; ++i) {
      const int antes = Copias(plantilla);
      Frames(1);
      if (Copias(plantilla) > antes)
        at.push_back(i);
    }
    return at;
  }
};

// One weapon's expected values. `conCaja` is the total after one box, not the size of the refill:
// the revolver goes from 300 to 310, so its box holds 10. `intervalo` is in seconds.
struct FilaEsperada {
  int32_t numero;
  const char* arma;
  const char* plantilla;
  int32_t inicial;
  int32_t conCaja;
  float intervalo;
  // GoogleTest finds this through argument-dependent lookup and prints the weapon's name for a
  // parameter instead of its raw bytes.
  friend void PrintTo(const FilaEsperada& f, std::ostream* os) { *os << f.arma; }
};
constexpr FilaEsperada kEsperadas[] = {
    {1, "Revolver", "BulletRevolver", 300, 310, 0.25f},
    {2, "Escopeta", "BulletEscopeta", 150, 160, 0.4f},
    {3, "Bazooka", "BulletBazooka", 50, 55, 0.7f},
    {4, "GrenadeLuncher", "BulletGrenadeLuncher", 50, 55, 0.7f},
    {5, "Machinegun", "BulletMachinegun", 500, 550, 0.1f},
};

// Adds the parameter through `WithParamInterface`, so the parameterised tests keep the helpers of
// the ordinary fixture.
class FilaArmaTest : public WeaponsTest, public ::testing::WithParamInterface<FilaEsperada> {};

TEST_P(FilaArmaTest, SelectionTakesTheWeaponsRowAndABoxAddsItsRefill) {
  const FilaEsperada& e = GetParam();
  Cargar();
  Canvas().CambiarArma(e.numero);
  EXPECT_EQ(Armas().NuermoArmaActivo, e.numero);
  EXPECT_EQ(Armas().Arma.Get(), &Objeto(e.arma));
  EXPECT_EQ(Armas().FirePoint.Get(), &Objeto(std::string(e.arma) + "FirePoint"));
  ASSERT_NE(Armas().bullet, nullptr);
  EXPECT_EQ(Armas().bullet->name, e.plantilla);
  EXPECT_FLOAT_EQ(Armas().TiempoParaDispara, e.intervalo);
  EXPECT_EQ(Texto("MunicionText"), std::to_string(e.inicial));
  // Selecting one weapon must also switch off the other four objects, so every row is checked, not
  // just the selected one.
  for (const FilaEsperada& otra : kEsperadas)
    EXPECT_EQ(Objeto(otra.arma).ActiveSelf(), otra.numero == e.numero);
  Armas().RecargarBalas();
  EXPECT_EQ(Texto("MunicionText"), std::to_string(e.conCaja));
}

// The generator names each case after its weapon. GoogleTest requires these names to be unique and
// made of letters, digits or underscores, so a new row's `arma` must keep to that.
INSTANTIATE_TEST_SUITE_P(CincoArmas, FilaArmaTest, ::testing::ValuesIn(kEsperadas),
                         [](const auto& info) { return std::string(info.param.arma); });

// Each weapon's members are views of one per-weapon array: the named member, the field registered
// by the same name and the row must all be the same element, in weapon order.
TEST_F(WeaponsTest, NamedMembersRegisteredFieldsAndRowsReachTheSameElement) {
  Cargar();
  WeaponsScript& w = Armas();
  RuedaDeArmasScript* rueda = RuedaDeArmasScript::ruedaDeArmasScript.Get();
  ASSERT_NE(rueda, nullptr);
  struct Nombrados {
    const char* arma;
    engine::ObjectHandle& objeto;
    engine::ObjectHandle& boca;
    engine::TemplateRef& bala;
    int32_t& municion;
    const char* casilla;
    engine::ObjectHandle& boton;
    engine::ObjectHandle* bloqueo;
  };
  const Nombrados nombrados[] = {
      {"Revolver", w.Revolver, w.RevolverFirePoint, w.BulletRevolver,
       WeaponsScript::MunicionRevolver, "Arma1", rueda->Arma1, nullptr},
      {"Escopeta", w.Escopeta, w.EscopetaFirePoint, w.BulletEscopeta,
       WeaponsScript::MunicionEscopeta, "Arma2", rueda->Arma2, &rueda->Arma2Bloqueada},
      {"Bazooka", w.Bazooka, w.BazookaFirePoint, w.BulletBazooka, WeaponsScript::MunicionBazooka,
       "Arma3", rueda->Arma3, &rueda->Arma3Bloqueada},
      {"GrenadeLuncher", w.GrenadeLuncher, w.GrenadeLuncherFirePoint, w.BulletGrenadeLuncher,
       WeaponsScript::MunicionGrenadeLuncher, "Arma4", rueda->Arma4, &rueda->Arma4Bloqueada},
      {"Machinegun", w.Machinegun, w.MachinegunFirePoint, w.BulletMachinegun,
       WeaponsScript::MunicionMachinegun, "Arma5", rueda->Arma5, &rueda->Arma5Bloqueada},
  };
  ASSERT_EQ(std::size(nombrados), kArmas.size());
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const ArmaFila& f = kArmas[i];
    const Nombrados& n = nombrados[i];
    SCOPED_TRACE(n.arma);
    EXPECT_EQ(n.objeto.Get(), &Objeto(n.arma));
    EXPECT_EQ(&(&w->*f.objeto), &n.objeto);
    EXPECT_EQ(&(&w->*f.puntoDeDisparo), &n.boca);
    EXPECT_EQ(&(&w->*f.proyectil), &n.bala);
    EXPECT_EQ(&*f.municion, &n.municion);
    EXPECT_EQ(Campo<engine::ObjectName>(w, "WeaponsScript", n.arma).name, n.arma);
    EXPECT_EQ(Campo<engine::ObjectName>(w, "WeaponsScript", f.firePoint).name, n.boca->name);
    n.municion = 40 + static_cast<int32_t>(i);
    EXPECT_EQ(Campo<int32_t>(w, "WeaponsScript", f.municionNombre), n.municion);
    EXPECT_EQ(&(rueda->*f.boton), &n.boton);
    EXPECT_EQ(Campo<engine::ObjectName>(*rueda, "RuedaDeArmasScript", n.casilla).name,
              n.boton->name);
    EXPECT_EQ(static_cast<bool>(f.bloqueo), n.bloqueo != nullptr);
    if (n.bloqueo) {
      EXPECT_EQ(&(rueda->*f.bloqueo), n.bloqueo);
    }
  }
  // The revolver is never locked: no lock field is registered for it.
  EXPECT_EQ(engine::Registry::Find("RuedaDeArmasScript")->fields.count("Arma1Bloqueada"), 0u);
}

TEST_F(WeaponsTest, AmmunitionStartsAtTheFixedValuesAndEveryBoxFillsAll) {
  Cargar();
  // One box credits all five counters, not only that of the weapon in hand: 300 + 10, 150 + 10, 50
  // + 5, 50 + 5 and 500 + 50.
  Armas().RecargarBalas();
  EXPECT_EQ(WeaponsScript::MunicionRevolver, 310);
  EXPECT_EQ(WeaponsScript::MunicionEscopeta, 160);
  EXPECT_EQ(WeaponsScript::MunicionBazooka, 55);
  EXPECT_EQ(WeaponsScript::MunicionGrenadeLuncher, 55);
  EXPECT_EQ(WeaponsScript::MunicionMachinegun, 550);
}

TEST_F(WeaponsTest, TheLaterTargetInEnemigosWinsNotTheNearest) {
  Cargar();
  Diana("Cerca", {2, 0});
  Diana("Lejos", {-6, 0});
  // The last one added lies 9 units away, out of range, so the winner is the last target within
  // range: the one at 6, not the nearer one at 2.
  Diana("FueraDeAlcance", {9, 0});
  Frames(1);
  EXPECT_EQ(Armas().TargetTransform.Get(), &Objeto("Lejos"));
  EXPECT_TRUE(Armas().TargetLocalizado);
}

TEST_F(WeaponsTest, ATargetThatLeavesTheRadiusIsHeldAndFiredAtUntilTheDrop) {
  Cargar();
  GameObject& d = Diana("Huye", {3, 0});
  Frames(1);
  ASSERT_EQ(Armas().TargetTransform.Get(), &d);
  d.SetPosition(Vec2{30, 0});
  Frames(1);
  EXPECT_EQ(Armas().TargetTransform.Get(), &d);
  // Firing uses the held target without measuring its distance again, so the bullet is aimed at an
  // enemy 30 units away.
  Canvas().PlayerDispara();
  GameObject* bala = Ultima("BulletRevolver");
  ASSERT_NE(bala, nullptr);
  EXPECT_EQ(bala->Get<EnemyBulletScript>()->Enemy.Get(), &d);
  EXPECT_FALSE(bala->Get<EnemyBulletScript>()->SinObtetivo);
  Esperar(0.5);  // the periodic drop, 0.5 s after the scene's first frame
  EXPECT_EQ(Armas().TargetTransform.Get(), nullptr);
  EXPECT_FALSE(Armas().TargetLocalizado);
}

TEST_F(WeaponsTest, AnEnemyGoneFromTheSceneIsSkipped) {
  Cargar();
  GameObject& a = Diana("Ida", {2, 0});
  Diana("Queda", {-2, 0});
  Frames(1);
  a.Remove();
  Frames(1);
  // Calls the scan directly so that the result does not depend on when the next periodic drop
  // falls.
  Armas().FindObjectsInside();
  EXPECT_EQ(Armas().TargetTransform.Get(), &Objeto("Queda"));
}

TEST_F(WeaponsTest, BeforeAnySelectionFireRequestsAndScansDoNothing) {
  // Must come before loading, because the scene picks its starting weapon from this remembered
  // selection. With it off, the active number stays 0.
  CanvasScript::Arma1RevolverSeleccionada = false;
  Cargar();
  Diana("Cerca", {2, 0});
  Frames(1);
  EXPECT_EQ(Armas().NuermoArmaActivo, 0);
  EXPECT_EQ(Armas().TargetTransform.Get(), nullptr);
  const int antes = Copias("BulletRevolver");
  Canvas().PlayerDispara();
  Canvas().PlayerDispara();
  Frames(2);
  EXPECT_EQ(Copias("BulletRevolver"), antes);
  EXPECT_EQ(Armas().TargetTransform.Get(), nullptr);
}

TEST_F(WeaponsTest, RevolverOnItsLastRoundStaysDryAfterABoxUntilSelectedAgain) {
  // Set before loading, since the counters are static and loading a scene leaves them as they are.
  WeaponsScript::MunicionRevolver = 1;
  Cargar();
  const int antes = Copias("BulletRevolver");
  Canvas().PlayerDispara();
  EXPECT_EQ(Copias("BulletRevolver"), antes + 1);
  EXPECT_EQ(Texto("MunicionText"), "0");
  EXPECT_TRUE(Armas().SinMunicionArmaActual);
  // Outlasts the revolver's 0.25 s interval, so the refusal that follows can only come from the
  // dry state.
  Esperar(0.5);
  Canvas().PlayerDispara();
  EXPECT_EQ(Copias("BulletRevolver"), antes + 1);
  // The box raises the count from 0 to 10 but leaves `SinMunicionArmaActual` set, and firing obeys
  // that flag rather than the count. Selecting the weapon again clears it, and the next shot
  // leaves 9.
  Armas().RecargarBalas();
  EXPECT_EQ(Texto("MunicionText"), "10");
  Canvas().PlayerDispara();
  EXPECT_EQ(Copias("BulletRevolver"), antes + 1) << "still dry until a weapon is selected";
  Canvas().CambiarArma(1);
  Canvas().PlayerDispara();
  EXPECT_EQ(Copias("BulletRevolver"), antes + 2);
  EXPECT_EQ(Texto("MunicionText"), "9");
}

TEST_F(WeaponsTest, SelectingAnEmptyWeaponSetsItDryAtOnce) {
  WeaponsScript::MunicionBazooka = 0;
  Cargar();
  Canvas().CambiarArma(3);
  // The flag is set by the selection itself, with no failed shot needed first.
  EXPECT_TRUE(Armas().SinMunicionArmaActual);
  EXPECT_EQ(Texto("MunicionText"), "0");
  const int antes = Copias("BulletBazooka");
  Canvas().PlayerDispara();
  EXPECT_EQ(Copias("BulletBazooka"), antes);
}

TEST_F(WeaponsTest, HeldMachineGunFiresEveryTenthOfASecondUntilReleased) {
  Cargar();
  Diana("Blanco", {4, 0});
  Canvas().CambiarArma(5);
  Frames(1);
  Canvas().PlayerDispara();  // the first shot, now
  EXPECT_TRUE(Armas().EsRafaga);
  // One shot every 7 frames puts ten in the window, at frames 7, 14 and so on up to 70.
  const std::vector<int> at = Disparos("BulletMachinegun", 70);
  ASSERT_EQ(at.size(), 10u);
  EXPECT_EQ(at[0], kFramesRafaga);
  for (size_t i = 1; i < at.size(); ++i)
    EXPECT_EQ(at[i] - at[i - 1], kFramesRafaga) << "shot " << i;
  // 500 less the immediate shot and the ten in the window leaves 489.
  EXPECT_EQ(WeaponsScript::MunicionMachinegun, 489);
  Canvas().PlayerSueltaDispara();
  // Thirty frames cover four intervals, enough for a burst still running to show itself.
  EXPECT_THAT(Disparos("BulletMachinegun", 30), ::testing::IsEmpty());
}

TEST_F(WeaponsTest, ChangingToTheBazookaDuringABurstKeepsFiringRockets) {
  Cargar();
  Canvas().CambiarArma(5);
  Canvas().PlayerDispara();
  Frames(12);  // machine-gun shots at 0 and 7
  // The change ends neither burst mode nor the interval under way; it only decides what the next
  // shot will be.
  Canvas().CambiarArma(3);
  const std::vector<int> at = Disparos("BulletBazooka", 120);
  // The machine gun's next shot was due at frame 14, 2 frames after the change. Rockets then come
  // at 2, 45 and 88, and a fourth would fall at 131, outside the window.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[0], 2) << "the machine gun's interval, already under way, ends first";
  EXPECT_EQ(at[1] - at[0], kFramesCohete);
  EXPECT_EQ(at[2] - at[1], kFramesCohete);
  Canvas().PlayerSueltaDispara();
  EXPECT_THAT(Disparos("BulletBazooka", 60), ::testing::IsEmpty());
}

TEST_F(WeaponsTest, AnIntervalUnderWayKeepsTheOldWeaponsLength) {
  Cargar();
  Canvas().CambiarArma(3);
  Canvas().PlayerDispara();  // a rocket, and 0.7 s before the next shot
  Frames(6);
  Canvas().CambiarArma(5);
  Canvas().PlayerDispara();  // burst on, but the rocket's interval still runs
  // The rocket's interval has 43 - 6 = 37 frames left, so the first shot comes at 37 and the
  // second at 44. A window of 45 is just long enough for both.
  const std::vector<int> at = Disparos("BulletMachinegun", 45);
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(at[0] + 6, kFramesCohete);
  ASSERT_GE(at.size(), 2u);
  EXPECT_EQ(at[1] - at[0], kFramesRafaga) << "from then on the machine gun's own interval";
  Canvas().PlayerSueltaDispara();
}

TEST_F(WeaponsTest, StraightShotsFollowTheFacing) {
  Cargar();
  ASSERT_FALSE(MiraALaDerecha());  // unmirrored, facing right
  Canvas().PlayerDispara();
  GameObject* derecha = Ultima("BulletRevolver");
  ASSERT_NE(derecha, nullptr);
  EXPECT_TRUE(derecha->Get<EnemyBulletScript>()->SinObtetivo);
  EXPECT_EQ(derecha->Get<EnemyBulletScript>()->direction, (Vec2{1, 0}));
  EXPECT_EQ(derecha->LocalScale(), (Vec3{1, 1, 0}));
  EXPECT_NEAR(Objeto("Revolver").Up().x, 1, 1e-5);
  // Also lets the revolver's 0.25 s interval run out, so the shot to the left is not refused.
  Esperar(0.3);
  EXPECT_GT(derecha->Position().x, 2.5f);

  Jugador().Flip();  // facing left: mirrored sprites, weapon flipped upside down
  EXPECT_TRUE(SpriteDe("Revolver").flipY);
  Canvas().PlayerDispara();
  GameObject* izquierda = Ultima("BulletRevolver");
  // A different object proves that the second request made a new bullet and that the checks below
  // do not read the first one again.
  ASSERT_NE(izquierda, derecha);
  EXPECT_EQ(izquierda->Get<EnemyBulletScript>()->direction, (Vec2{-1, 0}));
  // The straight shot turns the weapon itself to point left, and its sprite goes from a vertical
  // flip to a horizontal one.
  EXPECT_NEAR(Objeto("Revolver").Up().x, -1, 1e-5);
  EXPECT_FALSE(SpriteDe("Revolver").flipY);
  EXPECT_TRUE(SpriteDe("Revolver").flipX);
  Esperar(0.3);
  EXPECT_LT(izquierda->Position().x, -2.5f);
}

TEST_F(WeaponsTest, ChangesWithoutATargetTurnThePlayerAndWithOneDoNot) {
  Cargar();
  const bool inicial = MiraALaDerecha();
  Canvas().CambiarArma(2);
  EXPECT_EQ(MiraALaDerecha(), !inicial);
  // Selecting the weapon already in hand counts as a change too, so the second call turns the
  // player back.
  Canvas().CambiarArma(2);
  EXPECT_EQ(MiraALaDerecha(), inicial);
  Diana("Blanco", {3, 0});
  Frames(1);
  Canvas().CambiarArma(4);
  EXPECT_EQ(MiraALaDerecha(), inicial);
}

TEST_F(WeaponsTest, TheTargetsSideMirrorsPlayerSkinAndWeapon) {
  Cargar();
  Diana("Izquierda", {-3, 0});
  Frames(2);  // the first frame turns the weapon, the second reads its angle
  EXPECT_TRUE(Armas().Detected);
  // The weapon points along its up axis, so an x of -1 means it is aimed straight at the target on
  // the left.
  EXPECT_NEAR(Objeto("Revolver").Up().x, -1, 1e-3);
  for (const char* s : {"Player", "Skins", "Revolver"})
    EXPECT_TRUE(SpriteDe(s).flipX) << s;
  EXPECT_FALSE(MiraALaDerecha()) << "targeting leaves the facing alone";

  // The same target is moved rather than replaced, so the mirroring must follow its current side
  // and not only be set when it is taken.
  Objeto("Izquierda").SetPosition(Vec2{3, 0});
  Frames(2);
  for (const char* s : {"Player", "Skins", "Revolver"})
    EXPECT_FALSE(SpriteDe(s).flipX) << s;
}

TEST_F(WeaponsTest, AWallBeforeASeenTargetDropsItButAHeldTargetIsStillFiredAt) {
  Cargar();
  GameObject& d = Diana("Blanco", {5, 0});
  Frames(1);
  ASSERT_TRUE(Armas().Detected);
  // Stands between the player at the origin and the target at 5, which blocks the sight line
  // without changing the distance.
  Muro("Pared", {2.5f, 0}, {0.4f, 3});
  Frames(1);
  EXPECT_FALSE(Armas().Detected);
  Armas().FindObjectsInside();  // the next scan holds it again, unseen
  EXPECT_EQ(Armas().TargetTransform.Get(), &d);
  // `Detected` is still false here: the shot depends on a target being held, not on it being seen.
  Canvas().PlayerDispara();
  EXPECT_EQ(Ultima("BulletRevolver")->Get<EnemyBulletScript>()->Enemy.Get(), &d);
}

TEST_F(WeaponsTest, AmmunitionCarriesIntoTheNextScene) {
  Cargar();
  Canvas().CambiarArma(2);
  Canvas().PlayerDispara();
  // Longer than the shotgun's 0.4 s interval, so the second request fires as well: 150 - 2 = 148.
  Esperar(0.5);
  Canvas().PlayerDispara();
  EXPECT_EQ(WeaponsScript::MunicionEscopeta, 148);
  // Loads the scene a second time in the same test. Ammunition and selection are kept outside the
  // scene's objects and so survive it.
  Cargar();
  EXPECT_EQ(WeaponsScript::MunicionEscopeta, 148);
  EXPECT_EQ(Armas().NuermoArmaActivo, 2) << "the selection is remembered too";
  EXPECT_EQ(Texto("MunicionText"), "148");
  EXPECT_FALSE(Armas().EsRafaga);
}

}  // namespace
}  // namespace combate_test
