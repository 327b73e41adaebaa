#include "platform/app/Platform.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://"};

PlatformKind& Kind() {
  static PlatformKind kind = PlatformKind::Other;
  return kind;
}

// Returns true so that OpenUrl reports success in a run without a browser.
bool LogOnly(const std::string& url) {
  LogInfo("OpenUrl: ", url);
  return true;
}

Platform::UrlOpener& Opener() {
  static Platform::UrlOpener opener = LogOnly;
  return opener;
}

// The size test comes first because std::equal reads as many bytes of text as prefix has. The
// casts are needed since tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// A refused address goes to the log shortened and with its control bytes shown as '?', so it
// cannot forge log lines.
constexpr size_t kLoggedUrlLength = 200;
std::string Printable(std::string_view url) {
  std::string out(url.substr(0, kLoggedUrlLength));
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < ' ' || u == 0x7f)
      c = '?';
  }
  if (url.size() > kLoggedUrlLength)
    out += "...";
  return out;
}

}  // namespace

bool Platform::CanQuit() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}

PlatformKind Platform::Current() {
  return Kind();
}

void Platform::SetCurrent(PlatformKind kind) {
  Kind() = kind;
}

void Platform::SetUrlOpener(UrlOpener opener) {
  // An empty function would throw when called, so null is replaced and OpenUrl can call the opener
  // without a test.
  Opener() = opener ? std::move(opener) : LogOnly;
}

bool Platform::IsWebUrl(std::string_view url) {
  if (url.size() > kMaxUrlLength)
    return false;
  // Bytes up to the space and DEL are refused: they have no place in an address and could split
  // it into several arguments or lines on the way to the browser.
  if (std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f;
      })) {
    return false;
  }
  for (std::string_view scheme : kSchemes) {
    if (!StartsWithNoCase(url, scheme))
      continue;
    const std::string_view rest = url.substr(scheme.size());
    // The host part ends at the first '/', '?' or '#', or at the end of the text: "host:80/a"
    // gives "host:80". A part starting with ':' or '@' has no name before the port or the sign.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.front() != '@' && host.front() != ':';
  }
  return false;
}

bool Platform::OpenUrl(const std::string& url) {
  if (!IsWebUrl(url)) {
    LogWarn("OpenUrl: refused '", Printable(url), "': not an http(s) address");
    return false;
  }
  if (!Opener()(url)) {
    LogWarn("OpenUrl: the browser could not be started for ", url);
    return false;
  }
  return true;
}

void Platform::Quit() {
  if (!World::Exists()) {
    LogWarn("Quit: no world to end");
    return;
  }
  LogInfo("Quit requested");
  World::Current().RequestQuit();
}

}  // namespace engine

namespace engine {

double Platform::ResidentMegabytes() {
  constexpr double kMegabyte = 1024.0 * 1024.0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f)
    return -1;
  // The first two numbers of statm are total and resident size, counted in pages: 25600 resident
  // pages of 4096 bytes make 100 megabytes.
  long total = 0, resident = 0;
  const bool ok = std::fscanf(f, "%ld %ld", &total, &resident) == 2;
  std::fclose(f);
  if (!ok)
    return -1;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double Platform::PeakResidentMegabytes() {
  constexpr double kKilobytesPerMegabyte = 1024.0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so one division is enough: 204800 becomes 200.
  return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

}  // namespace engine
