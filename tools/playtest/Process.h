#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace playtest {

/// How a `Process` starts.
struct ProcessSetup {
  /// After `--data-dir`.
  std::vector<std::string> options;
  /// Where its standard error goes; empty for this one's.
  std::filesystem::path errorFile;
  /// As from a terminal with no display, whatever this one has.
  bool hasNoDisplay = false;
};

/// A program beside this one, `playtest` or the game, running on a data folder, with its standard input and
/// output piped to this one. Destroying this kills it on the spot.
class Process {
public:
  Process(const std::string& program, const std::filesystem::path& dataFolder,
          const ProcessSetup& setup = {});
  ~Process();
  Process(const Process&) = delete;

  /// Whole lines.
  void Send(std::string_view commands);
  /// The next line of its output, without its end. Throws if the program ends first.
  std::string AwaitAnswer();
  /// Waits for the end, and answers the status as `waitpid` gives it.
  int Wait();
  void Kill();

private:
  pid_t id = 0;
  int status = 0;
  std::FILE* input = nullptr;
  std::FILE* output = nullptr;
};

}  // namespace playtest
