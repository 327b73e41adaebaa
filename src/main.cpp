/*
 * Installs the game and the SDL front end before the engine runs.
 */
#include "platform/app/App.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "scenes/InstallGame.h"

int main(int argc, char** argv) {
  caza::InstallGame();
  engine::InstallSdlFrontEnd();
  return engine::RunApp(argc, argv);
}
