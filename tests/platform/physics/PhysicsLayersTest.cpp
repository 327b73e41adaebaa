// The layers a run starts with are the ones named at install, and a reset goes back to them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Avisos.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {
namespace {

class StartingLayersTest : public ::testing::Test {
 protected:
  StartingLayersTest() {
    PhysicsLayers::Reset();
    for (int i = 0; i < PhysicsLayers::kMaxLayers && !PhysicsLayers::Name(i).empty(); ++i)
      installed_.push_back(PhysicsLayers::Name(i));
  }
  ~StartingLayersTest() override {
    std::vector<std::string_view> names(installed_.begin(), installed_.end());
    PhysicsLayers::SetStartingLayers(names);
  }
  std::vector<std::string> installed_;
};

TEST_F(StartingLayersTest, ResetGoesBackToTheNamedLayers) {
  const std::vector<std::string_view> names = {"Default", "", "Suelo"};
  {
    caza::prueba::AvisosEsperados avisos;
    PhysicsLayers::SetStartingLayers(names);
    EXPECT_THAT(
        avisos.Lineas(),
        ::testing::ElementsAre("physics layers: starting layer '' left out (empty, or past 32)"));
  }
  EXPECT_EQ(PhysicsLayers::Index("Suelo"), 1);  // the empty name is left out
  EXPECT_EQ(PhysicsLayers::Index("Player"), -1);
  EXPECT_EQ(PhysicsLayers::Define("Extra"), 2);
  PhysicsLayers::SetCollides(0, 1, false);

  PhysicsLayers::Reset();
  EXPECT_EQ(PhysicsLayers::Index("Extra"), -1);
  EXPECT_EQ(PhysicsLayers::Index("Suelo"), 1);
  EXPECT_TRUE(PhysicsLayers::Collides(0, 1));
}

TEST_F(StartingLayersTest, NamesPastTheLastLayerAreLeftOut) {
  std::vector<std::string> many;
  for (int i = 0; i <= PhysicsLayers::kMaxLayers; ++i)
    many.push_back("Capa" + std::to_string(i));
  const std::vector<std::string_view> names(many.begin(), many.end());
  caza::prueba::AvisosEsperados avisos;
  PhysicsLayers::SetStartingLayers(names);
  EXPECT_THAT(avisos.Lineas(),
              ::testing::ElementsAre(
                  "physics layers: starting layer 'Capa32' left out (empty, or past 32)"));
  EXPECT_EQ(PhysicsLayers::Index("Capa31"), 31);
  EXPECT_EQ(PhysicsLayers::Index("Capa32"), -1);
}

}  // namespace
}  // namespace engine
