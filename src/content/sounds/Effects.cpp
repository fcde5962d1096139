/*
 * Builds the short sound effects. Each small function lays tones, noise and thumps on a blank
 * Tape, at times in seconds. Effect pairs such a function with a tape length and a loudness in a
 * clip, whose callback makes the tape, runs the function and masters the result. SetEffects stores
 * clips in the manager, while the three of the rope mode sit in function statics that their
 * callers share. Where Echo is used it comes last, since it repeats just what is already on the
 * tape.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Tape.h"
#include "engine/audio/AudioSource.h"
#include "services/AudioManager.h"

namespace content {
namespace {

/// A bubble popping.
void Button(Tape& tape) {
  // The decay of 22 brings the first harmonic down to about a tenth over 0.11 s, so the upward
  // slide sounds like a pop and not a whistle.
  tape.Glide(0, 0.11f, 430, 900, {{1, 0.2f}, 0.003f, 22, 20});
}

/// A swirl upward that bursts into a chord.
void MergeSuccess(Tape& tape) {
  tape.Hiss(0, 0.45f, 700, 5000, 0.25f, 0.25f);
  tape.Notes(0, 0.05f, 0.4f, "C5 E5 G5 C6 E6", kMallet, 0.6f);
  tape.Notes(0.28f, 0.012f, 0.9f, "C4 G5 C6 E6 G6", kBell, 0.45f);
  tape.Echo(0.13f, 0.25f);
}

/// Something deflates.
void MergeFail(Tape& tape) {
  tape.Hiss(0, 0.4f, 1800, 300, 0.4f);
  tape.Glide(0.02f, 0.2f, Pitch("A4"), Pitch("G4"), kReed);
  tape.Glide(0.24f, 0.5f, Pitch("F4"), Pitch("B3"), kReed);
}

void Win(Tape& tape) {
  tape.Notes(0, 0.12f, 0.13f, "D5 F5 A5 G5", kBrass);
  tape.Notes(0.5f, 0, 0.2f, "G3 D5 B5", kBrass, 0.55f);
  tape.Notes(0.74f, 0, 0.9f, "C3 G4 E5 C6", kBrass, 0.55f);
  tape.Thump(0.74f, 0.3f, 70);
  tape.Hiss(0.74f, 0.8f, 6000, 5000, 0.3f);
  tape.Notes(0.8f, 0.07f, 0.5f, "G6 E6 G6 C7", kBell, 0.25f);
  tape.Echo(0.16f, 0.2f);
}

void Lose(Tape& tape) {
  tape.Notes(0, 0.26f, 0.26f, "A4 F4 D4", kBrass);
  // Brass rebuilt with a vibrato of 0.025, five times that of kBrass, so that the sagging last
  // note wobbles. It starts just after the three notes before it end at 0.78 s.
  tape.Glide(0.8f, 0.8f, Pitch("E4"), Pitch("C#4"), {kBrass.harmonics, 0.03f, 1.5f, 1.2f, 0.025f});
  tape.Note(0.8f, 0.8f, Pitch("A2"), kBass, 0.6f);
}

void Upgrade(Tape& tape) {
  tape.Glide(0, 0.2f, 300, 900, kReed, 0.4f);
  tape.Notes(0.04f, 0.06f, 0.4f, "D5 A5 D6 F#6", kBell, 0.6f);
  tape.Echo(0.09f, 0.25f);
}

void Punch(Tape& tape) {
  tape.Thump(0, 0.2f, 115);
  tape.Hiss(0, 0.11f, 2400, 700, 1.2f);
}

/// A heavy blow, then the ringside bell.
void KnockOut(Tape& tape) {
  tape.Thump(0, 0.5f, 65, 1.4f);
  tape.Hiss(0, 0.4f, 1500, 200);
  for (const float at : {0.2f, 0.42f, 0.64f}) {
    tape.Note(at, 0.8f, 932, kBell, 0.6f);
    // 2210 Hz is about 2.37 times 932, not a whole multiple, which gives the stroke its metallic
    // ring.
    tape.Note(at, 0.6f, 2210, kSine, 0.25f);
  }
}

void Ready(Tape& tape) {
  tape.Notes(0, 0.2f, 0.14f, "E5 E5", kReed);
  tape.Notes(0.42f, 0, 0.5f, "A4 E5 A5", kBrass, 0.5f);
  tape.Thump(0.42f, 0.25f, 80);
  tape.Hiss(0.42f, 0.45f, 5500, 4500, 0.3f);
}

/// A slide whistle down to a bump.
void Die(Tape& tape) {
  tape.Glide(0, 0.55f, 1100, 190, {{1, 0.15f}, 0.01f, 1, 0, 0.03f});
  tape.Thump(0.5f, 0.25f, 85, 1.2f);
}

void Rescue(Tape& tape) {
  tape.Notes(0, 0.075f, 0.6f, "F5 A5 C6 A5 F6 A6", kBell, 0.6f);
  tape.Notes(0, 0, 0.8f, "F4 C5", kWhistle, 0.25f);
  tape.Echo(0.15f, 0.3f);
}

void Boom(Tape& tape) {
  tape.Thump(0, 0.7f, 52, 1.2f);
  tape.Hiss(0, 1, 520, 70, 1.5f);
  tape.Hiss(0, 0.25f, 3000, 600, 0.7f);
}

void Throw(Tape& tape) {
  tape.Hiss(0, 0.34f, 450, 2600, 1, 0.12f);
  tape.Glide(0.02f, 0.22f, 220, 520, {{1}, 0.08f, 6}, 0.2f);
}

/// Planks breaking.
void Box(Tape& tape) {
  tape.Thump(0, 0.15f, 130, 0.7f);
  tape.Hiss(0, 0.2f, 1700, 900, 0.7f);
  // Odd harmonics alone and a decay of 40 make dry knocks, each down to about 2% by the end of its
  // 0.1 s.
  tape.Notes(0, 0.045f, 0.1f, "E4 A#4 C#4 G4 D#4", {{1, 0, 0.5f, 0, 0.3f}, 0.001f, 40, 10}, 0.9f);
}

/// A line zips out and bites.
void Rope(Tape& tape) {
  tape.Hiss(0, 0.1f, 1400, 5200, 0.8f, 0.02f);
  tape.Glide(0, 0.09f, 520, 1250, {{1, 0.3f}, 0.004f, 14, 10}, 0.5f);
  tape.Note(0.07f, 0.14f, Pitch("G3"), kPluck, 0.7f);
}

void Blaster(Tape& tape) {
  tape.Glide(0, 0.2f, 1500, 280, {kReed.harmonics, 0.003f, 11, 6});
}

/// A smack, and a toy's squeak.
void Wound(Tape& tape) {
  tape.Thump(0, 0.16f, 95);
  tape.Hiss(0, 0.07f, 1800, 800, 0.6f);
  tape.Glide(0.03f, 0.2f, 760, 390, {kReed.harmonics, 0.01f, 8, 2, 0.03f}, 0.6f);
}

// The lambda copies the length, the function pointer and the level, so it does not depend on the
// locals of this call.
std::shared_ptr<AudioClip> Effect(const char* name, float seconds, void (*play)(Tape&), float level = 0.2f) {
  const auto clip = std::make_shared<AudioClip>(name, [=] {
    Tape tape(seconds);
    play(tape);
    return std::move(tape).Master(level);
  });
  AudioSource::Preload(clip);
  return clip;
}

}  // namespace

std::shared_ptr<AudioClip> RopeSound() {
  static const auto clip = Effect("rope", 0.25f, Rope, 0.08f);
  return clip;
}

std::shared_ptr<AudioClip> BlasterSound() {
  static const auto clip = Effect("blaster", 0.25f, Blaster, 0.08f);
  return clip;
}

std::shared_ptr<AudioClip> WoundSound() {
  static const auto clip = Effect("wound", 0.28f, Wound, 0.16f);
  return clip;
}

// The number after each name is the tape's length, and sound beyond it is dropped. The echo of
// mergeSuccess would run to 1.49 s, so its tape of 1.45 s trims a faint tail. An effect that grows
// longer needs a longer tape.
void SetEffects(AudioManager& manager) {
  manager.buttonClip = Effect("button", 0.14f, Button, 0.12f);
  manager.mergeSuccessClip = Effect("mergeSuccess", 1.45f, MergeSuccess);
  manager.mergeFailClip = Effect("mergeFail", 0.8f, MergeFail);
  manager.winClip = Effect("win", 2, Win);
  manager.loseClip = Effect("lose", 1.65f, Lose);
  manager.upgradeClip = Effect("upgrade", 0.8f, Upgrade);
  manager.attackEnemyClip = Effect("attackEnemy", 0.25f, Punch);
  manager.koClip = Effect("ko", 1.5f, KnockOut);
  manager.readyClip = Effect("ready", 1, Ready);
  manager.dieClip = Effect("die", 0.8f, Die);
  manager.princessClip = Effect("princess", 1.3f, Rescue);
  manager.boomClip = Effect("boom", 1.05f, Boom, 0.26f);
  manager.throwClip = Effect("throw", 0.36f, Throw, 0.15f);
  manager.boxClip = Effect("box", 0.32f, Box);
  // Calling the three getters here builds their static clips along with the rest, unless something
  // has asked for them before.
  std::ranges::for_each(std::array{RopeSound(), BlasterSound(), WoundSound()}, AudioSource::Preload);
}

}  // namespace content
