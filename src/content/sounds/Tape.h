#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace content {

/// A pitched voice: a few harmonics, of which the higher fade sooner,
/// as they do in anything struck or plucked.
struct Timbre {
  std::array<float, 6> harmonics{1};
  float attack = 0.004f;  ///< Seconds.
  float decay = 6;        ///< To the second, of the first harmonic.
  float dulling = 2;      ///< Further decay for each harmonic above the first.
  float vibrato = 0;      ///< As a fraction of the pitch.
};

inline constexpr Timbre kSine{};
inline constexpr Timbre kMallet{{1, 0, 0, 0.4f}, 0.003f, 7, 7};
inline constexpr Timbre kBell{{1, 0.4f, 0.2f, 0, 0.15f}, 0.003f, 4, 2.5f};
inline constexpr Timbre kPluck{{1, 0.55f, 0.35f, 0.22f, 0.12f, 0.08f}, 0.004f, 5, 4};
inline constexpr Timbre kBass{{1, 0.6f, 0.3f, 0.15f}, 0.006f, 3, 3};
inline constexpr Timbre kWhistle{{1, 0.1f, 0.06f}, 0.025f, 1.2f, 0, 0.006f};
inline constexpr Timbre kReed{{1, 0, 0.33f, 0, 0.17f}, 0.01f, 1.8f, 0.5f, 0.004f};
inline constexpr Timbre kBrass{{1, 0.7f, 0.5f, 0.32f, 0.2f, 0.1f}, 0.022f, 1.3f, 0.7f, 0.005f};

/// The frequency of a note such as "A4", "F#3" or "Bb5".
float Pitch(std::string_view note);

/// A stretch of silence that sounds are laid onto. Times are seconds and pitches hertz.
class Tape {
public:
  enum class Ends { Fade, Loop };

  /// On a loop, whatever runs past the end comes in again at the start, so the seam cannot be heard.
  explicit Tape(float seconds, Ends ends = Ends::Fade);

  void Note(float at, float length, float pitch, const Timbre& timbre, float gain = 1) {
    Glide(at, length, pitch, pitch, timbre, gain);
  }
  void Glide(float at, float length, float fromPitch, float toPitch, const Timbre& timbre, float gain = 1);
  /// Notes separated by spaces, `gap` apart; 0 makes a chord.
  void Notes(float at, float gap, float length, std::string_view notes, const Timbre& timbre, float gain = 1);
  /// Noise in a band whose middle slides. It swells for `attack` and dies away over the rest of its length.
  void Hiss(float at, float length, float fromPitch, float toPitch, float gain = 1, float attack = 0.002f);
  /// A drum skin: a quick fall to `pitch`.
  void Thump(float at, float length, float pitch, float gain = 1);

  void Echo(float delay, float gain);

  /// Scaled so that its loudest quarter second has that root-mean-square level, with the peaks rounded off.
  engine::AudioClip::Samples Master(float level) &&;

private:
  void Mix(size_t index, float value);

  engine::AudioClip::Samples samples;
  Ends ends;
  engine::RandomStream noise{1};
};

}  // namespace content
