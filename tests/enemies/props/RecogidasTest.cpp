// Pickups: the coins' burst, their freeze and their collection at any moment; the ammunition box
// and the medical kit, their 0.1 s window and the touch that must come from the player's body.
#include <gmock/gmock.h>

#include "PropsTestKit.h"
#include "enemies/props/CoinsScript.h"
#include "platform/core/Random.h"

namespace combate_test {
namespace {

constexpr Vec2 kLejos{8, 0};  // out of the player's reach at the origin

class RecogidasTest : public PropsTest {};

TEST_F(RecogidasTest, CoinsBurstUpAndHalfLeftHalfRight) {
  Cargar();
  engine::Random::Seed(5);
  constexpr int kMonedas = 200;
  GameObject& pack = escenas::CrearPackCoins(*world, kLejos, kMonedas, 1);
  Frames(1);
  int izquierda = 0;
  for (GameObject* m : pack.Children()) {
    const CoinsScript& c = *m->Get<CoinsScript>();
    EXPECT_EQ(c.NumeroDandom, static_cast<float>(static_cast<int>(c.NumeroDandom)));
    EXPECT_GE(c.NumeroDandom, 1);
    EXPECT_LE(c.NumeroDandom, 10);
    EXPECT_GE(c.FuerzaUp, 1.8f);
    EXPECT_LE(c.FuerzaUp, 3.45f);
    EXPECT_GE(c.FuerzaDireccion, 1.0f);
    EXPECT_LE(c.FuerzaDireccion, 2.6f);
    const Vec2 v = m->Get<engine::Rigidbody2D>()->Velocity();
    EXPECT_GT(v.y, 0) << "every coin goes up";
    EXPECT_NEAR(std::fabs(v.x), c.FuerzaDireccion, 1e-3) << "a 1 kg coin takes the impulse whole";
    EXPECT_EQ(v.x < 0, c.NumeroDandom <= 5);
    izquierda += v.x < 0 ? 1 : 0;
  }
  EXPECT_GT(izquierda, kMonedas * 35 / 100);
  EXPECT_LT(izquierda, kMonedas * 65 / 100);
}

TEST_F(RecogidasTest, ACoinStopsAndTurnsStaticAfterItsFlight) {
  Cargar();
  GameObject& pack = escenas::CrearPackCoins(*world, kLejos, 1, 1);
  GameObject& moneda = *pack.Children().front();
  auto* cuerpo = moneda.Get<engine::Rigidbody2D>();
  Esperar(0.25);
  EXPECT_EQ(cuerpo->Type(), engine::BodyType::Dynamic);
  Esperar(0.1);
  EXPECT_EQ(cuerpo->Type(), engine::BodyType::Static);
  const Vec3 quieta = moneda.Position();
  EXPECT_GT(quieta.y, kLejos.y) << "it rests above where it burst out";
  Esperar(1);
  EXPECT_EQ(moneda.Position(), quieta);
}

TEST_F(RecogidasTest, ACoinCollectedInFlightCountsAndIsSaved) {
  Cargar();
  const int sonidos = Copias("CoinSound");
  engine::ObjectHandle moneda = escenas::CrearPackCoins(*world, {0, 0}, 1, 7).Children().front();
  Esperar(0.1);
  EXPECT_FALSE(moneda) << "collected during its flight";
  EXPECT_EQ(GameManager::Monedas, 7);
  EXPECT_EQ(Copias("CoinSound"), sonidos + 1);
  Esperar(0.5);  // the pending freeze finds nothing to freeze
  EXPECT_EQ(GameManager::Monedas, 7);
}

TEST_F(RecogidasTest, OneBoxRefillsEveryWeaponByItsOwnAmount) {
  Cargar();
  struct Antes {
    int32_t* municion;
    int32_t valor;
    int32_t recarga;
  };
  std::vector<Antes> antes;
  for (const ArmaFila& f : kArmas)
    antes.push_back({f.municion, *f.municion, f.ajustes.recargaPorCaja});
  escenas::CrearCajaDeBalas(*world, {0, 0});
  Frames(2);
  const int32_t esperadas[] = {10, 10, 5, 5, 50};
  for (size_t i = 0; i < antes.size(); ++i) {
    EXPECT_EQ(antes[i].recarga, esperadas[i]);
    EXPECT_EQ(*antes[i].municion, antes[i].valor + esperadas[i]) << kArmas[i].arma;
  }
}

// The box and the kit hide at once, keep their collider for 0.1 s and pay again for a new touch
// in that window; a single touch pays once, though the body and the hurt box both say "Player".
TEST_F(RecogidasTest, ABoxOrAKitTouchedTwiceInItsWindowPaysTwice) {
  Cargar();
  const int32_t revolver = WeaponsScript::MunicionRevolver;
  const int32_t salud = PlayerController::Salud;
  const int sonidos = Copias("SonidoTomarObjeto");
  engine::ObjectHandle caja = &escenas::CrearCajaDeBalas(*world, {3, 0});
  engine::ObjectHandle kit = &escenas::CrearBotiquin(*world, {3, 0});
  Frames(1);
  Llevar({3, 0, 0});
  EXPECT_EQ(WeaponsScript::MunicionRevolver, revolver + 10);
  EXPECT_EQ(PlayerController::Salud, salud + 5);
  EXPECT_FALSE(caja->Get<engine::Sprite>()->visible);
  EXPECT_FALSE(kit->Get<engine::Sprite>()->visible);
  Llevar({0, 0, 0});
  Llevar({3, 0, 0});
  EXPECT_EQ(WeaponsScript::MunicionRevolver, revolver + 20);
  EXPECT_EQ(PlayerController::Salud, salud + 10);
  EXPECT_EQ(Texto("SaludText"), std::to_string(salud + 10));
  EXPECT_EQ(Copias("SonidoTomarObjeto"), sonidos + 4);
  Esperar(0.1);
  EXPECT_FALSE(caja);
  EXPECT_FALSE(kit);
}

TEST_F(RecogidasTest, AKitTouchedByAColliderOnAChildOfThePlayerHealsNobody) {
  Cargar();
  const int32_t salud = PlayerController::Salud;
  GameObject& mano = world->CreateObject("Mano", &JugadorObjeto());
  mano.tag = "Player";
  mano.layer = engine::PhysicsLayers::Index("Player");
  mano.SetLocalPosition({3, 0, 0});
  auto* c = mano.Add<engine::BoxCollider2D>();
  c->SetSize({0.5f, 0.5f});
  c->SetTrigger(true);
  engine::ObjectHandle kit = &escenas::CrearBotiquin(*world, {3, 0});
  caza::prueba::AvisosEsperados avisos;
  Esperar(0.05);
  EXPECT_FALSE(kit->Get<engine::Sprite>()->visible) << "the touch counted";
  EXPECT_EQ(PlayerController::Salud, salud);
  // The kit's healing went to the hand, which has no health to take it.
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre("message RecuperaSalud sent to Mano found no handler"));
}

}  // namespace
}  // namespace combate_test
