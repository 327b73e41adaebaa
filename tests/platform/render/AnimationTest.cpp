#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Avisos.h"
#include "Pasos.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/scenario/Scenario.h"

namespace {

using namespace engine;

// Counts the operations animation events call on it.
class EventosAnim : public Component {
 public:
  int golpes = 0;
  int desactivas = 0;
  void Golpe() { ++golpes; }
  void Desactiva() {
    ++desactivas;
    Object().SetActive(false);
  }
};
const bool kRegistered =
    RegisterClass<EventosAnim>("EventosAnim", [](ClassBuilder<EventosAnim>& c) {
      c.Operation("Golpe", &EventosAnim::Golpe).Operation("Desactiva", &EventosAnim::Desactiva);
    });

// A knife: idle until "Attack", then a one-shot swing whose end deactivates the knife.
std::shared_ptr<AnimatorController> Cuchillo() {
  auto c = std::make_shared<AnimatorController>();
  c->Trigger("Attack");
  c->Clip({"Quieto", {{"knife/idle", 0.5f}}});
  c->Clip({"Corte",
           {{"knife/a", 0.1f}, {"knife/b", 0.1f}, {"knife/c", 0.1f}},
           false,
           {{0.15f, "Golpe"}, {0.3f, "Desactiva", "EventosAnim"}}});
  c->Transition({"Quieto", "Corte", {{"Attack"}}});
  c->Transition({"Corte", "Quieto", {}, true});
  return c;
}

struct Knife : caza::prueba::Pasos {
  World world;
  GameObject& object = world.CreateObject("Cuchillo");
  Sprite* sprite = object.Add<Sprite>();
  Animator* animator = object.Add<Animator>();
  EventosAnim* events = object.Add<EventosAnim>();
  Knife() : Pasos(world) { animator->SetController(Cuchillo()); }
};

TEST(Animation, EventsFireOnceAtTheirClipTimesAndFramesDriveTheSprite) {
  Knife k;
  k.Frames(3);
  EXPECT_EQ(k.animator->StateName(), "Quieto");
  EXPECT_EQ(k.sprite->image, "knife/idle");

  k.animator->SetTrigger("Attack");
  k.Frames(1);  // enters the swing and plays its first 1/60 s
  EXPECT_EQ(k.animator->StateName(), "Corte");
  EXPECT_EQ(k.sprite->image, "knife/a");
  k.Frames(6);  // 7/60 s in
  EXPECT_EQ(k.sprite->image, "knife/b");
  EXPECT_EQ(k.events->golpes, 0);
  k.Frames(3);  // 10/60 s: past 0.15
  EXPECT_EQ(k.events->golpes, 1);
  EXPECT_EQ(k.events->desactivas, 0);
  EXPECT_TRUE(k.object.ActiveSelf());

  k.Frames(10);  // 20/60 s: the swing has ended
  EXPECT_EQ(k.sprite->image, "knife/c");
  EXPECT_EQ(k.events->golpes, 1);
  EXPECT_EQ(k.events->desactivas, 1);
  EXPECT_FALSE(k.object.ActiveSelf());

  // Reactivated, the knife starts again from idle and swings again on the next trigger.
  k.object.SetActive(true);
  EXPECT_EQ(k.animator->StateName(), "Quieto");
  k.animator->SetTrigger("Attack");
  k.Frames(30);
  EXPECT_EQ(k.events->golpes, 2);
  EXPECT_EQ(k.events->desactivas, 2);
  EXPECT_EQ(k.animator->TriggerCount("Attack"), 2);
}

TEST(Animation, TriggerIsConsumedByTheTransitionItTakes) {
  // A knife that stays out after its swing: a trigger left set would swing it again and again.
  Knife k;
  auto stay = Cuchillo();
  stay->clips[1].events.pop_back();
  k.animator->SetController(stay);
  k.animator->SetTrigger("Attack");
  EXPECT_TRUE(k.animator->TriggerPending("Attack"));
  k.Frames(1);
  EXPECT_FALSE(k.animator->TriggerPending("Attack"));
  EXPECT_EQ(k.animator->StateName(), "Corte");
  k.Frames(60);
  EXPECT_EQ(k.events->golpes, 1);
  EXPECT_EQ(k.animator->StateName(), "Quieto");
  EXPECT_EQ(k.animator->TriggerCount("Attack"), 1);
}

TEST(Animation, SwitchedOffOrPausedItFreezesAndKeepsPendingTriggers) {
  Knife k;
  k.Frames(2);
  k.animator->SetEnabled(false);
  k.animator->SetTrigger("Attack");
  k.Frames(30);
  EXPECT_EQ(k.animator->StateName(), "Quieto");
  EXPECT_TRUE(k.animator->TriggerPending("Attack"));

  k.animator->SetEnabled(true);
  k.world.SetTimeScale(0);
  k.Frames(30);  // the transition is taken, but no clip time passes at time scale 0
  EXPECT_EQ(k.animator->StateName(), "Corte");
  EXPECT_FLOAT_EQ(k.animator->StateTime(), 0.0f);
  EXPECT_EQ(k.events->golpes, 0);

  k.world.SetTimeScale(1);
  k.Frames(12);
  EXPECT_EQ(k.events->golpes, 1);
}

TEST(Animation, AnUnscaledAnimatorPlaysThroughAPauseWhileScaledOnesStayFrozen) {
  Knife escalado;
  Knife sinEscala;
  sinEscala.animator->unscaledTime = true;
  for (Knife* k : {&escalado, &sinEscala}) {
    k->world.SetTimeScale(0);
    k->animator->SetTrigger("Attack");
    k->Frames(20);  // a third of a second: past the blow and the end of the swing
  }
  EXPECT_EQ(escalado.events->golpes, 0);
  EXPECT_FLOAT_EQ(escalado.animator->StateTime(), 0.0f);
  EXPECT_EQ(sinEscala.events->golpes, 1);
  EXPECT_EQ(sinEscala.events->desactivas, 1);

  // At half speed the unscaled one still keeps the wall clock; the scaled one runs at half.
  Knife medio;
  Knife medioSinEscala;
  medioSinEscala.animator->unscaledTime = true;
  for (Knife* k : {&medio, &medioSinEscala}) {
    k->world.SetTimeScale(0.5f);
    k->animator->SetTrigger("Attack");
    k->Frames(12);  // 0.2 s of wall clock
  }
  EXPECT_EQ(medio.events->golpes, 0);
  EXPECT_EQ(medioSinEscala.events->golpes, 1);
}

TEST(Animation, LoopingClipFiresItsEventOncePerPass) {
  World world;
  GameObject& o = world.CreateObject("Rueda");
  auto* events = o.Add<EventosAnim>();
  auto c = std::make_shared<AnimatorController>();
  c->Clip({"Gira", {{"wheel/a", 0.25f}, {"wheel/b", 0.25f}}, true, {{0.25f, "Golpe"}}});
  o.Add<Animator>()->SetController(c);
  caza::prueba::Frames(world, 78);  // 1.3 s: passes at 0.25, 0.75 and 1.25
  EXPECT_EQ(events->golpes, 3);
}

TEST(Animation, BoolParametersAndUnknownNames) {
  World world;
  GameObject& o = world.CreateObject("Enemigo");
  auto* a = o.Add<Animator>();
  auto c = std::make_shared<AnimatorController>();
  c->Bool("Walk").Trigger("Death");
  c->Clip({"Quieto", {{"enemy/idle", 0.2f}}}).Clip({"Camina", {{"enemy/walk0", 0.1f}}});
  c->Transition({"Quieto", "Camina", {{"Walk", true}}})
      .Transition({"Camina", "Quieto", {{"Walk", false}}});
  a->SetController(c);
  a->SetBool("Walk", true);
  caza::prueba::Frames(world, 1);
  EXPECT_EQ(a->StateName(), "Camina");
  EXPECT_TRUE(a->GetBool("Walk"));
  a->SetBool("Walk", false);
  caza::prueba::Frames(world, 1);
  EXPECT_EQ(a->StateName(), "Quieto");

  // Unknown names and wrong kinds change nothing.
  caza::prueba::AvisosEsperados avisos;
  a->SetBool("Corre", true);
  a->SetTrigger("Walk");
  a->SetBool("Death", true);
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre("Animator on Enemigo has no parameter Corre",
                                     "Animator on Enemigo: Walk is a bool, not a trigger",
                                     "Animator on Enemigo: Death is a trigger, not a bool"));
  EXPECT_FALSE(a->HasParameter("Corre"));
  EXPECT_FALSE(a->GetBool("Walk"));
  EXPECT_EQ(a->TriggerCount("Death"), 0);
}

