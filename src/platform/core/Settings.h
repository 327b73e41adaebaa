#pragma once
#include <string>

namespace engine {

/// The settings the game hands to the engine's services at install; until then, neutral
/// defaults that name no game.
struct Settings {
  /// Folder of the per-user data directory, and the window's title.
  std::string appName = "Game";
  /// The program's name at the start of its messages and in its usage line.
  std::string commandName = "game";
  /// The scene a run starts in unless told otherwise.
  std::string startScene;
  /// The privacy-policy page opened by the canvas and the weapon shop.
  std::string privacyPolicyUrl;
  /// The interstitials-only service's ad unit.
  std::string interstitialAdUnitId;
  /// The placement service's game identifiers and its test mode (test adverts only).
  std::string androidGameId;
  std::string iosGameId;
  bool adsTestMode = true;
  /// The art drawn as the window's icon; none when empty or missing (with a log line).
  std::string windowIcon;
  /// The smallest window the game's layouts fit, in screen pixels; 0 for no limit.
  int minimumWindowWidth = 0;
  int minimumWindowHeight = 0;

  /// The settings in use; the game's install and tests may change them.
  static Settings& Get();
};

}  // namespace engine
