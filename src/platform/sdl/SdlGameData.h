#pragma once
#include <string>

namespace engine {

/// The folder of the game's art and sounds: `data/` beside the program, else the installed one
/// (`../share/cazaplacas/data` from the program's folder), else the source tree a build directory
/// was built from. Found once; the choice goes to the debug log, and a warning when none of them
/// has the art (the last is returned, and the loaders then say what is missing).
const std::string& GameDataDir();

}  // namespace engine
