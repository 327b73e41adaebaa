// The bot playing the game's own scenes: from the menu into a level, through each mini-game to
// its end panel and out, and past an advert card.
#include <gtest/gtest.h>

#include <string>

#include "Pasos.h"
#include "ProcesoNuevo.h"
#include "autoplay/Autopiloto.h"
#include "platform/ads/AdCard.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ui/UiJoystick.h"

namespace caza::autoplay {
namespace {

constexpr uint64_t kSemilla = 5;

struct AutopilotoTest : ::testing::Test, prueba::Pasos {
  AutopilotoTest() : Pasos(world) {}
  void SetUp() override {
    prueba::ReiniciarProceso();
    dir = prueba::DirectorioDePrueba("autopiloto");
    engine::Random::Seed(kSemilla);
    bot = &Autopiloto::Encender(world, kSemilla);
    bot->anunciarEscenas = false;
  }
  void TearDown() override { prueba::ReiniciarProceso(); }

  std::filesystem::path dir;
  engine::World world;
  Autopiloto* bot = nullptr;
};

TEST_F(AutopilotoTest, FromTheMenuItStartsALevelAndPlaysIt) {
  world.LoadSceneNow("Menu");
  ASSERT_TRUE(EsperarA([&] { return world.SceneName().starts_with("Nivel"); }, 60));
  Frames(1);  // the bot meets the new scene at the start of its first frame
  const Resumen& r = bot->resumen();
  EXPECT_EQ(r.niveles, 1);
  EXPECT_EQ(r.escenas, 2);
  EXPECT_TRUE(r.escenasDistintas.contains("Menu"));
  // In the level the joystick takes the thumb and the fire button a finger.
  EXPECT_TRUE(EsperarA(
      [&] {
        const engine::GameObject* j = world.Find("Joystick");
        const auto* stick = j ? j->Get<engine::UiJoystick>() : nullptr;
        return stick && stick->Held();
      },
      20));
}

TEST_F(AutopilotoTest, EachMiniGameEndsWonOrLostAndTheBotLeavesIt) {
  for (const char* escena : {"MiniJuego1", "MiniJuego2", "MiniJuego3"}) {
    SCOPED_TRACE(escena);
    const Resumen antes = bot->resumen();
    world.LoadSceneNow(escena);
    ASSERT_TRUE(EsperarA([&] { return world.SceneName() != escena; }, 120));
    const Resumen& r = bot->resumen();
    EXPECT_EQ(r.miniJuegosGanados + r.miniJuegosPerdidos,
              antes.miniJuegosGanados + antes.miniJuegosPerdidos + 1);
    // A win pays a motherboard, a loss nothing.
    EXPECT_EQ(r.placasMadre - antes.placasMadre, r.miniJuegosGanados - antes.miniJuegosGanados);
  }
}

TEST_F(AutopilotoTest, AnAdvertCardIsClosedOnceItOffersItsClose) {
  world.LoadSceneNow("Nivel1");
  Frames(1);
  engine::AdCard& tarjeta = engine::AdCard::Use(world, {});
  bool terminado = false;
  ASSERT_TRUE(
      tarjeta.Open(engine::AdKind::Interstitial, "prueba", [&](bool) { terminado = true; }));
  EXPECT_TRUE(EsperarA([&] { return terminado; }, tarjeta.look.interstitialSeconds + 3));
  EXPECT_EQ(bot->resumen().anuncios, 1);
  EXPECT_FALSE(world.Held());
}

}  // namespace
}  // namespace caza::autoplay
