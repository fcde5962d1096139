/*
 * Exercises the small interface widgets: buttons, scroll, settings menu, toggles, gold counter and
 * flying coins. The tests act through fingers or direct calls, let some time pass and look at
 * transforms, colours, texts and call counts. Many interrupt an animation midway, because the end
 * state must hold whatever was cut short. Several widgets are assembled on a hidden object and
 * activated last, so that their fields are filled before they come alive.
 */
#include "data/DataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallLog.h"
#include "engine/core/Template.h"
#include "framework/ui/GoldManager.h"
#include "framework/ui/GoldValidate.h"
#include "framework/ui/MyButton.h"
#include "framework/ui/Scroll.h"
#include "framework/ui/SettingDropDown.h"
#include "framework/ui/SwapGroupEffect.h"
#include "framework/ui/ToggleCustom.h"
#include "framework/ui/UIButton.h"
#include "services/AudioManager.h"
#include "support/InterfaceTest.h"

namespace {

using WidgetsTest = InterfaceTest;

constexpr Vec2 kMiddle{270, 480};

TEST_F(WidgetsTest, AButtonAlwaysSoundsButSquashesOnlyWhileInteractable) {
  AudioManager& audio = AudioManager::Instance();
  audio.sound = Make<AudioSource>();
  audio.buttonClip = std::make_shared<AudioClip>(AudioClip{"click", [] { return AudioClip::Samples(1); }});
  Use<CallLog>().isRecording = true;
  // The squash must not depend on game time.
  Time::SetScale(0);
  const Builder button = canvas.Panel("Button", kWhite).Size(200).Scale(2).With<UIButton>();
  Down(kMiddle);
  RunSeconds(0.12f);
  // Pressing also sets z to 1, so the release has to bring back 2 on all three axes.
  EXPECT_EQ(button.transform().LocalScale(), Vec3(1.9f, 1.9f, 1));
  Up();
  RunSeconds(0.12f);
  EXPECT_EQ(button.transform().LocalScale(), Vec3(2));

  button.Get<UIButton>().SetInteractable(false);
  Down(kMiddle);
  RunSeconds(0.12f);
  EXPECT_EQ(button.transform().LocalScale(), Vec3(2));
  // The second press was refused and never lifted, so the sound goes with each press and not with
  // a completed click.
  EXPECT_EQ(std::ranges::count(Use<CallLog>().calls, "click", &CallLog::Call::name), 2);
}

TEST_F(WidgetsTest, AHoldButtonRepeatsUntilACoolDownCutsItShort) {
  Make<MyInputManager>();
  const Builder face = canvas.Panel("Hold", kWhite).Hidden();
  auto& hold = face.Add<MyButton>();
  hold.myButtonState = MyButton::MyButtonState::updating;
  hold.onMouseUpdating.Add(&clicks, &Clicks::Count);
  face.Active(true);

  Down(kMiddle);
  RunFrames(2);
  EXPECT_EQ(face.Get<Image>().color, hold.curColor);
  hold.SetDisableButton_CoolDown(true);
  // The finger stays down during these frames, so the 4 all date from before the cool-down.
  RunFrames(5);
  EXPECT_EQ(clicks.count, 4);
  Up();
  Tap(kMiddle);
  EXPECT_EQ(clicks.count, 4);

  hold.SetDisableButton_CoolDown(false);
  Tap(kMiddle);
  EXPECT_EQ(clicks.count, 5);
  EXPECT_EQ(face.Get<Image>().color, kWhite);
}

TEST_F(WidgetsTest, AScrollFollowsTheMiddleOfAllFingersAndNeedsOneOnTheInterface) {
  const Builder list = canvas.List<Scroll>("List", {}).Height(400);
  list.Content().Group("Wide cell").Size(5000, 400);
  Scroll& scroll = list.Get<Scroll>();
  RunFrames();
  // No finger is down yet, so this call must not start a drag.
  scroll.OnBeginDrag({});
  EXPECT_FALSE(scroll.IsDragging());

  Down({400, 480}, 0);
  Down({500, 480}, 1);
  EXPECT_EQ(scroll.GetMinFinger()->id, 1);
  Move({380, 480}, 0);
  Move({180, 480}, 0);
  // The first move starts the drag with the middle at (380 + 500) / 2 = 440. The second brings it
  // to 340, and 100 pixels are 200 canvas units.
  EXPECT_FLOAT_EQ(list.Content().rect().AnchoredPosition().x, -200);
  Up(1);
  Up(0);
  EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(WidgetsTest, AnInterruptedFoldNeverHidesTheButtonsButReactivationDoes) {
  const Builder menu = canvas.Group("Menu").Hidden();
  auto& dropDown = menu.Add<SettingDropDown>();
  const Builder gear = menu.Group("Gear").Size(100);
  auto& look = gear.Add<SwapSprite>();
  look.objOn = gear.Child("On");
  look.objOff = gear.Child("Off");
  const Builder sound = menu.Group("Sound").Size(100).Move(0, -150).With<ObjAwakePosition>();
  dropDown.swapSpriteButtonSetting = look;
  dropDown.objButtonChildrens = {sound};
  menu.Active(true);
  EXPECT_FALSE(sound.object().IsActive());

  // Opens, closes and opens again, each press coming before the last animation is over.
  for (int press = 0; press < 3; ++press) {
    dropDown.ButtonSetting();
    RunSeconds(0.2f);
  }
  // Time enough for the interrupted closing to finish and hide the buttons, if it were still
  // running.
  RunSeconds(1);
  EXPECT_TRUE(sound.object().IsActive() && look.objOn->IsActive());
  EXPECT_TRUE(Near(sound.transform().LocalPosition(), {0, -150}));

  menu.Hidden().Active(true);
  EXPECT_FALSE(sound.object().IsActive() || look.objOn->IsActive());
}

TEST_F(WidgetsTest, TogglesAndSwapsCallBackOnce) {
  auto& toggle = Make<ToggleCustom>();
  toggle.objTick = scene.Child("Tick");
  toggle.onChanged = [&] { clicks.Count(); };
  toggle.Init(true);
  toggle.OnClick();
  EXPECT_FALSE(toggle.objTick->IsActive());
  // Just the click counts; Init sets the state without calling back.
  EXPECT_EQ(clicks.count, 1);

  const Builder pair = scene.Child("Pair").Hidden();
  auto& swap = pair.Add<SwapGroupEffect>();
  swap.obj_1 = pair.Child("First");
  swap.obj_2 = pair.Child("Second").Position({10, 0, 0});
  pair.Active(true);
  swap.Swap(true, [&] { clicks.Count(); });
  RunSeconds(0.2f);
  // Second starts out at First's place and travels home to 10.
  EXPECT_LT(swap.obj_2->transform().Position().x, 2);
  RunSeconds(0.2f);
  EXPECT_EQ(swap.obj_2->transform().Position().x, 10);
  EXPECT_EQ(clicks.count, 2);
}

TEST_F(WidgetsTest, TheGoldCounterEndsOnTheNewestTotalEvenAfterBeingHidden) {
  auto& wallet = DataManager::Instance().GameCurrencyPrefs();
  wallet.gold = 100;
  const Builder label = canvas.Text("Gold", {});
  label.Add<GoldValidate>().txtCoin = label;
  // A reference into the label, so later checks see the current text without asking again.
  const std::string& text = label.Get<Label>().Text();
  RunFrames();
  EXPECT_EQ(text, "100");

  wallet.AddGold(1000);
  RunSeconds(0.2f);
  EXPECT_TRUE(std::stoi(text) > 100 && std::stoi(text) < 1100) << text;
  // Interrupts the count upwards: 100 + 1000 - 1050 = 50 has to be the final text.
  wallet.SubGold(1050);
  RunSeconds(0.6f);
  EXPECT_EQ(text, "50");

  label.Hidden();
  wallet.AddGold(30);
  label.Active(true);
  // No frame has run since activation, so the total must appear at once and not be counted up.
  EXPECT_EQ(text, "80");
}

TEST_F(WidgetsTest, CoinsFlyOnceAndReturnToTheirManager) {
  const Builder home = scene.Child("Coins").Hidden();
  auto& manager = home.Add<GoldManager>();
  manager.coinTemplate = {"Coin", [](Builder coin) { coin.Add<GoldFly>(); }};
  // The manager starts with three coins, and a coin is not used for a second flight.
  manager.maxCoins = 3;
  manager.minAnimDuration = manager.maxAnimDuration = 0.2f;
  home.Active(true);
  const Builder popup = scene.Child("Popup");

  manager.SpawnGoldUI({5, 0, 0}, popup.transform(), popup, 1, 2);
  EXPECT_EQ(popup.transform().ChildCount(), 2);
  RunSeconds(0.3f);
  EXPECT_EQ(home.transform().Child(2).Position(), Vec3(5, 0, 0));

  manager.SpawnGoldUI({5, 0, 0}, popup.transform(), popup, 1, 2);
  // Two of the three have flown, so just one is left although the call is the same.
  EXPECT_EQ(popup.transform().ChildCount(), 1);
  DestroyNow(popup.object());
  // The coin was still flying as a child of the popup and has to be handed back before the popup
  // takes it along.
  EXPECT_EQ(home.transform().ChildCount(), 3);
}

}  // namespace
