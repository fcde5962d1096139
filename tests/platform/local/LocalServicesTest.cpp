/*
 * Tests the local versions of the ad, configuration, journal and browser services. The settings
 * tests write a file into the data folder and relaunch the services, because settings take effect
 * at launch. They then compare the values in force with the shipped ones and count log lines. The
 * ad tests step time and look at the screen through its texts, its buttons and drawn pictures.
 */
#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Screen.h"
#include "engine/ui/Inspect.h"
#include "platform/AdMediation.h"
#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"
#include "platform/local/AdvertStage.h"
#include "platform/local/Journal.h"
#include "platform/local/LocalBrowser.h"
#include "support/Pictures.h"
#include "support/ServicesTest.h"

using namespace engine;
using namespace platform;
using namespace testing;

namespace {

class LocalServicesTest : public ServicesTest {
protected:
  // ReplaceFile returns an error, so false means success. A failed assertion leaves this helper
  // but not the test that called it.
  void RelaunchWith(std::string_view text) {
    ASSERT_FALSE(ReplaceFile(file, text));
    Relaunch({file});
  }

  const std::filesystem::path file = dataFolder.Path() / "other-services.json";
};

TEST_F(LocalServicesTest, AGivenFileChangesOnlyWhatItSetsAndOverridesHoldOverIt) {
  const AdAccount shipped = Services().account;
  // Infinity is written as the text "-inf", while the number -1e999 is too large for a double and
  // stops at -DBL_MAX. The rewarded delay is not set here and must keep its shipped value.
  ASSERT_FALSE(ReplaceFile(file, R"({"services": {"rewarded": {"outcome": "failToShow"}},
                                     "remoteValues": {"a": 2.5, "b": "-inf", "c": -1e999, "mode": 0}})"));
  Relaunch({file, {{"mode", 1}}});

  EXPECT_EQ(Services().rewarded.outcome, Outcome::FailToShow);
  EXPECT_GT(Services().rewarded.delay, 0);
  EXPECT_EQ(Services().account.appOpenUnits, shipped.appOpenUnits);
  EXPECT_THAT(Services().remoteValues,
              ElementsAre(Pair("a", 2.5), Pair("b", -INFINITY), Pair("c", -DBL_MAX), Pair("mode", 0)));
  // The override wins when the value is read, while the settings still show the file's 0.
  EXPECT_EQ(Service<RemoteConfig>().Number("mode"), 1);
}

TEST_F(LocalServicesTest, ABadFileIsNamedButNotQuotedAndTheShippedOneServes) {
  using namespace std::string_literals;
  const ServiceSettings shipped = Services();
  // Nesting this deep would exhaust the stack if it were handled by plain recursion.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text :
       {""s, "[]"s, R"({"account": {"mediationKey": "secret)"s, R"({"account": "secret"})"s,
        R"({"account": {"bannerUnit": "secret", "appOpenUnits": [1]}})"s,
        R"({"remoteValues": {"a": "secret"}})"s, R"({"remoteValues": {"a": "5\u0000secret"}})"s,
        R"({"remoteValues": {}, "services": {"social": {"outcome": "secret"}}})"s,
        R"({"account": {"bannerUnit": "secret)" + "\0\xff"s + R"("}})",
        R"({"account": {"bannerUnit": "secret)" + "\xc3"s + R"("}})",
        R"({"services": {"banner": )" + deep + "}}", R"({"account": )" + deep + "}"}) {
    SCOPED_TRACE(text.substr(0, 80));
    // Cleared for each text, so the counts below belong to one launch.
    logLines.clear();
    RelaunchWith(text);
    EXPECT_EQ(Logged("other-services.json"), 1);
    EXPECT_EQ(Logged("secret"), 0);
    EXPECT_EQ(Services().account.bannerUnit, shipped.account.bannerUnit);
    EXPECT_EQ(Services().remoteValues, shipped.remoteValues);
  }
  Relaunch({dataFolder.Path() / "absent.json"});
  EXPECT_EQ(Logged("absent.json"), 1);

  // Neither a folder nor a pipe without a writer is read, or waited on.
  logLines.clear();
  // The last bad file still holds this path and has to go before a folder can take it.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  Relaunch({file});
  std::filesystem::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  Relaunch({file});
  // One line for the folder and one for the pipe.
  EXPECT_EQ(Logged("other-services.json"), 2);
  EXPECT_EQ(Services().remoteValues, shipped.remoteValues);
}

