// The simulated advertising services: results arrive after their delay, at the start of a frame,
// before any component runs in it; switches make them fail or end a view skipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Avisos.h"
#include "Pasos.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdsInterstitialService.h"
#include "platform/ads/AdsPlacementService.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiElement.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;  // seconds; 0.5 s of delay is five frames
using Strings = std::vector<std::string>;
using ::testing::ElementsAre;

// Writes every callback and every frame hook as "what@frame" into one shared record.
class AdProbe : public Component,
                public AdInitListener,
                public AdLoadListener,
                public AdShowListener {
 public:
  explicit AdProbe(Strings& record) : record_(record) {}

  void OnInitializationComplete() override { Note("init"); }
  void OnInitializationFailed(AdInitError e, const std::string&) override {
    Note("init-failed " + Name(e));
  }
  void OnAdLoaded(const std::string& p) override { Note("loaded " + p); }
  void OnAdFailedToLoad(const std::string& p, AdLoadError e, const std::string&) override {
    Note("load-failed " + p + " " + Name(e));
  }
  void OnShowFailure(const std::string& p, AdShowError e, const std::string&) override {
    Note("show-failed " + p + " " + Name(e));
  }
  void OnShowStart(const std::string& p) override { Note("start " + p); }
  void OnShowClick(const std::string& p) override { Note("click " + p); }
  void OnShowComplete(const std::string& p, AdShowCompletion c) override {
    Note("complete " + p + " " + Name(c));
  }

 protected:
  void OnFrame() override { Note("frame"); }

 private:
  template <class E>
  static std::string Name(E e) {
    return std::string(NameOf(e));
  }
  void Note(const std::string& what) {
    record_.push_back(what + "@" + std::to_string(GetWorld().FrameCount()));
  }
  Strings& record_;
};

class AdsTest : public ::testing::Test, public caza::prueba::Pasos {
 protected:
  AdsTest() : Pasos(world, kFrame) {}
  // The record without the frame hooks.
  Strings Callbacks() const {
    Strings out;
    for (const std::string& r : record) {
      if (!r.starts_with("frame"))
        out.push_back(r);
    }
    return out;
  }
  // Initialises the service (three frames) and forgets what was recorded meanwhile.
  void Initialized() {
    ads.Initialize("4410001", true, *probe);
    Frames(3);
    ASSERT_TRUE(ads.Initialized());
    record.clear();
  }

  World world;
  Strings record;
  AdProbe* probe = world.CreateObject("Anuncios").Add<AdProbe>(record);
  SimulatedPlacementAds& ads = world.GetService<SimulatedPlacementAds>();
};

TEST_F(AdsTest, LoadArrivesAtTheStartOfTheFrameAfterItsDelayEvenWhenTheGameIsFrozen) {
  Initialized();
  world.SetTimeScale(0);
  ads.Load("Rewarded_Android", *probe);
  EXPECT_TRUE(record.empty());  // never inside the call
  Frames(5);
  EXPECT_TRUE(Callbacks().empty());
  EXPECT_FALSE(ads.IsLoaded("Rewarded_Android"));
  Frames(1);
  // Due at frame 8 (0.5 s after frame 3); posted then, handled before frame 9's hooks.
  const Strings expected{"loaded Rewarded_Android@9", "frame@9"};
  EXPECT_EQ(Strings(record.end() - 2, record.end()), expected);
  EXPECT_TRUE(ads.IsLoaded("Rewarded_Android"));
}

TEST_F(AdsTest, InitialisationReportsSuccessOrTheReasonItFailed) {
  ads.failInitialize = true;
  ads.Initialize("4410001", true, *probe);
  ads.Initialize("", true, *probe);
  Frames(3);
  EXPECT_FALSE(ads.Initialized());
  ads.failInitialize = false;
  ads.Initialize("4410001", true, *probe);
  Frames(3);
  EXPECT_EQ(Callbacks(),
            (Strings{"init-failed INTERNAL_ERROR@3", "init-failed INVALID_ARGUMENT@3", "init@6"}));
  EXPECT_TRUE(ads.Initialized());
  EXPECT_TRUE(ads.TestMode());
}

TEST_F(AdsTest, LoadFailures) {
  ads.Load("Interstitial_Android", *probe);  // before the service is ready
  Frames(1);
  EXPECT_EQ(Callbacks(), (Strings{"load-failed Interstitial_Android INITIALIZE_FAILED@1"}));
  Initialized();
  ads.failLoads = true;
  ads.Load("Interstitial_Android", *probe);
  Frames(6);
  EXPECT_EQ(Callbacks(), (Strings{"load-failed Interstitial_Android NO_FILL@10"}));
  EXPECT_FALSE(ads.IsLoaded("Interstitial_Android"));
}

