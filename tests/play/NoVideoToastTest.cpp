/*
 * Starts the game with a rewarded video service that fails to load, and visits the places that
 * offer something for a video, at three screen sizes. The tests bring the game to an offer and
 * hand it to AskForAVideo, which taps it, follows the toast from its coming to its going, and has
 * Covered measure what lies beneath. Covered works on the interface's own survey of shown
 * graphics, so it judges the layout as drawn at that moment.
 */
#include <fmt/ranges.h>

#include "engine/core/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "framework/popups/BasePopup.h"
#include "play/WorkshopTest.h"
#include "playtest/DuelPlayer.h"
#include "playtest/Routes.h"
#include "services/popups/PopupNotification.h"

namespace {

using playtest::View;
using testing::IsEmpty;

constexpr const char* kNoVideo = "Video not available!";

/// Every screen that offers something for a video, with no video to be had.
class NoVideoToastTest : public WorkshopTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
  // The size and the services file have to be set before a launch, since the tests launch with
  // these options. ReplaceFile returns something that tests true on failure, hence EXPECT_FALSE.
  NoVideoToastTest() {
    std::tie(options.engine.screenWidth, options.engine.screenHeight) = GetParam();
    options.servicesFile = dataFolder.Path() / "services.json";
    EXPECT_FALSE(engine::ReplaceFile(options.servicesFile,
                                     R"({"services": {"rewarded": {"outcome": "failToLoad"}}})"));
  }

  /// Asks for a video, and checks that the toast comes, covers none of the words and controls of the screen
  /// that it tells about, takes no touch from them, and goes.
  void AskForAVideo(std::string_view screen, const std::function<void()>& ask) {
    SCOPED_TRACE(screen);
    ask();
    Step(0.6);
    // An assertion, as Covered reads the toast and needs it to be there. The looks come 0.6, 2.2
    // and 3.1 seconds after the request: the toast must be up at the first and gone at the last.
    ASSERT_TRUE(Look().HasText(kNoVideo));
    Picture(fmt::format("toast-{}-{}x{}", screen, options.engine.screenWidth, options.engine.screenHeight));
    EXPECT_THAT(Covered(), IsEmpty());
    // The screen may have changed under it.
    Step(1.6);
    Picture(
        fmt::format("toast-{}-{}x{}-late", screen, options.engine.screenWidth, options.engine.screenHeight));
    EXPECT_THAT(Covered(), IsEmpty()) << "later";
    Step(0.9);
    EXPECT_FALSE(Look().HasText(kNoVideo));
  }

  void AskForAVideo(std::string_view screen, std::string_view offer) {
    AskForAVideo(screen, [&] { Tap(offer); });
  }

private:
  /// The texts and the buttons of the top screen under the toast's card, and whatever of it takes touches.
  static std::vector<std::string> Covered() {
    const Ref<PopupNotification> toast = SceneObject::Find<PopupNotification>();
    const RectTransform& card = RectTransform::Of(toast->bgScale->object());
    const std::vector<Placement::Shown>& shown = Use<Interface>().Survey();
    Rect toastRect;
    Ref<BasePopup> screen;
    // One pass finds both the toast's card and the screen under it. The last popup met wins, which
    // relies on the survey running from back to front. The toast itself and support panels don't
    // count as the screen.
    for (const auto& [graphic, at] : shown) {
      const Ref<BasePopup> popup = graphic->object().GetInParent<BasePopup>();
      if (&graphic->rectTransform() == &card) {
        toastRect = at.OnScreen(card.LocalRect());
      } else if (popup && popup != toast && popup->popupType != PopupType::PANEL_SUPPORT) {
        screen = popup;
      }
    }
    std::vector<std::string> covered;
    // Probes the centre and two points near opposite corners. For a card 300 wide and 80 high,
    // these lie 150, 30 and 270 across and 40, 8 and 72 down. A hit on a graphic of the toast
    // means that it would swallow the touch.
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f)}) {
      const Graphic* hit = Interface::HitTest(shown, toastRect.Min() + toastRect.Size() * share);
      if (hit && hit->object().GetInParent<BasePopup>() == toast) {
        covered.push_back("a touch");
      }
    }
    for (const auto& [graphic, at] : shown) {
      if (graphic->object().GetInParent<BasePopup>() != screen) {
        continue;
      }
      // A button that stands all round the toast, such as a screen that is tapped anywhere, is still there.
      const Rect place = at.OnScreen(graphic->rectTransform().LocalRect());
      const Rect common = place.Intersect(toastRect);
      if (common.IsEmpty() || common == toastRect) {
        continue;
      }
      const auto* label = dynamic_cast<const Label*>(graphic);
      const Ref<Button> button = FindHandler<IPressHandler>(graphic->object()).As<Button>();
      // A visible label is reported by its text, even when it sits on a button. Empty or fully
      // transparent labels fall through to the button test, which counts graphics that take
      // touches for a button that can be pressed and has a handler.
      if (label && !label->Text().empty() && at.alpha * label->color.a > 0) {
        covered.push_back(label->Text());
      } else if (button && graphic->takesTouches && button->Interactable() && !button->onClick.empty()) {
        covered.push_back(button->onClick.front().name);
      }
    }
    return covered;
  }
};