TEST(Animation, ScenarioQueriesReadAnimatorsAndSprites) {
  World world;
  GameObject& o = world.CreateObject("Jugador");
  auto* s = o.Add<Sprite>();
  s->color = {1, 0.5f, 0, 1};
  s->flipX = true;
  auto c = std::make_shared<AnimatorController>();
  c->Bool("Walk").Trigger("Hurt").Clip({"Quieto", {{"player/idle", 0.2f}}});
  auto* a = o.Add<Animator>();
  a->SetController(c);
  a->SetTrigger("Hurt");
  a->SetTrigger("Hurt");
  world.CreateObject("Caja");

  EXPECT_EQ(
      Scenario::Run("q", "expect anim Jugador Hurt 2\nexpect anim Jugador Walk false\n", world), 0);
  EXPECT_EQ(
      Scenario::Run("q",
                    "expect sprite Jugador color 1 0.5 0 1\nexpect sprite Jugador flipx true\n"
                    "expect sprite Jugador flipy false\nexpect sprite Jugador visible true\n",
                    world),
      0);
  EXPECT_EQ(Scenario::Run("q", "expect anim Jugador Walk true\n", world), 1);
  for (const char* bad : {"expect anim Caja Walk false", "expect anim Jugador Corre false",
                          "expect sprite Caja flipx false", "expect sprite Jugador tamano 1",
                          "expect anim Nadie Walk false"}) {
    EXPECT_EQ(Scenario::Run("q", bad, world), 2) << bad;
  }
}

}  // namespace
