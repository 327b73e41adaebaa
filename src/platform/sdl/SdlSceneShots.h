#pragma once
#include <SDL.h>

#include <set>
#include <string>

namespace engine {

class World;

/// Saves what `renderer` has drawn so far as a PNG at `path`; false (SDL_GetError says why) when
/// it cannot be read back or written.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

/// A picture of each scene the first time it opens, once it has shown for a second (its fade
/// done), numbered in the order of the visits: "01-Menu.png", "02-Nivel2.png".
class SceneShots {
 public:
  /// `dir` empty takes no pictures.
  explicit SceneShots(std::string dir) : dir_(std::move(dir)) {}

  /// After a frame: whether a picture is due now (the frame must then be drawn for Take).
  bool Due(const World& world);
  /// Saves the drawn frame; false (with a log line) when it could not be saved.
  bool Take(SDL_Renderer* renderer);

 private:
  static constexpr double kSettle = 1.0;  // seconds after the scene opens
  std::string dir_;
  std::set<std::string> taken_;
  std::string scene_;
  double openedAt_ = 0;
  bool pending_ = false;
};

}  // namespace engine
