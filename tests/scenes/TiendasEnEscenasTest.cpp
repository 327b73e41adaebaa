// The shops in the game's scenes: the weapon wheel learns which weapons are bought only from a
// weapon shop of its own scene, and the player its colour only from a skin shop of its own scene,
// so every scene with a wheel or a player must carry one, with its save component beside it. The
// menu's panels name their labels after the shops' fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProcesoNuevo.h"
#include "comun/DestelloDeTexto.h"
#include "platform/audio/Audio.h"
#include "platform/core/Library.h"
#include "platform/core/World.h"
#include "platform/ui/UiElement.h"
#include "player/PlayerController.h"
#include "progress/CargarYGuardarTienda.h"
#include "progress/CargarYGuardarTiendaSkins.h"
#include "progress/Escenas.h"
#include "shops/SkinsTabla.h"
#include "shops/TiendaScript.h"
#include "shops/TiendaSkinsScript.h"
#include "weapons/ArmasTabla.h"
#include "weapons/RuedaDeArmasScript.h"

namespace caza {
namespace {

using engine::GameObject;
using engine::World;

// The game's scenes, registered before any test runs. The tests' own scenes (named "Prueba...")
// are pieces of a scene, and those defined as tests run may hold on to their locals.
class EscenasDelJuego : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const std::string& n : engine::Library::SceneNames()) {
      if (!n.starts_with("Prueba"))
        nombres.push_back(n);
    }
  }
  static inline std::vector<std::string> nombres;
};
[[maybe_unused]] ::testing::Environment* const kEscenasDelJuego =
    ::testing::AddGlobalTestEnvironment(new EscenasDelJuego);

template <class T>
std::vector<GameObject*> ObjetosCon(World& world) {
  std::vector<GameObject*> out;
  for (GameObject* o : world.Objects()) {
    if (o->Get<T>())
      out.push_back(o);
  }
  return out;
}

class TiendasEnEscenasTest : public prueba::PruebaConDatos {
 protected:
  TiendasEnEscenasTest() : PruebaConDatos("caza-tiendas-escenas") {}
  // `escena` in a fresh world of a fresh process, after its first frame.
  World& Cargar(const std::string& escena) {
    world_.reset();
    prueba::ReiniciarProceso();
    world_ = std::make_unique<World>();
    EXPECT_TRUE(world_->LoadSceneNow(escena)) << escena;
    Frames(1);
    return *world_;
  }
};

TEST_F(TiendasEnEscenasTest, EverySceneWithAWheelOrAPlayerHasItsShopAndItsShopsFile) {
  EXPECT_THAT(EscenasDelJuego::nombres, ::testing::Contains(std::string(kEscenaMenu)));
  int conRueda = 0, conJugador = 0;
  for (const std::string& escena : EscenasDelJuego::nombres) {
    World& w = Cargar(escena);
    if (!ObjetosCon<RuedaDeArmasScript>(w).empty()) {
      ++conRueda;
      const std::vector<GameObject*> tiendas = ObjetosCon<TiendaScript>(w);
      ASSERT_EQ(tiendas.size(), 1u) << escena;
      EXPECT_TRUE(tiendas[0]->Get<CargarYGuardarTienda>()) << escena;
      EXPECT_EQ(TiendaScript::tiendaScript.Get(), tiendas[0]->Get<TiendaScript>()) << escena;
    }
    if (!ObjetosCon<PlayerController>(w).empty()) {
      ++conJugador;
      const std::vector<GameObject*> tiendas = ObjetosCon<TiendaSkinsScript>(w);
      ASSERT_EQ(tiendas.size(), 1u) << escena;
      EXPECT_TRUE(tiendas[0]->Get<CargarYGuardarTiendaSkins>()) << escena;
      // The first frame has tinted the player with skin 1.
      const GameObject* skins = PlayerController::playerController->Skins.Get();
      ASSERT_TRUE(skins && skins->Get<engine::Sprite>()) << escena;
      EXPECT_EQ(skins->Get<engine::Sprite>()->color, (engine::Color{0, 1, 0.93333334f, 1}))
          << escena;
    }
  }
  // The levels and the weapon sandbox have a wheel; they and the menu have a player.
  EXPECT_GE(conRueda, 4);
  EXPECT_GE(conJugador, 5);
}

