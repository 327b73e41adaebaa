// The tests run against the installed game, as the program does.
#include <gtest/gtest.h>

#include "Avisos.h"
#include "scenes/InstallGame.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  caza::prueba::VigilarAvisos();
  caza::InstallGame();
  return RUN_ALL_TESTS();
}