TEST_F(LocalServicesTest, TheJournalIsBoundedAndKeepsTheNewestLines) {
  for (int i = 0; i < 900; ++i) {
    Service<Analytics>().LogEvent(std::string(1000, 'x'));
  }
  Service<Analytics>().LogEvent("newest");

  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
    // Adds up all files in the folder, so moving old lines to another file does not escape the
    // limit.
    bytes += entry.file_size();
  }
  EXPECT_LE(bytes, 2 * Journal::kMaxBytes);
  const std::string text = ReadFile(dataFolder.Path() / "analytics.jsonl").value();
  // The last "\n{" marks the start of the newest record, and + 1 skips the line break. If there
  // were a single line, npos + 1 would wrap to 0 and take the whole text.
  EXPECT_EQ(nlohmann::json::parse(text.substr(text.rfind("\n{") + 1))["name"], "newest");
}

TEST_F(LocalServicesTest, TheBrowserTakesOnlyWebAddresses) {
  // The program "true" succeeds whatever it is given, so the address check alone decides the
  // result.
  LocalBrowser browser("true");
  // Characters with a meaning to a shell are still a valid part of an address.
  EXPECT_TRUE(browser.Open("https://example.com/?a=$(b);c"));
  for (const char* address : {"", "file:///etc/passwd", "--help", "http://a b", "http://a\nb"}) {
    EXPECT_FALSE(browser.Open(address)) << address;
  }
  EXPECT_FALSE(LocalBrowser("no-such-program").Open("http://example.com"));
}

TEST_F(LocalServicesTest, ACardPausesTheGameAndOnlyARewardedOneMakesThePlayerWait) {
  using Card = AdvertStage::Card;
  for (const Card kind : {Card::AppOpen, Card::Interstitial, Card::Rewarded}) {
    int closes = 0;
    ASSERT_TRUE(Use<AdvertStage>().ShowCard(kind, [&] { ++closes; }));
    // A second card is refused while the first one is up.
    EXPECT_FALSE(Use<AdvertStage>().ShowCard(kind, nullptr));
    const double coveredAt = Time::RealNow();
    RunSeconds(1);
    DrawPicture(AdvertStage::NameOf(kind));

    if (kind == Card::Rewarded) {
      // Time without focus does not count toward the wait. After 1 + 1.9 = 2.9 s in focus the
      // close button is not there yet, and after 3.1 s it is, whatever the 5 s away.
      Use<Lifecycle>().SetFocus(false);
      RunSeconds(5);
      Use<Lifecycle>().SetFocus(true);
      RunSeconds(1.9f);
      EXPECT_FALSE(TapButton("Advert.Close"));
      RunSeconds(0.2f);
      DrawPicture("rewarded-over");
    }
    EXPECT_TRUE(TapButton("Advert.Close"));
    // The game's clock stood still for as long as the card covered it.
    EXPECT_EQ(Time::RealNow(), coveredAt);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Use<Lifecycle>().IsPaused());
    EXPECT_THAT(inspect::Texts(), IsEmpty());
  }
}

TEST_F(LocalServicesTest, ABannerAskedForEarlyFillsTheBottomStripOnceLoaded) {
  AdMediation& ads = Service<AdMediation>();
  // The wish is remembered: nothing shows yet, but the banner appears once it is created and
  // loaded, with no second request.
  ads.SetBannerVisible("unit", true);
  RunFrames(2);
  EXPECT_THAT(inspect::Texts(), IsEmpty());

  const Color red{1, 0, 0, 1};
  ads.CreateBanner("unit", red);
  RunSeconds(1);
  const Texture picture = DrawPicture("banner");
  // The strip's upper edge lies between 74 and 77 pixels above the bottom, and x = 2 shows that it
  // reaches almost to the left edge.
  EXPECT_THAT(picture.At(2, Screen::Height() - 74), LooksLike(red));
  EXPECT_THAT(picture.At(2, Screen::Height() - 77), Not(LooksLike(red)));

  ads.SetBannerVisible("unit", false);
  RunFrames();
  EXPECT_THAT(inspect::Texts(), IsEmpty());
}

}  // namespace
