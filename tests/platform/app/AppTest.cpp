// The headless run of the command line: --show is honoured without a window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Avisos.h"
#include "ProcesoNuevo.h"
#include "platform/app/App.h"
#include "platform/core/World.h"

namespace engine {
namespace {

class AppTest : public caza::prueba::PruebaConDatos {
 protected:
  AppTest() : PruebaConDatos("caza-app") {}
};

TEST_F(AppTest, HeadlessShowOpensTheNamedPanelOrSaysThereIsNone) {
  world_ = std::make_unique<World>();
  ASSERT_TRUE(world_->LoadSceneNow("Menu"));
  EXPECT_EQ(RunHeadless(*world_, 2, "PanelAjustes"), 0);
  ASSERT_NE(world_->FindAny("PanelAjustes"), nullptr);
  EXPECT_TRUE(world_->FindAny("PanelAjustes")->ActiveSelf());

  caza::prueba::AvisosEsperados avisos;
  EXPECT_EQ(RunHeadless(*world_, 2, "Nada"), 0);
  EXPECT_THAT(avisos.Lineas(), ::testing::ElementsAre("--show: no object named Nada"));
}

}  // namespace
}  // namespace engine
