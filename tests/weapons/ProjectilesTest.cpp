// Projectiles and explosion zones: aimed and straight flight, the shell's slowing, rockets and
// grenades and the damage of their zones, the muzzle flash.
#include <gmock/gmock.h>

#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "weapons/CombateTestKit.h"

namespace combate_test {
namespace {

// Each test loads the combat scene, places targets, lets a frame pass so the weapons take one,
// fires through `Disparar` and then steps time, reading the outcome from hit, trigger and sound
// counts. With no target placed, the shot flies straight. A test that outlives its projectile
// keeps an `engine::ObjectHandle`, which turns false once the object is removed; a plain reference
// could not tell it.
class ProjectilesTest : public CombateTest {
 protected:
  /// Fires the weapon `numero` once, now, and returns the copy it made. A selection without a
  /// target turns the player around; it is turned back to face right.
  GameObject& Disparar(int32_t numero) {
    Canvas().CambiarArma(numero);
    // The field reads opposite to its name: false is the unmirrored player facing right, so a true
    // value means the selection turned it left.
    if (Campo<bool>(Jugador(), "PlayerController", "_facingRight"))
      Jugador().Flip();
    // Weapon numbers start at 1 and the table at 0, so weapon 3 reads `kArmas[2]`. The count is
    // taken before firing because copies of earlier shots may still be in the scene.
    const int antes = Copias(kArmas[numero - 1].plantilla);
    Canvas().PlayerDispara();
    EXPECT_EQ(Copias(kArmas[numero - 1].plantilla), antes + 1);
    return *Ultima(kArmas[numero - 1].plantilla);
  }
  EnemyBulletScript& Bala(GameObject& o) { return *o.Get<EnemyBulletScript>(); }
  Vec2 Velocidad(GameObject& o) { return o.Get<engine::Rigidbody2D>()->Velocity(); }
  int Trigger(GameObject& o, const char* t) { return o.Get<engine::Animator>()->TriggerCount(t); }
};

TEST_F(ProjectilesTest, AnAimedShotFliesOnPastATargetThatMoved) {
  Cargar();
  GameObject& d = Diana("Blanco", {4, 0});
  Frames(1);
  engine::ObjectHandle bala = &Disparar(1);
  Frames(1);  // the shot aims on its first frame
  const Vec2 v0 = Velocidad(*bala);
  EXPECT_NEAR(v0.Length(), 14, 1e-3);
  // Moves the target off the line of fire after the velocity is fixed, so a hit or a bend in the
  // path could only come from following it.
  d.SetPosition(Vec2{4, 4});
  // At 14 units per second, 0.6 s carries the shot about 8.4 units, well past the 6 checked below.
  Esperar(0.6);
  ASSERT_TRUE(bala);
  EXPECT_GT(bala->Position().x, 6.0f) << "on past where the target stood";
  EXPECT_EQ(Velocidad(*bala), v0) << "it does not follow the target";
  EXPECT_EQ(Golpes("Blanco").Impactos, 0);
  Esperar(2.5);
  EXPECT_FALSE(bala) << "removed 3 s after its first frame";
}

TEST_F(ProjectilesTest, APlainBulletDamagesStopsAndPlaysItsImpact) {
  Cargar();
  Diana("Blanco", {4, 0});
  Frames(1);
  GameObject& bala = Disparar(1);
  Esperar(0.5);
  EXPECT_EQ(Golpes("Blanco").Impactos, 1);
  EXPECT_FLOAT_EQ(Golpes("Blanco").UltimoDano, 10);
  EXPECT_FALSE(bala.Get<engine::BoxCollider2D>()->Enabled());
  // Both values are checked because an aimed shot keeps its velocity when only `Speed` changes, so
  // a zero `Speed` alone would not show that it stopped.
  EXPECT_EQ(Bala(bala).Speed, 0);
  EXPECT_EQ(Velocidad(bala), (Vec2{0, 0}));
  EXPECT_EQ(Trigger(bala, "Choca"), 1);
  EXPECT_EQ(Sonidos("revolver"), 1);
  EXPECT_EQ(Golpes("Blanco").Impactos, 1);
}

TEST_F(ProjectilesTest, TheMuzzleFlashLeavesTheShotAndLivesTwoSeconds) {
  Cargar();
  engine::ObjectHandle bala = &Disparar(1);
  Frames(1);
  engine::ObjectHandle fogonazo = Bala(*bala).EfectoDisapro;
  ASSERT_TRUE(fogonazo);
  EXPECT_TRUE(fogonazo->ActiveInScene());
  // Without a parent the flash no longer moves with the bullet, which is what keeps its position
  // fixed over the next second.
  EXPECT_EQ(fogonazo->Parent(), nullptr);
  const Vec3 donde = fogonazo->Position();
  Esperar(1.0);
  EXPECT_EQ(fogonazo->Position(), donde) << "it stays where the shot was fired";
  // Brings the total to a little over 2 s, past the flash's life but short of the bullet's 3 s.
  Esperar(1.05);
  EXPECT_FALSE(fogonazo);
  EXPECT_TRUE(bala);
}

TEST_F(ProjectilesTest, AnAimedShellKeepsItsSpeedAndStillVanishes) {
  Cargar();
  GameObject& d = Diana("Blanco", {6, 0});
  Frames(1);
  engine::ObjectHandle shell = &Disparar(2);
  Frames(1);
  d.SetPosition(Vec2{6, 40});
  Esperar(0.68);
  ASSERT_TRUE(shell);
  // Starting from 9, the three reductions leave `Speed` between 9 - 5.7 = 3.3 and 9 - 3.3 = 5.7,
  // while the velocity below stays at 9.
  EXPECT_LT(Bala(*shell).Speed, 9 - 3 * 1.1f + 0.001f) << "three reductions of 1.1 to 1.9";
  EXPECT_GT(Bala(*shell).Speed, 9 - 3 * 1.9f - 0.001f);
  EXPECT_NEAR(Velocidad(*shell).Length(), 9, 1e-3) << "an aimed shot keeps its first velocity";
  for (const engine::ObjectHandle& p : Bala(*shell).BalasEscopeta) {
    EXPECT_EQ(p->Get<engine::Animator>()->TriggerCount("Desaparece"), 1);
  }
  // 0.68 + 0.15 = 0.83 s, still before the removal at 0.9 s; the next wait reaches 0.93 s.
  Esperar(0.15);
  EXPECT_TRUE(shell);
  Esperar(0.1);
  EXPECT_FALSE(shell) << "gone 0.9 s after its first frame";
}

TEST_F(ProjectilesTest, AStraightShellTooSlowForItsReductionsFliesBackward) {
  Cargar();
  engine::ObjectHandle shell = &Disparar(2);
  ASSERT_TRUE(Bala(*shell).SinObtetivo);
  // The three reductions then leave between 2 - 5.7 = -3.7 and 2 - 3.3 = -1.3. A straight shot
  // moves by its current `Speed`, so the negative sign reverses it while `direction` stays the
  // same.
  Bala(*shell).Speed = 2;  // below the three reductions together (3.3 at least)
  Esperar(0.65);
  ASSERT_TRUE(shell);
  EXPECT_LT(Bala(*shell).Speed, 0);
  EXPECT_EQ(Bala(*shell).direction, (Vec2{1, 0}));
  const float x = shell->Position().x;
  // Ends at 0.8 s, before the 0.9 s removal, so the shell's position can still be read.
  Esperar(0.15);
  EXPECT_LT(shell->Position().x, x) << "backward, against its direction";
}

TEST_F(ProjectilesTest, AShellThatHitsStopsItsRoutineAndLivesToThreeSeconds) {
  Cargar();
  Diana("Blanco", {3, 0});
  Frames(1);
  engine::ObjectHandle shell = &Disparar(2);
  Esperar(0.4);
  EXPECT_EQ(Golpes("Blanco").Impactos, 1);
  EXPECT_FLOAT_EQ(Golpes("Blanco").UltimoDano, 30);
  for (const engine::ObjectHandle& p : Bala(*shell).BalasEscopeta) {
    EXPECT_EQ(p->Get<engine::Animator>()->TriggerCount("Choca"), 1);
  }
  // Reaches 1.4 s after firing, beyond the 0.9 s at which a shell that hit nothing is removed. The
  // last wait ends at 3.1 s.
  Esperar(1.0);
  ASSERT_TRUE(shell) << "no early removal after an impact";
  for (const engine::ObjectHandle& p : Bala(*shell).BalasEscopeta) {
    EXPECT_EQ(p->Get<engine::Animator>()->TriggerCount("Desaparece"), 0);
  }
  Esperar(1.7);
  EXPECT_FALSE(shell);
}

TEST_F(ProjectilesTest, ARocketOnTheGroundShakesAndSoundsButHurtsOnlyThroughItsZone) {
  Cargar();
  Muro("Pared", {4, 0}, {0.4f, 4});
  Diana("Detras", {4.9f, 0}, false);  // not a target: only the blast can reach it
  GameObject& cohete = Disparar(3);
  int golpes = 0;
  bool sacudida = false;
  // Steps single frames because the shake may be over by the time the blast's damage is seen.
  // `sacudida` keeps a true value once read, and the loop ends at the first hit or after 40
  // frames.
  for (int i = 0; i < 40 && golpes == 0; ++i) {
    Frames(1);
    if (Sonidos("explosion") > 0)
      sacudida = sacudida || CameraShake::cameraShake->startShake;
    golpes = Golpes("Detras").Impactos;
  }
  EXPECT_EQ(Sonidos("explosion"), 1);
  EXPECT_TRUE(sacudida);
  EXPECT_EQ(Trigger(cohete, "Choca"), 1);
  EXPECT_EQ(golpes, 1);
  EXPECT_FLOAT_EQ(Golpes("Detras").UltimoDano, 60);
  Esperar(0.6);
  // The zone stays for half a second, yet the target inside it is hurt once, not on each frame.
  EXPECT_EQ(Golpes("Detras").Impactos, 1);
  EXPECT_EQ(cohete.FindChild("ZonaExplosion"), nullptr)
      << "the zone goes 0.5 s after its first touch";
}

TEST_F(ProjectilesTest, TwoTargetsInOneBlastBothTakeTheDamage) {
  Cargar();
  Diana("Blanco", {4, 0});
  // Passing false keeps this one from being aimed at, so the rocket goes to the other target and
  // only the blast can reach this one.
  Diana("Vecina", {4.9f, 0.5f}, false);
  Frames(1);
  Disparar(3);
  Esperar(0.6);
  EXPECT_EQ(Golpes("Blanco").Impactos, 1) << "the rocket itself deals no damage";
  EXPECT_EQ(Golpes("Vecina").Impactos, 1);
  EXPECT_FLOAT_EQ(Golpes("Blanco").DanoRecibido, 60);
  EXPECT_FLOAT_EQ(Golpes("Vecina").DanoRecibido, 60);
}

TEST_F(ProjectilesTest, AGrenadeStuckToAMovingTargetRidesAlongAndExplodesOneSecondLater) {
  Cargar();
  GameObject& d = Diana("Blanco", {3, 0});
  Golpes("Blanco").Velocidad = {0, 1};
  Frames(1);
  GameObject& granada = Disparar(4);
  int pegada = -1;
  // Sticking makes the target the grenade's parent, so the change of parent marks the moment from
  // which the one-second fuse is timed.
  for (int i = 0; i < 60 && pegada < 0; ++i) {
    Frames(1);
    if (granada.Parent() == &d)
      pegada = i;
  }
  ASSERT_GE(pegada, 0) << "the grenade sticks to the target";
  EXPECT_FALSE(granada.Get<engine::BoxCollider2D>()->Enabled());
  EXPECT_EQ(Golpes("Blanco").Impactos, 0);
  const Vec3 relativa = granada.Position() - d.Position();
  Esperar(0.9);
  EXPECT_NEAR((granada.Position() - d.Position()).y, relativa.y, 1e-3) << "it rides along";
  // At 1 unit per second the target climbs about 0.9 during the wait, which shows that the
  // constant offset comes from riding along and not from both standing still.
  EXPECT_GT(d.Position().y, 0.8f);
  EXPECT_EQ(Trigger(granada, "ChocaExplota"), 0);
  // 0.9 + 0.15 = 1.05 s after sticking, just past the fuse.
  Esperar(0.15);
  EXPECT_EQ(Trigger(granada, "ChocaExplota"), 1);
  EXPECT_EQ(granada.LocalScale(), (Vec3{1.5f, 1.5f, 0}));
  EXPECT_EQ(Sonidos("explosion"), 1);
  // The explosion trigger comes first; the zone needs a few frames to touch the target and deal
  // its damage.
  Frames(3);
  EXPECT_EQ(Golpes("Blanco").Impactos, 1);
  EXPECT_FLOAT_EQ(Golpes("Blanco").UltimoDano, 50);
}

TEST_F(ProjectilesTest, AZoneWithoutItsProjectileScriptDealsNothing) {
  Cargar();
  Diana("Blanco", {3, 0}, false);
  GameObject& zona = world->CreateObject("ZonaSuelta");
  // Same place as the target, so the missing script, not the distance, is what prevents the
  // damage. The message is expected once although two frames pass.
  zona.SetPosition(Vec2{3, 0});
  auto* caja = zona.Add<engine::BoxCollider2D>();
  caja->SetTrigger(true);
  zona.Add<ExplosionScript>();
  Frames(2);
  EXPECT_EQ(Golpes("Blanco").Impactos, 0);
  EXPECT_EQ(engine::Log::Count("ExplosionScript: Padre has no EnemyBulletScript"), 1);
}

}  // namespace
}  // namespace combate_test