TEST_F(AdsTest, ShowStartsNextFrameAndCompletesOrIsSkippedAfterTheView) {
  struct Case {
    AdShowCompletion completion;
    const char* ending;
  };
  for (const Case& c : {Case{AdShowCompletion::Completed, "COMPLETED"},
                        Case{AdShowCompletion::Skipped, "SKIPPED"}}) {
    SCOPED_TRACE(c.ending);
    if (!ads.Initialized())
      Initialized();
    ads.Load("Rewarded_Android", *probe);
    Frames(6);
    record.clear();
    ads.completion = c.completion;
    ads.clickDuringShow = true;
    const auto before = world.FrameCount();
    ads.Show("Rewarded_Android", *probe);
    EXPECT_FALSE(ads.IsLoaded("Rewarded_Android"));  // a view uses its load up
    Frames(12);
    const auto at = [&](uint64_t frame) {
      std::string mark(1, '@');  // not "@" + ...: g++ 12 at -O3 sees a false overlap (-Wrestrict)
      return mark += std::to_string(before + frame);
    };
    EXPECT_EQ(Callbacks(),
              (Strings{"start Rewarded_Android" + at(1), "click Rewarded_Android" + at(1),
                       std::string("complete Rewarded_Android ") + c.ending + at(11)}));
  }
  EXPECT_EQ(ads.Shows("Rewarded_Android"), 2);
}

TEST_F(AdsTest, ShowFailures) {
  ads.Show("Rewarded_Android", *probe);  // before the service is ready
  Frames(1);
  ads.Initialize("4410001", true, *probe);
  Frames(3);
  ads.Show("Rewarded_Android", *probe);  // nothing loaded
  ads.Load("Interstitial_Android", *probe);
  ads.Load("Rewarded_Android", *probe);
  Frames(6);
  ads.Show("Interstitial_Android", *probe);
  ads.Show("Rewarded_Android", *probe);  // while the first view runs: its load is kept
  Frames(1);
  Frames(12);
  ads.failShows = true;
  ads.Show("Rewarded_Android", *probe);
  Frames(1);
  EXPECT_EQ(Callbacks(), (Strings{
                             "show-failed Rewarded_Android NOT_INITIALIZED@1",
                             "init@4",
                             "show-failed Rewarded_Android NOT_READY@5",
                             "loaded Interstitial_Android@10",
                             "loaded Rewarded_Android@10",
                             "start Interstitial_Android@11",
                             "show-failed Rewarded_Android ALREADY_SHOWING@11",
                             "complete Interstitial_Android COMPLETED@21",
                             "show-failed Rewarded_Android INTERNAL_ERROR@24",
                         }));
  EXPECT_EQ(ads.Shows("Rewarded_Android"), 0);
  EXPECT_EQ(ads.Shows("Interstitial_Android"), 1);
  EXPECT_FALSE(ads.IsLoaded("Rewarded_Android"));  // a failed show uses the load up too
}

TEST_F(AdsTest, ListenerRemovedBeforeItsCallbackHearsNothing) {
  Initialized();
  ads.Load("Rewarded_Android", *probe);
  probe->Object().Remove();
  Frames(8);
  EXPECT_TRUE(Callbacks().empty());
  EXPECT_TRUE(ads.IsLoaded("Rewarded_Android"));
}

TEST_F(AdsTest, InterstitialLoadsAfterItsDelayAndShowsOnce) {
  auto& first = world.GetService<SimulatedInterstitialAds>();
  bool initialised = false;
  InterstitialAds(world).Initialize([&] { initialised = true; });
  std::shared_ptr<InterstitialAd> ad =
      InterstitialAds(world).CreateInterstitial("cazaplacas-interstitial-0001");
  world.SetTimeScale(0);
  ad->Load(InterstitialAds(world).BuildRequest());
  EXPECT_FALSE(ad->IsLoaded());
  ad->Show();  // not loaded yet: nothing
  Frames(5);
  EXPECT_TRUE(initialised);
  EXPECT_FALSE(ad->IsLoaded());
  Frames(1);
  EXPECT_TRUE(ad->IsLoaded());
  ad->Show();
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(first.Shows("cazaplacas-interstitial-0001"), 1);

  caza::prueba::AvisosEsperados avisos;
  first.failLoads = true;
  ad->Load({});
  Frames(6);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_THAT(avisos.Lineas(),
              ElementsAre("interstitial 'cazaplacas-interstitial-0001': no advert to load"));

  first.failLoads = false;
  first.failShows = true;
  ad->Load({});
  Frames(6);
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(first.Shows("cazaplacas-interstitial-0001"), 1);
  EXPECT_EQ(avisos.Contar("interstitial cazaplacas-interstitial-0001: the show failed"), 1);
}

