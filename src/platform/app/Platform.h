#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { IPhone, Other };

/// What the game asks of the device: which platform it is, opening a web page, quitting.
class Platform {
 public:
  /// The platform the game runs on; always Other here unless a test sets it.
  static PlatformKind Current();
  static bool IsIPhone() { return Current() == PlatformKind::IPhone; }
  /// Test hook: pretend to run on `kind`.
  static void SetCurrent(PlatformKind kind);

  /// Hands a checked address to the browser; true when it was handed over.
  using UrlOpener = std::function<bool(const std::string& url)>;
  /// The front end's opener (the system browser); null brings back the headless one, which
  /// only writes the address to the log.
  static void SetUrlOpener(UrlOpener opener);
  /// Opens an http or https address in the browser. Anything else (another scheme, no host,
  /// spaces or control characters, over kMaxUrlLength) is refused with a log line: false.
  static bool OpenUrl(const std::string& url);
  /// The address is one OpenUrl accepts.
  static bool IsWebUrl(std::string_view url);
  static constexpr size_t kMaxUrlLength = 2048;

  /// Asks the live world to end after the current frame (logged when there is none).
  static void Quit();
  /// Whether the game can end itself: not in a browser tab, where it would leave a black page.
  static bool CanQuit();

  /// Resident memory of this process now, in megabytes; -1 where the system does not tell.
  static double ResidentMegabytes();
  /// The most resident memory this process has had, in megabytes.
  static double PeakResidentMegabytes();
};

}  // namespace engine
