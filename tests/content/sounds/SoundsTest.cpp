/*
 * Generates the game's sounds and measures their samples: loudness, peaks, the values at both ends
 * and, for effects, that no two are the same. Effects come from the audio manager that the fixture
 * builds, music from the content lists.
 */
#include <cmath>
#include <set>

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "services/AudioManager.h"
#include "support/EngineTest.h"

namespace {

struct Measures {
  explicit Measures(const AudioClip::Samples& samples) {
    const size_t window = AudioClip::kSampleRate / 4;
    double energy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      // Keeps a running sum of squares over the last quarter second by adding the newest sample
      // and taking away the one that drops out. Rounding can push the sum slightly below zero,
      // hence the clamp before the root.
      energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
      // Divides by the full window even at the start, so a sound shorter than a quarter second
      // measures quieter than it is at its loudest.
      level = std::max(level, std::sqrt(std::max(energy, 0.0) / window));
      peak = std::max(peak, std::abs(samples[i]));
    }
  }

  double level = 0;  ///< Of the loudest quarter second.
  float peak = 0;
};

class SoundsTest : public EngineTest {
protected:
  SoundsTest() { content::BuildAudioManager(SceneObject::Create("Audio")); }

  static AudioClip::Samples MakeAndCheckLevels(const AudioClip& clip) {
    AudioClip::Samples samples = clip.make();
    const Measures measures(samples);
    EXPECT_LT(measures.peak, 0.9f) << clip.name;
    // Accepts levels from 0.10 to 0.26, which keeps sounds from standing out against each other.
    EXPECT_NEAR(measures.level, 0.18, 0.08) << clip.name;
    return samples;
  }
};

TEST_F(SoundsTest, TheEffectsAreDistinctEvenlyLoudAndEndInSilence) {
  const AudioManager& audio = AudioManager::Instance();
  std::set<AudioClip::Samples> distinct;
  for (const auto& clip :
       {audio.buttonClip, audio.mergeSuccessClip, audio.mergeFailClip, audio.winClip, audio.loseClip,
        audio.upgradeClip, audio.attackEnemyClip, audio.koClip, audio.princessClip, audio.boomClip,
        audio.throwClip, audio.boxClip, audio.readyClip, audio.dieClip}) {
    const auto samples = MakeAndCheckLevels(*clip);
    EXPECT_NEAR(samples.front(), 0, 0.001) << clip->name;
    EXPECT_NEAR(samples.back(), 0, 0.001) << clip->name;
    distinct.insert(samples);
  }
  // The set compares whole sample lists, so two clips that came out identical would leave fewer
  // than 14.
  EXPECT_EQ(distinct.size(), 14u);
}

TEST_F(SoundsTest, TheMusicIsLongEnoughAndLoopsWithoutAClick) {
  for (const auto& list : {content::LobbyMusic(), content::FightMusic()}) {
    for (const auto& clip : list) {
      const auto samples = MakeAndCheckLevels(*clip);
      EXPECT_GE(samples.size(), 15u * AudioClip::kSampleRate) << clip->name;
      // The last sample is followed by the first when the music loops, and a larger step between
      // them would be heard as a click.
      EXPECT_NEAR(samples.back(), samples.front(), 0.02) << clip->name;
    }
  }
}

}  // namespace
