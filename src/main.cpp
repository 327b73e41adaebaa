#include <iostream>

#include "platform/app/App.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "progress/SaveFormat.h"

int main(int argc, char** argv) {
  engine::App::AddCommand(
      "--inspect-save", "FILE", "print a save file's record and exit",
      [](const std::string& path) { return caza::InspectSave(path, std::cout); });
  engine::InstallSdlFrontEnd();
  return engine::RunApp(argc, argv);
}