TEST_F(TiendasEnEscenasTest, TheMenusPanelsNameTheirLabelsAfterTheShopsFields) {
  World& w = Cargar(std::string(kEscenaMenu));
  TiendaScript* armas = TiendaScript::tiendaScript.Get();
  TiendaSkinsScript* skins = TiendaSkinsScript::tiendaSkinsScript.Get();
  ASSERT_TRUE(armas && skins);
  auto nombre = [](const engine::ObjectHandle& h) { return h ? h->name : std::string("none"); };
  for (size_t i = 0; i < kArmas.size(); ++i) {
    const int32_t numero = kArmas[i].numero;
    const std::string n = std::to_string(numero);
    EXPECT_EQ(nombre(armas->TextosComprado[i]), "TextoCompradoArma" + n);
    EXPECT_EQ(nombre(armas->Valores[i]), numero == 1 ? "ValorSkin1" : "ValorArma" + n);
  }
  for (const SkinFila& f : kSkins) {
    const std::string n = std::to_string(f.numero);
    EXPECT_EQ(nombre(skins->*f.comprado), "TextoCompradoSkin" + n);
    EXPECT_EQ(nombre(skins->*f.valor), "ValorSkin" + n);
    EXPECT_EQ(nombre(skins->*f.equipada), "Skin" + n + "Equipada");
  }
  EXPECT_EQ(nombre(skins->PlayerSkinMarcoMenuPrincipal), "PlayerSkinMarcoMenuPrincipal");
  // Weapon 1's price label and skin 1's share a name, each under its own panel.
  EXPECT_NE(armas->Valores[0].Get(), skins->ValorSkin1.Get());
  EXPECT_TRUE(w.FindAny("PanelTiendaArmas")->FindChild("ValorSkin1") == armas->Valores[0].Get());
  EXPECT_TRUE(w.FindAny("PanelTiendaSkins")->FindChild("ValorSkin1") == skins->ValorSkin1.Get());
}

// A refused purchase: beside the error sound, the price label blinks in the warning colour and
// comes back to its own; the coins and the locks stay.
TEST_F(TiendasEnEscenasTest, ARefusedPurchaseBlinksThePriceLabelAndLeavesItAsItWas) {
  World& w = Cargar(std::string(kEscenaMenu));
  TiendaScript* armas = TiendaScript::tiendaScript.Get();
  TiendaSkinsScript* skins = TiendaSkinsScript::tiendaSkinsScript.Get();
  ASSERT_TRUE(armas && skins);
  engine::UiText& arma = *armas->Valores[4]->Get<engine::UiText>();
  engine::UiText& skin = *(skins->*kSkins[4].valor)->Get<engine::UiText>();
  armas->ComprarArma(5);  // the panel closed: nothing to see, only the sound
  EXPECT_EQ(armas->Valores[4]->Get<DestelloDeTexto>()->Destellos, 0);
  w.FindAny("PanelTiendaArmas")->SetActive(true);
  w.FindAny("PanelTiendaSkins")->SetActive(true);
  Frames(1);
  // Out of reach, the price shows so before any press.
  const engine::Color propio = arma.color;
  armas->ComprarArma(5);
  skins->ComprarSkin(kSkins[4].numero);
  Frames(1);
  EXPECT_NE(arma.color, propio) << "blinking";
  EXPECT_NE(skin.color, propio);
  EXPECT_EQ(w.GetService<engine::Audio>().TimesStarted("error"), 3);
  Esperar(1);
  EXPECT_EQ(arma.color, propio) << "back to its own colour";
  EXPECT_FALSE(TiendaScript::Arma5Comprada);
  EXPECT_EQ(armas->Valores[4]->Get<DestelloDeTexto>()->Destellos, 1);
}

}  // namespace
}  // namespace caza
