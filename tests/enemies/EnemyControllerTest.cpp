// The enemies: waking, the slowdown ladder and recoveries, death and its removal, the health
// increment across scenes, facing, contact damage, the wake-up zones and the hurt sounds.
#include <gmock/gmock.h>

#include "enemies/EnemigosTestKit.h"
#include "platform/core/Log.h"

namespace combate_test {
namespace {

constexpr int kCasi = 23;   // frames just short of 0.4 s
constexpr int kPasado = 2;  // frames that take it past

// The hit lands while the enemy sleeps, so it comes off the bare 20; the increment is added only
// on waking, which gives 15.5. Stopping short of 0.4 s and then stepping past it pins the moment
// of waking from both sides.
TEST_F(EnemigosTest, AHitWakesAnAsleepEnemyPointFourLaterAtSpeedTwo) {
  CargarQuietos();
  EnemyController& e = Enemigo("Enemigo1");
  ASSERT_FALSE(e.Enabled());
  ASSERT_FALSE(Agente("Enemigo1").Enabled());
  Golpe("Enemigo1", 5);
  EXPECT_FLOAT_EQ(Agente("Enemigo1").maxSpeed, 1.5f) << "slowed to the scene's VelocidadAlDano";
  Frames(kCasi);
  EXPECT_FALSE(e.Enabled());
  EXPECT_FALSE(e.PuedeCaminar);
  Frames(kPasado);
  EXPECT_TRUE(e.Enabled());
  EXPECT_TRUE(e.PuedeCaminar);
  EXPECT_TRUE(Agente("Enemigo1").Enabled());
  EXPECT_FLOAT_EQ(Agente("Enemigo1").maxSpeed, 2.0f);
  EXPECT_TRUE(Animacion("Enemigo1").GetBool("Walk"));
  EXPECT_FLOAT_EQ(e.Salud, 20 - 5 + 0.5f) << "woken, it adds this level's increment";
  EXPECT_EQ(Animacion("Enemigo1").TriggerCount("Hurt"), 1);
}

// Each recovery ends exactly 0.4 s after its own hit, cutting short the slowdown of a later hit.
TEST_F(EnemigosTest, EveryHitSlowsLessAndEveryRecoveryRestoresSpeedTwo) {
  CargarQuietos();
  EnemyController& e = Enemigo("Enemigo2");
  engine::PathAgent& a = Agente("Enemigo2");
  e.VelocidadAlDano = 1.5f;
  // Enough health for the six hits of 1 to leave it alive, since a death would set the speed to
  // zero.
  e.Salud = 1000;
  const float escalera[] = {1.5f, 1.7f, 1.8f, 1.8f};
  for (float esperada : escalera) {
    Golpe("Enemigo2", 1);
    EXPECT_NEAR(a.maxSpeed, esperada, 1e-5f);
    EXPECT_FALSE(e.PuedeCaminar);
    // 23 + 2 frames carry each hit past its own recovery, so the next one starts from speed 2
    // while the ladder still moves on a step.
    Frames(kCasi + kPasado);
    EXPECT_FLOAT_EQ(a.maxSpeed, 2.0f);
    EXPECT_TRUE(e.PuedeCaminar);
  }
  Golpe("Enemigo2", 1);  // t = 0
  Esperar(0.25);
  Golpe("Enemigo2", 1);  // t = 0.25
  Esperar(0.1);
  EXPECT_NEAR(a.maxSpeed, 1.8f, 1e-5f);
  // 0.25 + 0.1 is 0.35 s, and four more frames pass 0.4. The second hit's own recovery is not due
  // until 0.65 s, so only the first one can have restored the speed.
  Frames(4);  // past 0.4: the first hit's recovery ends the second's slowdown early
  EXPECT_FLOAT_EQ(a.maxSpeed, 2.0f);
  EXPECT_TRUE(e.PuedeCaminar);
}

TEST_F(EnemigosTest, DamageToExactlyZeroKillsAndTheRemovalRunsOnTime) {
  CargarQuietos();
  Armas().StopAllRoutines();  // no periodic target drop
  Armas().distance = 0;       // and no scan picking one
  EnemyController& e = Enemigo("Enemigo2");
  // Base 50 plus the first level's 0.5: this enemy is awake and took the increment on loading. The
  // hit below equals it, to test the boundary where health lands on zero.
  ASSERT_FLOAT_EQ(e.Salud, 50.5f);
  GameObject& enemigo = Objeto("Enemigo2");
  const int muertes = Sonidos("death");
  Golpe("Enemigo2", 50.5f);
  EXPECT_EQ(e.Salud, 0.0f);
  EXPECT_FALSE(e.PuedeCaminar);
  EXPECT_EQ(Agente("Enemigo2").maxSpeed, 0.0f);
  EXPECT_EQ(Animacion("Enemigo2").TriggerCount("Death"), 1);
  EXPECT_FALSE(enemigo.Get<engine::BoxCollider2D>()->Enabled());
  EXPECT_FALSE(enemigo.FindChild("HurtPlayer")->ActiveSelf());
  Frames(1);
  EXPECT_EQ(Sonidos("death"), muertes + 1);

  // Aiming at an enemy that is still alive shows that the removal clears the target without
  // checking whose it is.
  Armas().TargetTransform = world->FindAny("Enemigo3");  // another enemy is the target
  Esperar(0.45);
  EXPECT_FALSE(enemigo.FindChild("PackCoins")->ActiveInScene());
  Esperar(0.1);
  // The other enemies' packs carry the same name but still hang from their owners, so having no
  // parent is what marks the released one.
  GameObject* suelto = nullptr;
  for (GameObject* o : world->Objects()) {
    if (o->name == "PackCoins" && o->Parent() == nullptr)
      suelto = o;
  }
  ASSERT_NE(suelto, nullptr) << "the pack is released and detached at 0.5 s";
  EXPECT_TRUE(suelto->ActiveInScene());
  EXPECT_NEAR(suelto->Position().x, -6, 0.3f) << "where the enemy died";
  EXPECT_TRUE(enemigo.ActiveSelf());
  // The waits add up to about 0.92 s here and 1.02 s after the next one, either side of the
  // removal at 1 s.
  Esperar(0.35);
  EXPECT_TRUE(enemigo.ActiveSelf());
  EXPECT_TRUE(Armas().TargetTransform);
  Esperar(0.1);
  EXPECT_FALSE(enemigo.ActiveSelf());
  // The removed enemy is switched off and parked outside the walkable grid, which spans -15 to 15
  // by -10 to 10. It is not destroyed, so the reference is still good here.
  EXPECT_EQ(enemigo.Position(), (Vec3{-17.4f, 33.4f, 0}));
  EXPECT_FALSE(Armas().TargetTransform) << "cleared, whichever enemy it was";
}

TEST_F(EnemigosTest, ASecondHitAfterDeathReplaysItAndRestartsTheRemoval) {
  CargarQuietos();
  EnemyController& e = Enemigo("Enemigo2");
  GameObject& enemigo = Objeto("Enemigo2");
  // More than the 50.5 it has; health stops at zero and does not go negative, even after the
  // further hit below.
  Golpe("Enemigo2", 100);
  Esperar(0.3);
  Golpe("Enemigo2", 1);  // as if in the same physics step, once the collider is already off
  EXPECT_EQ(e.Salud, 0.0f);
  EXPECT_EQ(Animacion("Enemigo2").TriggerCount("Death"), 2);
  Esperar(0.3);  // 0.6 s after the first death: its pending coins never come
  EXPECT_FALSE(enemigo.FindChild("PackCoins")->ActiveInScene());
  Esperar(0.6);  // 0.9 s after the second
  // 1.2 s after the first death, whose removal would have come at 1 s. Still being active shows
  // that the second death replaced that timer.
  EXPECT_TRUE(enemigo.ActiveSelf());
  Esperar(0.15);
  EXPECT_FALSE(enemigo.ActiveSelf());
}

// The increment is static and outlives each scene, so the order of the steps matters: 0.5, 1.0,
// unchanged in the plain scene, 1.5, back to 0 in the menu, then 0.5 again.
TEST_F(EnemigosTest, TheIncrementGrowsPerLevelResetsInTheMenuAndIgnoresScenesWithoutOne) {
  struct Paso {
    const char* escena;
    float incremento;
  };
  // The plain combat scene carries no increment, as the mini-games do not.
  const Paso pasos[] = {{kEscenaEnemigos, 0.5f}, {kEscenaEnemigos, 1.0f},  {kEscena, 1.0f},
                        {kEscenaEnemigos, 1.5f}, {kEscenaEnemigosMenu, 0}, {kEscenaEnemigos, 0.5f}};
  for (const Paso& p : pasos) {
    Cargar(p.escena);
    EXPECT_FLOAT_EQ(EnemySaludIncremental::SaludIncrementalParaEnemy, p.incremento) << p.escena;
    // The plain combat scene has no enemies, so there only the increment is checked.
    if (world->FindAny("Enemigo2")) {
      EXPECT_FLOAT_EQ(Enemigo("Enemigo2").Salud, 50 + p.incremento) << "awake: added at once";
      EXPECT_FLOAT_EQ(Enemigo("Enemigo1").Salud, 20) << "asleep: not yet";
    }
  }
}

TEST_F(EnemigosTest, AtIncrementOneAHitOfTenKillsAnAsleepBaseTenButNotAnAwakeOne) {
  // Loading the scene adds its 0.5 to this, giving the 1.0 asserted below; it has to be set before
  // the load.
  EnemySaludIncremental::SaludIncrementalParaEnemy = 0.5f;
  CargarQuietos();
  ASSERT_FLOAT_EQ(EnemySaludIncremental::SaludIncrementalParaEnemy, 1.0f);
  // Asleep, it has not had the increment, so 10 - 10 is zero and it dies.
  Enemigo("Enemigo1").Salud = 10;
  Golpe("Enemigo1", 10);
  EXPECT_EQ(Enemigo("Enemigo1").Salud, 0.0f);
  EXPECT_EQ(Animacion("Enemigo1").TriggerCount("Death"), 1);

  EnemyController& despierto = Enemigo("Enemigo3");
  despierto.Salud = 10;
  despierto.SetEnabled(true);  // its first frame comes now, with the increment
  // Without this frame the increment would not be in yet and the hit would kill. With it, 10 + 1 -
  // 10 leaves 1.
  Frames(1);
  Golpe("Enemigo3", 10);
  EXPECT_FLOAT_EQ(despierto.Salud, 1.0f);
  EXPECT_EQ(Animacion("Enemigo3").TriggerCount("Death"), 0);
}

TEST_F(EnemigosTest, FacingFollowsTheDesiredSpeedOutsideTheDeadBand) {
  CargarQuietos();
  EnemyController& e = Enemigo("Enemigo3");
  e.SetEnabled(true);  // its agent stays off, so nothing overwrites the desired velocity
  // Written through the registry as text, "x y". The y of 5 shows that vertical speed has no part
  // in facing.
  const engine::FieldAccess& deseada =
      engine::Registry::Find("PathAgent")->fields.at("desiredVelocity");
  struct Caso {
    const char* x;
    float escala;
  };
  // The order matters, as a value inside the band keeps the facing of the case before. -0.01 turns
  // it left and 0.0099 leaves it so; 0.01 turns it right, and -0.0099 and 0 leave it so. Both
  // limits, at exactly 0.01 either way, already turn it.
  const Caso casos[] = {{"-0.01", -1},  {"0.0099", -1}, {"0.01", 1},
                        {"-0.0099", 1}, {"0", 1},       {"-2", -1}};
  for (const Caso& c : casos) {
    ASSERT_TRUE(deseada.write(&Agente("Enemigo3"), std::string(c.x) + " 5"));
    Frames(1);
    EXPECT_EQ(Objeto("Enemigo3").LocalScale(), (Vec3{c.escala, 1, 1})) << c.x;
  }
}

TEST_F(EnemigosTest, OneHurtPerContactAndAgainOnlyAfterTheHurtWindow) {
  CargarQuietos();
  PlayerController::Salud = 10;
  // Beside the player: the contact trigger overlaps the hurt box, the two bodies do not touch.
  Objeto("Enemigo2").SetPosition(Vec2{0.7f, 0});
  Frames(2);
  EXPECT_EQ(PlayerController::Salud, 7) << "the heavy one deals 3, once";
  // The contact goes on all this time without a second hurt. By the next check, some 1.1 s after
  // the first, the hurt box has returned and 7 drops to 4.
  Esperar(0.8);
  EXPECT_EQ(PlayerController::Salud, 7);
  Esperar(0.3);
  EXPECT_EQ(PlayerController::Salud, 4) << "the hurt box is back and touches again";
}

struct CasoZona {
  const char* nombre;
  bool matarAntes;
  // Found by GoogleTest through argument-dependent lookup, so a failure prints the case's name and
  // not the struct's raw bytes.
  friend void PrintTo(const CasoZona& c, std::ostream* os) { *os << c.nombre; }
};
class ZonaTest : public EnemigosTest, public ::testing::WithParamInterface<CasoZona> {};

TEST_P(ZonaTest, TheZoneWakesItsLiveEnemiesOnceAndSwitchesOff) {
  CargarQuietos();
  if (GetParam().matarAntes) {
    Golpe("Enemigo1", 100);
    Golpe("Enemigo2", 100);
    // Past the 1 s removal, so both listed enemies are already switched off when the player walks
    // in.
    Esperar(1.1);
  }
  // The centre of zone 1. The overlap is noticed as the world runs, hence the frames that follow.
  Objeto("Player").SetPosition(Vec2{0, 4});
  Frames(3);
  EXPECT_FALSE(Objeto("ZonaEnemigos1").ActiveSelf());
  // One flag serves the checks on Enemigo1: alive, it must be awake, walking and active; dead, the
  // zone must not bring it back. The zone itself switches off in both cases.
  const bool vivos = !GetParam().matarAntes;
  EXPECT_EQ(Enemigo("Enemigo1").Enabled(), vivos);
  EXPECT_EQ(Enemigo("Enemigo1").PuedeCaminar, vivos);
  EXPECT_EQ(Agente("Enemigo1").Enabled(), vivos);
  EXPECT_EQ(Objeto("Enemigo1").ActiveSelf(), vivos);
  EXPECT_FALSE(Enemigo("Enemigo3").Enabled()) << "not listed by the zone";
}

INSTANTIATE_TEST_SUITE_P(Zonas, ZonaTest,
                         ::testing::Values(CasoZona{"Vivos", false},
                                           CasoZona{"TodosMuertos", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A list too short to pick from used to read past its end; now it plays nothing and says so once.
TEST_F(EnemigosTest, AShortHurtSoundListPlaysNothingAndLogsOnce) {
  for (size_t largo : {0u, 1u}) {
    // Reloaded for each length, so the second pass starts with a new enemy that has not logged
    // yet.
    Cargar(kEscenaEnemigos);
    EnemyController& otro = Enemigo("Enemigo2");
    otro.Salud = 1000;
    // A single entry is as useless as none, because the first sound is never picked.
    otro.HurtSound.resize(largo);
    const int antes = Copias("EnemigoPesadoHerida0");
    // Cleared after loading, so the count covers just the two hits: the second must add no line.
    engine::Log::Clear();
    Golpe("Enemigo2", 1);
    Golpe("Enemigo2", 1);
    EXPECT_EQ(Copias("EnemigoPesadoHerida0"), antes) << largo;
    EXPECT_EQ(engine::Log::Count("HurtSound holds"), 1) << largo;
  }
}

TEST_F(EnemigosTest, TheFirstHurtSoundIsNeverPicked) {
  CargarQuietos();
  Enemigo("Enemigo2").Salud = 1000;
  const int antes[] = {Copias("EnemigoPesadoHerida0"), Copias("EnemigoPesadoHerida1"),
                       Copias("EnemigoPesadoHerida2")};
  // Each hit plays exactly one of the two later sounds, so their counts add up to 40; that many
  // hits make it very unlikely that a random pick misses one of them.
  constexpr int kGolpes = 40;
  for (int i = 0; i < kGolpes; ++i)
    Golpe("Enemigo2", 1);
  EXPECT_EQ(Copias("EnemigoPesadoHerida0"), antes[0]);
  const int uno = Copias("EnemigoPesadoHerida1") - antes[1];
  const int dos = Copias("EnemigoPesadoHerida2") - antes[2];
  EXPECT_EQ(uno + dos, kGolpes);
  EXPECT_GT(uno, 0);
  EXPECT_GT(dos, 0);
}

TEST_F(EnemigosTest, TheWeaponsListTheEnemiesInTheirOrder) {
  Cargar(kEscenaEnemigos);
  // The list is read through the registry as text, names separated by spaces, so the comparison
  // covers both the members and their order.
  EXPECT_EQ(std::get<std::string>(
                engine::Registry::Find("WeaponsScript")->fields.at("Enemigos").read(&Armas())),
            "Enemigo1 Enemigo2 Enemigo3");
  // Other tests here look up these two children by name and use them without a null check.
  for (const char* n : {"Enemigo1", "Enemigo2", "Enemigo3"}) {
    EXPECT_NE(Objeto(n).FindChild("HurtPlayer"), nullptr);
    EXPECT_NE(Objeto(n).FindChild("PackCoins"), nullptr);
    EXPECT_EQ(Objeto(n).tag, "Enemy");
  }
}

}  // namespace
}  // namespace combate_test
