/*
 * A small synthesizer that adds sounds into one buffer of samples. Pitched sounds, thumps
 * included, come from Glide and noise comes from Hiss; both write through Mix, which wraps late
 * samples round on a looping tape and drops them on any other. Echo copies what has been laid so
 * far. Master must be the last call, as it sets the loudness and moves the buffer out.
 */
#include "content/sounds/Tape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content {
namespace {

using engine::kPi;

constexpr float kRate = engine::AudioClip::kSampleRate;
constexpr float kRelease = 0.03f;
constexpr float kCeiling = 0.85f;
constexpr float kVibratoRate = 5.5f;

size_t ToSamples(float seconds) {
  return static_cast<size_t>(seconds * kRate);
}

/// Ramps both ends of a sound, so that neither clicks.
float Edges(float time, float length, float attack) {
  // Full level lies between attack and release: 0.015 s before the end the factor is 0.5. The
  // attack must be above zero, or the first sample divides zero by zero.
  return std::min({1.0f, time / attack, (length - time) / kRelease});
}

// Slides a quarter-second window along, adding the newest square and taking off the one that
// leaves. A shorter sound is still divided by the whole window, so a steady 0.14 s measures about
// 0.75 of its real level and Master raises it more.
float LoudestLevel(const engine::AudioClip::Samples& samples) {
  const size_t window = ToSamples(0.25f);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

}  // namespace

float Pitch(std::string_view note) {
  // A letter's place in this string is its semitone above C, with spaces for the black keys. "Bb5"
  // gives 12 + 11 - 1 - 9 = 13 semitones above A4, or 932 Hz. The octave must be a single digit.
  const int letter = static_cast<int>(std::string_view("C D EF G A B").find(note.front()));
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const int fromA4 = (note.back() - '4') * 12 + letter + accidental - 9;
  return 440 * std::exp2(fromA4 / 12.0f);
}

Tape::Tape(float seconds, Ends ends) : samples(ToSamples(seconds)), ends(ends) {}

void Tape::Glide(float at, float length, float fromPitch, float toPitch, const Timbre& timbre, float gain) {
  const size_t start = ToSamples(at);
  const size_t count = ToSamples(length);
  auto levels = timbre.harmonics;
  auto fades = levels;
  for (size_t k = 0; k < fades.size(); ++k) {
    fades[k] = std::exp(-(timbre.decay + timbre.dulling * k) / kRate);
  }
  // The same ratio at each sample makes the slide even to the ear. Both pitches must be above
  // zero.
  const double slide = std::pow(double{toPitch} / fromPitch, 1.0 / count);
  double pitch = fromPitch;
  float phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const float time = i / kRate;
    const float wobble = timbre.vibrato > 0 ? timbre.vibrato * std::sin(2 * kPi * kVibratoRate * time) : 0;
    pitch *= slide;
    // Adding up the phase, and not computing it from time, keeps the wave unbroken while the pitch
    // moves.
    phase += 2 * kPi * static_cast<float>(pitch) * (1 + wobble) / kRate;
    phase -= phase > 2 * kPi ? 2 * kPi : 0;

    // Each harmonic follows from the two below it: sin((k + 1)x) = 2 cos(x) sin(kx) - sin((k - 1)x).
    const float twiceCosine = 2 * std::cos(phase);
    float below = 0;
    float harmonic = std::sin(phase);
    float sum = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
      sum += levels[k] * harmonic;
      levels[k] = levels[k] > 1e-6f ? levels[k] * fades[k] : 0;
      below = std::exchange(harmonic, twiceCosine * harmonic - below);
    }
    Mix(start + i, sum * gain * Edges(time, length, timbre.attack));
  }
}

void Tape::Notes(float at, float gap, float length, std::string_view notes, const Timbre& timbre,
                 float gain) {
  while (!notes.empty()) {
    const std::string_view note = notes.substr(0, notes.find(' '));
    Note(at, length, Pitch(note), timbre, gain);
    // The last note has no space after it, so the cut is capped at what remains. Notes must be
    // parted by single spaces, or Pitch would get an empty one.
    notes.remove_prefix(std::min(note.size() + 1, notes.size()));
    at += gap;
  }
}

void Tape::Hiss(float at, float length, float fromPitch, float toPitch, float gain, float attack) {
  const size_t start = ToSamples(at);
  float low = 0;
  float band = 0;
  for (size_t i = 0, count = ToSamples(length); i < count; ++i) {
    const float time = i / kRate;
    // The cap at 1 keeps the filter below from running away at high pitches.
    const float tuning = std::min(2 * kPi * std::lerp(fromPitch, toPitch, time / length) / kRate, 1.0f);
    low += tuning * band;
    band += tuning * (noise.Range(-1.0f, 1.0f) - low - band);
    // Cubed below: in a hiss of 0.45 s with an attack of 0.25 s, 0.1 s before the end this is 0.5
    // and the level 0.125. The attack must be shorter than the length.
    const float left = std::min(1.0f, (length - time) / (length - attack));
    // A lower band holds less of the noise; the square root evens that out.
    Mix(start + i, band / std::sqrt(tuning) * gain * left * left * left * std::min(1.0f, time / attack));
  }
}

void Tape::Thump(float at, float length, float pitch, float gain) {
  // The decay is tied to the length, so a thump of any length ends near 3% (e^-3.5). The second
  // glide is the short knock of the stick: for 62 Hz it drops from 372 to 93 Hz.
  Glide(at, length, pitch * 1.7f, pitch * 0.7f, {{1, 0.25f}, 0.002f, 3.5f / length, 20}, gain);
  Glide(at, 0.04f, pitch * 6, pitch * 1.5f, {{1}, 0.001f, 40}, gain * 0.6f);
}

void Tape::Echo(float delay, float gain) {
  // Repeats are taken from this copy, or the second would also echo the first.
  const auto dry = samples;
  for (int repeat = 1; repeat <= 2; ++repeat) {
    const size_t offset = ToSamples(delay * repeat);
    const auto level = static_cast<float>(std::pow(gain, repeat));
    for (size_t i = 0; i < dry.size(); ++i) {
      Mix(i + offset, dry[i] * level);
    }
  }
}

engine::AudioClip::Samples Tape::Master(float level) && {
  const float gain = level / LoudestLevel(samples);
  const float length = (samples.size() - 1) / kRate;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float edge = ends == Ends::Fade ? Edges(i / kRate, length, 0.001f) : 1;
    // Quiet samples pass almost unchanged, 0.2 becoming 0.196, while loud ones bend towards 0.85
    // and never pass it. The tape must hold some sound, since silence has no level to scale from.
    samples[i] = kCeiling * std::tanh(samples[i] * gain * edge / kCeiling);
  }
  return std::move(samples);
}

void Tape::Mix(size_t index, float value) {
  if (index < samples.size()) {
    samples[index] += value;
  } else if (ends == Ends::Loop) {
    samples[index % samples.size()] += value;
  }
}

}  // namespace content