TEST_P(NoVideoToastTest, TheMenuAndItsDialogs) {
  LaunchToMenu({.heroes = 0});
  // An item is no named button, so it goes through the overload that takes a function.
  AskForAVideo("menu-item", [&] { TapItem(kTusk); });
  TapItem(kFin);
  AskForAVideo("unlock", "PopupUnlockItem.ButtonUnlockNow");
  Tap("PopupUnlockItem.ButtonClose");
  Tap("PopupMainMenu.ButtonStoneLucky");
  AskForAVideo("booster", "PopupStoneLucky.ButtonVideo");
  Tap("PopupStoneLucky.ButtonClose");
  // The closing dialog has to be gone from the top before the items beneath it can be tapped.
  WaitUntil([](const View& view) { return view.popups.back() == "PopupMainMenu"; });
  TapItems({kBolt, kRex, kPip});
  AskForAVideo("menu-slot", [&] { TapSlot(3); });

  // A new start at level 4 opens PopupClaimItem, the last of the menu's offers.
  LaunchToMenu({.level = 4});
  AskForAVideo("claim", "PopupClaimItem.ButtonClaimVideo");
}

TEST_P(NoVideoToastTest, TheRewardPopups) {
  // Testing mode makes the Space key bring up a win and gives access to the testing panel, so no
  // fight is needed.
  options.engine.isTesting = true;
  LaunchToMenu();
  game->Key("Space");
  AskForAVideo("win", "PopupWin.ButtonClaimX2");
  Tap("PopupWin.ButtonClaim");
  Tap("PopupMainMenu.ButtonTesting");
  Tap("PopupTesting.ButtonRewardComeBack");
  AskForAVideo("comeback", "PopupRewardComeback.ButtonClaimX3");
}

// The fifth win brings the gift that costs a video.
TEST_P(NoVideoToastTest, TheDuel) {
  LaunchToMenu({.level = 5, .edit = [](DataManager& data) { data.GameMaterials().levelAtk = 200; }});
  // The claim popup of a start at level 5 lies over the menu and has to go before the way to the
  // fight is free.
  Tap("PopupClaimItem.ButtonClose");
  playtest::GoToFight(*game);
  // The upgrade is offered before the fight and the shield during it, so the first request must
  // come before Begin and the second after it.
  AskForAVideo("duel-upgrade", "HP_Upgrade_Ragdoll.ButtonUpgradeVideo");
  playtest::DuelPlayer duel(*game);
  duel.Begin();
  AskForAVideo("duel-buff", "PopupGamePlayRagdoll.ButtonShield");
  duel.Fight();
  Tap("PopupWin.ButtonClaim");
  AskForAVideo("lucky-gift", "PopupLuckyGift.ButtonClaimVideo");
}

TEST_P(NoVideoToastTest, TheRopeMode) {
  options.mode = app::Mode::Spider;
  // Level 3 is the first after the two tutorial maps.
  LaunchToMenu({.edit = [](DataManager& data) { data.GameInfoPrefs().level_Spider = 3; }});
  playtest::GoToFight(*game);
  AskForAVideo("rope-upgrade", "HP_Upgrade_Ragdoll.ButtonUpgradeVideo");
}

// The shapes are 9:16, a taller 3:7 and a wide 3:4, since the toast may clear the controls on one
// and cover them on another.
INSTANTIATE_TEST_SUITE_P(Sizes, NoVideoToastTest,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1260}, std::pair{768, 1024}));

}  // namespace
