#pragma once
#include <string>

namespace engine {

/// The game's settings, in one place: values an install may change, here with their defaults.
/// The identifiers are placeholders that each service accepts; a release replaces them.
struct Settings {
  /// The privacy-policy page opened by the canvas and the weapon shop.
  std::string privacyPolicyUrl = "https://cazaplacas.example/privacidad";
  /// The interstitials-only service's ad unit.
  std::string interstitialAdUnitId = "cazaplacas-interstitial-0001";
  /// The placement service's game identifiers and its test mode (test adverts only).
  std::string androidGameId = "4410001";
  std::string iosGameId = "4410002";
  bool adsTestMode = true;

  /// The settings in use; tests and the front end may change them.
  static Settings& Get();
};

}  // namespace engine