TEST_F(AdsTest, InterstitialDroppedBeforeItLoadedIsForgotten) {
  std::shared_ptr<InterstitialAd> ad = InterstitialAds(world).CreateInterstitial("x");
  ad->Load({});
  ad.reset();
  Frames(8);  // the pending completion finds nothing and does no harm
  EXPECT_EQ(world.GetService<SimulatedInterstitialAds>().Shows("x"), 0);
}

// On a world with an advert card, a view holds the game (no hook runs, no game time passes)
// until the card ends it: a rewarded view by its countdown on the card's own clock, or skipped
// when closed early; an interstitial only by its close control, once its delay is over.
TEST_F(AdsTest, CardHoldsTheWorldAndEndsTheViewOnItsOwnClock) {
  AdCard& card = AdCard::Use(world, AdCardLook{.rewardedSeconds = 2, .interstitialSeconds = 1});
  double reloj = 0;
  AdCard::SetClock([&] { return reloj; });
  Initialized();
  ads.Load("Rewarded_Android", *probe);
  ads.Load("Interstitial_Android", *probe);
  Frames(6);
  record.clear();

  ads.Show("Rewarded_Android", *probe);
  ASSERT_TRUE(card.Showing());
  EXPECT_TRUE(card.CanClose());
  const double time = world.Time();
  for (int i = 0; i < 5; ++i) {
    reloj += 0.3;
    world.Frame(0);  // the window in the background: no frame time at all
  }
  EXPECT_TRUE(card.Showing());
  EXPECT_EQ(world.Time(), time);
  reloj += 0.5;
  world.Frame(0);
  EXPECT_FALSE(card.Showing());
  Frames(1);
  EXPECT_EQ(Callbacks(),
            (Strings{"start Rewarded_Android@10", "complete Rewarded_Android COMPLETED@16"}));
  EXPECT_EQ(record.back(), "frame@16");  // the game runs again

  record.clear();
  ads.Show("Interstitial_Android", *probe);
  reloj += 0.5;
  Frames(1);
  EXPECT_FALSE(card.Close());  // its delay is not over
  reloj += 10;
  Frames(1);
  EXPECT_TRUE(card.Showing());  // an interstitial waits for its close
  EXPECT_TRUE(card.Close());
  Frames(1);
  EXPECT_EQ(Callbacks(), (Strings{"start Interstitial_Android@17",
                                  "complete Interstitial_Android COMPLETED@19"}));

  record.clear();
  ads.Load("Rewarded_Android", *probe);
  reloj += 1;
  Frames(6);
  ads.Show("Rewarded_Android", *probe);
  Frames(1);
  EXPECT_TRUE(card.Close());
  Frames(1);
  EXPECT_EQ(Callbacks().back(), "complete Rewarded_Android SKIPPED@27");
  AdCard::SetClock(nullptr);
}

// The card's note tells what the countdown is for and goes once the close control shows; every
// label is light ink in the font's dark outline, so none is dark on dark.
TEST_F(AdsTest, CardNoteGoesWhenCloseShowsAndEveryLabelIsLight) {
  AdCard& card =
      AdCard::Use(world, AdCardLook{.interstitialNote = "wait", .interstitialSeconds = 1});
  Initialized();
  ads.Load("Interstitial_Android", *probe);
  Frames(6);
  ads.Show("Interstitial_Android", *probe);
  world.Frame(kFrame);
  ASSERT_TRUE(card.Showing());
  GameObject* note = world.FindAny("AdCardNote");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->Get<UiText>()->text, "wait");
  EXPECT_FALSE(card.CanClose());
  Frames(10);
  ASSERT_TRUE(card.CanClose());
  EXPECT_TRUE(world.FindAny("AdCardClose"));
  EXPECT_FALSE(note->ActiveInScene());

  for (GameObject* o : world.Objects()) {
    const UiText* t = o->Get<UiText>();
    if (!t)
      continue;
    const float luz = 0.2126f * t->color.r + 0.7152f * t->color.g + 0.0722f * t->color.b;
    EXPECT_GE(luz, 0.6f) << o->name;
  }
  EXPECT_TRUE(card.Close());
}

}  // namespace
}  // namespace engine
