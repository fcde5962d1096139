/*
 * Drives actors through their stats, health, mana and status parts and checks what listeners and
 * on-screen bars receive. Stats are set by name with Init, and health and mana take their values
 * from there. Expectations that depend on time come after RunSeconds, which moves the game on by a
 * known amount.
 */
#include "actors/ActorTest.h"
#include "actors/stats/Bars.h"
#include "actors/stats/HealthComponent.h"
#include "actors/stats/ManaComponent.h"
#include "actors/stats/StatsComponent.h"
#include "actors/stats/Status.h"
#include "engine/ui/Builder.h"

namespace {

using StatsTest = ActorTest;

TEST_F(StatsTest, HealthAnnouncesEachWriteOnceHoweverOftenItIsInitialised) {
  Actor& actor = MakeActor<StatsComponent, HealthComponent>();
  IHealthComponent& health = actor.HealthComponent();
  std::vector<float> heard;
  actor.ActorAction().OnHealthChanged.Add([&](IHealthComponent& h) { heard.push_back(h.CurrentHealth()); });
  // Hands over what was heard and empties the list, so an expectation covers just the writes since
  // the one before.
  const auto take = [&] { return std::exchange(heard, {}); };
  EXPECT_EQ(health.Percent(), 0);

  actor.StatsComponent().Init("ATK", 150);
  actor.StatsComponent().Init("HP", 100);
  EXPECT_EQ(take(), (std::vector<float>{100, 100}));
  health.SetCurrentHealth(40.7f);
  actor.StatsComponent().Init("HP", 100);
  EXPECT_EQ(take(), (std::vector<float>{40, 40, 100, 100, 100}));
  // With a maximum of 100, a write of 130 is heard as 130 and then as 100. A write of -20 is kept,
  // which makes the share -20 / 100 = -0.2.
  health.SetCurrentHealth(130);
  health.SetCurrentHealth(-20);
  EXPECT_EQ(take(), (std::vector<float>{130, 100, -20}));
  EXPECT_FLOAT_EQ(health.Percent(), -0.2f);
  health.SetImmortal(true);
  health.SetCurrentHealth(50);
  EXPECT_TRUE(heard.empty());
}

TEST_F(StatsTest, ModifiersAddToTheBaseUntilTheyRunOut) {
  IStatsComponent& stats = MakeActor<StatsComponent>().StatsComponent();
  // DEF was not initialised, so the two lookups log two messages, the 7 is lost and 1 is read
  // back.
  stats.GetStatsValue("DEF")->SetValue(7);
  EXPECT_EQ(stats.GetStatsValue("DEF")->Value(), 1);
  EXPECT_EQ(Logged("Cant Find Stats: DEF"), 2);

  stats.Init("ATK", 200);
  // The multiplier is a percentage of the base: 200 + 50% of 200 + 5 = 305. It runs out after 1
  // second, leaving 205, and the addition after 2, leaving 200.
  stats.AddModifier("ATK", 50, 1, ModifierState::Multiply);
  stats.AddModifier("ATK", 5, 2, ModifierState::Add);
  for (const float expected : {305, 205, 200}) {
    EXPECT_EQ(stats.GetStatsValue("ATK")->Value(), expected);
    RunSeconds(1.1f);
  }
}

TEST_F(StatsTest, BarsFollowHealthAndMana) {
  Ref<Image> bar, trail, manaBar;
  Ref<Label> number, manaNumber;
  Actor& actor = MakeActor<StatsComponent, HealthComponent, ManaComponent>([&](Builder body) {
    body.Add<HealthBarImage>().healthBar = bar = body.Image("Bar", kWhite);
    body.Add<HPFake>().healthBar = trail = body.Image("Trail", kWhite);
    body.Add<HealthBarText>().txtHealth = number = body.Text("Health", {});
    body.Add<ManaBarImage>().imgManaBar = manaBar = body.Image("Mana bar", kWhite);
    body.Add<ManaBarText>().txtMana = manaNumber = body.Text("Mana", {});
  });
  RunFrames();
  actor.StatsComponent().Init("HP", 200);
  actor.StatsComponent().Init("MANA", 10);
  actor.HealthComponent().SetCurrentHealth(50);
  actor.ManaComponent().SetCurrentMana(4);
  EXPECT_EQ(manaNumber->Text(), "4");
  // 50 of 200 is 0.25. The trail is there within 0.2 seconds, while the bar is still on its way
  // down.
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(trail->fillAmount, 0.25f);
  EXPECT_GT(bar->fillAmount, 0.25f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(manaBar->fillAmount, 0.4f);
  EXPECT_EQ(number->Text(), "50");
}

TEST_F(StatsTest, AStatusAppliesAtIntervalsAndEnds) {
  struct Counted : ShieldStatus {
    void Apply() override { ++*count; }
    int* count;
  };
  int count = 0;
  const Ref<Counted> status = Make<Counted>();
  // Must be set before Init starts the status, because Apply writes through this pointer and it
  // has no default.
  status->count = &count;
  status->modifier.duration = 2.5f;
  status->applyAfterInterval = true;
  status->Init(MakeActor());
  RunSeconds(2.4f);
  EXPECT_EQ(count, 4);
  // This passes the duration of 2.5 seconds, after which the reference reads as empty.
  RunSeconds(0.2f);
  EXPECT_FALSE(status);
}

}  // namespace
