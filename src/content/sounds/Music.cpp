/*
 * Turns songs written as text into looping music. Each Song holds a melody for eight bars and
 * one-bar patterns for bass, chords and drums, and a Band plays it twice onto a looping Tape. The
 * melody goes on first and is echoed, then backing and drums are added bar by bar, and mastering
 * ends the take. Record wraps this in a clip's callback, and the two functions at the end group
 * the clips for lobby and fight.
 */
#include <cmath>
#include <sstream>
#include <utility>

#include "content/sounds/Sounds.h"
#include "content/sounds/Tape.h"

namespace content {
namespace {

/// Eight bars of eight eighth notes, played twice with a change of lead.
/// In every line "-" holds the note before and "." is a rest.
struct Song {
  const char* name;
  float beatsPerMinute;
  float swing;         ///< How late the off-beats come, as a fraction of an eighth.
  const char* chords;  ///< A root for each bar, with "m" after it for minor.
  const char* melody;  ///< Bars are divided by "|".
  const char* bass;    ///< One bar: 1 the root, 3 the third, 5 the fifth, 8 the octave.
  const char* stabs;   ///< One bar: x plays the chord.
  const char* drums;   ///< One bar: K kick, S snare; the hat plays throughout.
  Timbre leads[2];
};

// Each score must fit these sizes: 8 chords, 64 melody words without the bar lines, and 8
// characters in each pattern. Too few chords or melody words make `at` throw, but the patterns are
// indexed unchecked.
constexpr int kBars = 8;
constexpr int kSteps = 8;

constexpr Song kToyBox{
    "lobbyToyBox",
    112,
    0.22f,
    "C3 A2m F2 G2 C3 A2m D3m G2",
    "E5 . G5 E5 C5 - D5 E5 | A5 - . E5 A4 - C5 . | F5 . A5 F5 C5 - D5 F5 | G5 - D5 - B4 - . . | "
    "E5 . G5 C6 B5 G5 E5 . | A5 - C6 A5 E5 - . C5 | D5 F5 A5 - G5 F5 E5 D5 | D5 - G5 - B4 - D5 .",
    "1-.51-5.",
    "..x...x.",
    "K.S.KKS.",
    {kMallet, kWhistle}};

constexpr Song kWorkshop{
    "lobbyWorkshop",
    104,
    0.12f,
    "F2 D3m Bb2 C3 F2 A2m Bb2 C3",
    "A4 C5 F5 - . G5 A5 . | F5 - D5 - . A4 D5 E5 | F5 - . D5 Bb4 D5 F5 G5 | E5 - C5 - G5 - . . | "
    "A5 . A5 G5 F5 - C5 . | E5 . E5 G5 A5 - C6 . | Bb5 - A5 F5 D5 - F5 . | G5 - - E5 C5 - . G4",
    "1-.1.358",
    ".x.x.x.x",
    "K.SK..S.",
    {kPluck, kBell}};

constexpr Song kScuffle{
    "fightScuffle",
    148,
    0,
    "A2m A2m F2 G2 A2m C3 D3m E2",
    "A4 . A4 C5 E5 - D5 C5 | E5 . A5 - G5 E5 . . | F5 . F5 E5 C5 - A4 C5 | D5 - B4 - G4 A4 B4 . | "
    "A5 . A5 G5 E5 - C5 E5 | G5 - E5 G5 C6 - B5 . | A5 - F5 D5 F5 A5 . F5 | E5 - G#5 - B5 - E5 .",
    "11811581",
    "x..x..x.",
    "K.SKK.S.",
    {kReed, kBrass}};

constexpr Song kRooftops{
    "fightRooftops",
    138,
    0,
    "D3m Bb2 F2 C3 D3m Bb2 G2m A2",
    "D5 - . F5 . A5 G5 F5 | D5 - . Bb4 . D5 F5 . | C5 - . F5 . A5 C6 A5 | G5 - - E5 C5 - E5 . | "
    "D6 - . A5 . F5 G5 A5 | Bb5 - . F5 . D5 F5 . | G5 . Bb5 . A5 G5 F5 D5 | E5 - C#5 - A4 C#5 E5 .",
    "18181858",
    ".x.x.x.x",
    "K.S.K.SK",
    {kBrass, kReed}};

// Drops the bar lines, so that a melody word's index is simply bar * kSteps + step.
std::vector<std::string> Words(const char* text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) {
    if (word != "|") {
      words.push_back(word);
    }
  }
  return words;
}

class Band {
public:
  // An eighth is half a beat, hence 30 and not 60: at 112 beats a minute it lasts 0.268 s, and the
  // 128 steps take 34.3 s. The tape's length uses `step`, so `step` must stay declared before
  // `tape`.
  explicit Band(const Song& song)
      : song(song), step(30 / song.beatsPerMinute), tape(2 * kBars * kSteps * step, Tape::Ends::Loop) {}

