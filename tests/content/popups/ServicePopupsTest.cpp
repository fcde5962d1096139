/*
 * Shows the service popups over a plain backdrop and checks which buttons a tap could reach while
 * they overlap. Reachable lets time pass and then lists the handlers, so its calls also move the
 * popups' own timers on.
 */
#include "content/Content.h"
#include "content/kit/Kit.h"
#include "engine/ui/Inspect.h"
#include "services/popups/PopupAdsReward.h"
#include "services/popups/PopupBlockOperation.h"
#include "services/popups/PopupDelayInterstitial.h"
#include "services/popups/PopupNotification.h"
#include "services/popups/PopupTesting.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ServicePopupLooksTest : public EngineTest {
protected:
  ServicePopupLooksTest() {
    RegisterAll();
    Instantiate({"Scene", [](Builder scene) {
                   kit::Backdrop(kit::Interface(scene, kit::Over::Nothing), theme::kMenuSky);
                 }});
  }

  /// The handlers that a tap could reach once the animations have settled.
  std::vector<std::string> Reachable(float seconds = 0.4f) {
    RunSeconds(seconds);
    std::vector<std::string> handlers;
    for (const auto& button : inspect::Buttons()) {
      handlers.push_back(button.handler);
    }
    return handlers;
  }
};

TEST_F(ServicePopupLooksTest, TheToastLetsTouchesThroughAndTheClearBlockerStopsThem) {
  PopupTesting::Show();
  const auto shortcuts = Reachable();
  EXPECT_EQ(shortcuts.size(), 7u);
  const Texture before = DrawPicture("testing");
  PopupBlockOperation::Show();
  // Drawn before more time passes, so the blocker must be invisible from the start. It is found by
  // the buttons it makes unreachable.
  EXPECT_TRUE(std::ranges::equal(DrawPicture().Pixels(), before.Pixels()));
  EXPECT_THAT(Reachable(), IsEmpty());
  PopupBlockOperation::Dismiss();

  PopupNotification::Show("Video not available!");
  // The same list as before shows both that the toast does not block and that the dismissed
  // blocker is gone.
  EXPECT_EQ(Reachable(), shortcuts);
  EXPECT_THAT(inspect::Texts(), Contains("Video not available!"));
  DrawPicture("toast");
}

TEST_F(ServicePopupLooksTest, MasksKeepTouchesOffTheDialogBelowAndOffAClosingOne) {
  PopupAdsReward::Show("Rewarded", [] {});
  EXPECT_THAT(Reachable(), ElementsAre("PopupAdsReward.ButtonVideo", "PopupAdsReward.ButtonClose"));
  DrawPicture("simulated-video");
  PopupDelayInterstitial::Show([] {});
  EXPECT_THAT(Reachable(), IsEmpty());
  DrawPicture("advert-warning");
  // The warning leaves by itself within 0.4 + 1.6 = 2 seconds, and the two buttons below come
  // back.
  EXPECT_EQ(Reachable(1.6f).size(), 2u);
  PopupAdsReward::Dismiss();
  // After 0.1 seconds, before the closing has had the usual time to settle, its buttons must
  // already be out of reach.
  EXPECT_THAT(Reachable(0.1f), IsEmpty());
}

}  // namespace
}  // namespace content
