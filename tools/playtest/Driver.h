#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/CallLog.h"
#include "engine/core/Log.h"
#include "playtest/View.h"

namespace playtest {

/// Runs the real game with no display, on a simulated clock, and touches it only as a player can.
/// Points are pixels from the top left.
class Driver {
public:
  static constexpr int kFramesPerSecond = 60;

  struct LogLine {
    engine::LogLevel level;
    std::string text;
  };

  /// The clock starts at 2026-01-05 10:00 local time unless the options set it. With `drawsEveryFrame` each
  /// frame is drawn and waited for; otherwise only `Shot` draws.
  explicit Driver(app::Options options, bool drawsEveryFrame = false);
  /// Ends the game without saving, as a kill would.
  ~Driver();

  /// Real seconds; at least one frame.
  void Step(double seconds = 0);
  // One finger. Each runs a frame.
  void Down(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Up();
  void Tap(engine::Vec2 point);
  void Key(std::string name);
  /// Loses the focus and goes to the background; comes back.
  void Pause();
  void Resume();
  /// Quits as the application does, saving.
  void Quit();

  View Look() const { return View::Take(); }
  /// The state now in memory, in its stored form.
  std::string SaveText() const;
  /// Writes the screen as a PNG. Throws when it cannot.
  void Shot(const std::filesystem::path& file);

  // Each answers what has gathered since it was last asked.
  std::vector<LogLine> TakeLog();
  std::vector<engine::CallLog::Call> TakeCalls();
  std::vector<float> TakeFrameMilliseconds();
  /// Drops all three, which would add up over a long run.
  void Forget();

  /// Every line of level `exception` so far.
  const std::vector<std::string>& Exceptions() const { return exceptions; }

  bool drawsEveryFrame;

private:
  /// Keeps the log for as long as it lives.
  struct LogCapture {
    explicit LogCapture(Driver& driver);
    ~LogCapture() { engine::Log::SetSink({}); }
  };

  void RunFrame();

  std::vector<LogLine> log;
  std::vector<std::string> exceptions;
  std::vector<float> frameMilliseconds;
  LogCapture capture;
  app::Game game;
};

/// The value that `fraction` of the samples do not exceed; 0 for none.
float Percentile(std::vector<float> samples, double fraction);
double ResidentMegabytes();

}  // namespace playtest