  engine::AudioClip::Samples Play() && {
    PlayMelody();
    // Comes before the backing so that only the melody echoes; bass and drums stay crisp. The
    // repeats fall three and six eighths later.
    tape.Echo(3 * step, 0.18f);
    const auto chords = Words(song.chords);
    for (int bar = 0; bar < 2 * kBars; ++bar) {
      PlayBacking(bar, chords.at(bar % kBars));
      PlayDrums(bar);
    }
    return std::move(tape).Master(0.22f);
  }

private:
  // Only odd steps are delayed: with a swing of 0.22, step 1 falls at 1.22 eighths and step 2 at
  // exactly 2.
  float TimeOf(int index) const { return (index + (index % 2) * song.swing) * step; }

  void PlayMelody() {
    const auto notes = Words(song.melody);
    const int count = kBars * kSteps;
    for (int i = 0; i < 2 * count; ++i) {
      const std::string& note = notes.at(i % count);
      if (note == "-" || note == ".") {
        continue;
      }
      int held = 1;
      // Counts the dashes after the note: "G5 - - E5" holds G5 for three steps. The index wraps,
      // so a last note can be held into dashes at the start, and the search ends at the latest on
      // the note itself. The extra 0.03 s below leaves room for the tape's release.
      while (notes[(i + held) % count] == "-") {
        ++held;
      }
      tape.Note(TimeOf(i), held * step + 0.03f, Pitch(note), song.leads[i / count], 0.42f);
    }
  }

  void PlayBacking(int bar, std::string_view chord) {
    const bool isMinor = chord.ends_with('m');
    // The "m" must go, because Pitch reads the octave from the last character: "A2m" becomes "A2".
    const float root = Pitch(chord.substr(0, chord.size() - isMinor));
    const auto pitchOf = [&](char degree) {
      const int semitones = degree == '3' ? 4 - isMinor : degree == '5' ? 7 : degree == '8' ? 12 : 0;
      return root * std::exp2(semitones / 12.0f);
    };
    for (int i = 0; i < kSteps; ++i) {
      const float at = TimeOf(bar * kSteps + i);
      if (song.bass[i] != '.' && song.bass[i] != '-') {
        // Looks just one step ahead, so a second dash would not lengthen the note. On the last
        // step it reads the string's closing null, which counts as no dash.
        tape.Note(at, step * (song.bass[i + 1] == '-' ? 1.9f : 0.9f), pitchOf(song.bass[i]), kBass, 0.5f);
      }
      if (song.stabs[i] == 'x') {
        for (const char degree : {'3', '5', '8'}) {
          tape.Note(at, step * 0.9f, 2 * pitchOf(degree), kPluck, 0.11f);
        }
      }
    }
  }

  void PlayDrums(int bar) {
    for (int i = 0; i < kSteps; ++i) {
      const float at = TimeOf(bar * kSteps + i);
      // The last three steps of bars 8 and 16 all become snares, a fill that leads into the next
      // round.
      const bool isFill = bar % kBars == kBars - 1 && i >= 5;
      tape.Hiss(at, 0.06f, 7000, 7000, i % 2 == 1 ? 0.13f : 0.08f);
      if (isFill || song.drums[i] == 'S') {
        tape.Hiss(at, 0.16f, 2600, 1800, 0.45f);
        tape.Thump(at, 0.09f, 170, 0.25f);
      } else if (song.drums[i] == 'K') {
        tape.Thump(at, 0.18f, 62, 0.75f);
      }
    }
  }

  const Song& song;
  float step;  ///< An eighth note, in seconds.
  Tape tape;
};

std::shared_ptr<engine::AudioClip> Record(const Song& song) {
  // The clip keeps a reference to the song, so a song must outlive it, as the constants above do.
  return std::make_shared<engine::AudioClip>(song.name, [&song] { return Band(song).Play(); });
}

}  // namespace

std::vector<std::shared_ptr<engine::AudioClip>> LobbyMusic() {
  return {Record(kToyBox), Record(kWorkshop)};
}

std::vector<std::shared_ptr<engine::AudioClip>> FightMusic() {
  return {Record(kScuffle), Record(kRooftops)};
}

}  // namespace content
