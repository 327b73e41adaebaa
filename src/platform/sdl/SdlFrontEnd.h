#pragma once

namespace engine {

/// Makes the SDL window the front end of every run that is not headless.
void InstallSdlFrontEnd();

}  // namespace engine
