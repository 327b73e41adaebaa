// The device services: web links (only http and https reach the browser), platform, quit,
// and the settings' defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Avisos.h"
#include "platform/app/Platform.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"

namespace engine {
namespace {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return openerWorks;
    });
  }
  void TearDown() override {
    Platform::SetUrlOpener(nullptr);
    Platform::SetCurrent(PlatformKind::Other);
  }

  std::vector<std::string> opened;
  bool openerWorks = true;
};

TEST_F(PlatformTest, OnlyWebAddressesReachTheBrowser) {
  const std::vector<std::string> accepted = {
      "https://cazaplacas.example/privacidad",
      "HTTP://cazaplacas.example",
      "http://a.b?q=1#x",
      "https://usuario@cazaplacas.example:8443/ruta",
  };
  const std::vector<std::string> refused = {
      "",
      "ftp://cazaplacas.example",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "cazaplacas.example/privacidad",
      "https://",
      "https:///privacidad",
      "http://a b",
      "http://a\nb",
      "http://a\tb",
      std::string("http://a\0b", 10),
      " https://cazaplacas.example",
      "--help https://cazaplacas.example",
      "https://" + std::string(Platform::kMaxUrlLength, 'a'),
  };
  for (const std::string& url : accepted)
    EXPECT_TRUE(Platform::OpenUrl(url)) << url;
  EXPECT_EQ(opened, accepted);

  caza::prueba::AvisosEsperados avisos;
  for (const std::string& url : refused)
    EXPECT_FALSE(Platform::OpenUrl(url)) << url;
  EXPECT_EQ(opened.size(), accepted.size());
  EXPECT_EQ(avisos.Contar("OpenUrl: refused"), static_cast<int>(refused.size()));
  EXPECT_EQ(avisos.Lineas().size(), refused.size());
  // A refused address cannot break the log into forged lines.
  for (const std::string& line : avisos.Lineas())
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(PlatformTest, BrowserThatCannotStartIsReported) {
  openerWorks = false;
  caza::prueba::AvisosEsperados avisos;
  EXPECT_FALSE(Platform::OpenUrl(Settings::Get().privacyPolicyUrl));
  EXPECT_EQ(avisos.Contar("could not be started"), 1);
}

TEST_F(PlatformTest, HeadlessOpenerWritesTheAddressToTheLog) {
  Platform::SetUrlOpener(nullptr);
  const std::string url = Settings::Get().privacyPolicyUrl;
  const int before = Log::Count("OpenUrl: " + url);
  EXPECT_TRUE(Platform::OpenUrl(url));
  EXPECT_EQ(Log::Count("OpenUrl: " + url), before + 1);
}

TEST_F(PlatformTest, PlatformIsOtherUnlessATestSaysIPhone) {
  EXPECT_EQ(Platform::Current(), PlatformKind::Other);
  EXPECT_FALSE(Platform::IsIPhone());
  Platform::SetCurrent(PlatformKind::IPhone);
  EXPECT_TRUE(Platform::IsIPhone());
}

TEST_F(PlatformTest, QuitEndsTheWorld) {
  World world;
  EXPECT_FALSE(world.QuitRequested());
  Platform::Quit();
  EXPECT_TRUE(world.QuitRequested());
}

TEST_F(PlatformTest, InstalledSettingsAreUsable) {
  const Settings& defaults = Settings::Get();
  EXPECT_TRUE(Platform::IsWebUrl(defaults.privacyPolicyUrl));
  EXPECT_FALSE(defaults.interstitialAdUnitId.empty());
  EXPECT_FALSE(defaults.androidGameId.empty());
  EXPECT_FALSE(defaults.iosGameId.empty());
  EXPECT_NE(defaults.androidGameId, defaults.iosGameId);
}

}  // namespace
}  // namespace engine
