/*
 * Exercises a set of helpers for chance, timer texts, time spans, labels, web pictures and the
 * stitching of skinned meshes. Random helpers are judged by counting outcomes over thousands of
 * draws, with a tolerance of about three and a half standard deviations. Helpers that work over
 * time are started first, and frames are then run until their result shows.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "framework/util/Helper.h"
#include "framework/util/Stitcher.h"
#include "platform/local/CurlHttp.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using HelperTest = EngineTest;

// A rate r wins on r + 1 of 100 equally likely values: 0 gives 1% or 200 wins in 20,000, and 49
// gives 50% or 10,000. Rates -1 and 99 are certain, so they get no tolerance.
TEST_F(HelperTest, APercentDrawWinsOnceMoreThanItsRate) {
  for (const auto& [rate, expected] : {std::pair{-1, 0}, {0, 200}, {49, 10'000}, {99, 20'000}}) {
    int wins = 0;
    for (int i = 0; i < 20'000; ++i) {
      wins += Helper::RandomResult_100Percent(rate);
    }
    EXPECT_NEAR(wins, expected, rate == 0 ? 50 : rate == 49 ? 250 : 0) << rate;
  }
}

TEST_F(HelperTest, AWeightedPickFollowsTheWeightsAndLeavesRunningTotals) {
  int sevens = 0;
  for (int i = 0; i < 4000; ++i) {
    // The list is made afresh in each round because the call overwrites the weights with running
    // totals: 1 and 3 become 1 and 4. The value 7 then has 1 chance in 4, or 1000 of 4000.
    std::vector<std::array<float, 2>> rates{{7, 1}, {9, 3}};
    sevens += Helper::RandomSystem(rates) == 7;
    ASSERT_EQ(rates[1][1], 4);
  }
  EXPECT_NEAR(sevens, 1000, 100);
}

TEST_F(HelperTest, AShuffleReachesEveryOrderEquallyOften) {
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 6000; ++i) {
    std::vector list{1, 2, 3};
    Helper::Shuffle(list);
    ++counts[list];
  }
  // An order that never came up has no entry in the map, so the loop below could not notice it.
  // Three items have 6 orders, hence 1000 of 6000 for each.
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [order, count] : counts) {
    EXPECT_NEAR(count, 1000, 100);
  }
}

TEST_F(HelperTest, TimerTextsGainHoursFromAnHourEitherWay) {
  // Negative times are split by division toward zero, and each nonzero part keeps its sign: -61 is
  // -1 minute and -1 second.
  const struct {
    int seconds;
    const char *plain, *lettered, *toMinutes;
  } cases[] = {{59, "00:59", "00m59s", "00m"},
               {3599, "59:59", "59m59s", "59m"},
               {3600, "01:00:00", "01h00m00s", "01h00m"},
               {-61, "-01:-01", "-01m-01s", "-01m"},
               {-3600, "-01:00:00", "-01h00m00s", "-01h00m"}};
  for (const auto& [seconds, plain, lettered, toMinutes] : cases) {
    EXPECT_EQ(Helper::FormatTimer(seconds), plain);
    EXPECT_EQ(Helper::FormatTimerChar(seconds), lettered);
    EXPECT_EQ(Helper::FormatTimerChar_ToMinutes(seconds), toMinutes);
  }
}

TEST_F(HelperTest, SecondsBetweenTimesAreCutTowardZeroAndSaturate) {
  const DateTime now = Clock().Now();
  // 172,801,900 ms is two days and 1.9 s, and the fraction is dropped. The same cut turns -1.9 s
  // into -1, where rounding down would give -2.
  EXPECT_EQ(Helper::GetSecondFromTime(now, now + std::chrono::milliseconds(172'801'900)), 2 * 86400 + 1);
  EXPECT_EQ(Helper::GetSecondFromTime(now, now - std::chrono::milliseconds(1900)), -1);
  // The span from a default DateTime does not fit an int of seconds, so it stops at the largest
  // int and does not wrap.
  EXPECT_EQ(Helper::GetSecondFromTime(DateTime(), now), std::numeric_limits<int>::max());
  EXPECT_EQ(Helper::GetTheRestOfTheDay(now), 14 * 3600);
  EXPECT_EQ(Helper::GetStartDayInWeek(10, 1), 6);
}

TEST_F(HelperTest, TextsAreHandledInWholeCharacters) {
  // The first two letters take several bytes each in UTF-8 but become one dash each. The space and
  // the underscore are replaced as well.
  EXPECT_EQ(Helper::RemoveSpecialCharacter("Đức a_1-"), "--c-a-1-");
  auto& label = Make<Label>();
  Helper::DoText(label, "龙龙", 0.1f, false);
  // Stops at the first visible piece of text, which must be a whole three-byte character and not a
  // part of one.
  while (label.Text().empty()) {
    RunFrames();
  }
  EXPECT_EQ(label.Text(), "龙");
  RunSeconds(0.2f);
  EXPECT_EQ(label.Text(), "龙龙");
}

TEST_F(HelperTest, AWebPictureNeverComesFromALocalFile) {
  Provide<platform::Http, platform::CurlHttp>();
  const auto file = dataFolder.Path() / "private.png";
  ASSERT_TRUE(Texture(2, 2).SavePng(file));
  // The optional tells "no answer yet" from "answered with null", and the wait below depends on
  // that.
  std::optional<std::shared_ptr<Texture>> answer;
  Make<Behaviour>().StartRoutine(
      Helper::LoadTextureFromWeb("file://" + file.string(), [&](auto texture) { answer = texture; }));
  while (!answer) {
    RunFrames();
  }
  EXPECT_EQ(*answer, nullptr);
  EXPECT_EQ(Logged(", URL:file://"), 1);
}

TEST_F(HelperTest, StitchingBindsTheLastBoneOfANameAndLeavesUnknownOnesAbsent) {
  SceneObject& avatar = SceneObject::Create("Avatar");
  Transform& outer = SceneObject::Create("Arm", avatar.transform()).transform();
  // The same name sits at two depths, and the deeper one, met last, must win.
  const Ref<Transform> inner = SceneObject::Create("Arm", outer).transform();
  auto& source = Make<SkinnedMeshRenderer>();
  source.bones = {SceneObject::Create("Arm").transform(), SceneObject::Create("Tail").transform()};

  SceneObject& part = Stitcher().Stitch(source.object(), avatar);
  EXPECT_TRUE(part.transform().IsWithin(avatar.transform()));
  // An unmatched bone keeps its place as an empty reference, because a mesh's weights refer to
  // bones by index.
  EXPECT_THAT(part.Get<SkinnedMeshRenderer>()->bones, ElementsAre(inner, Ref<Transform>()));
}

}  // namespace
