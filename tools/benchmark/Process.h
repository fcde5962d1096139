#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

#include <sys/types.h>

namespace benchmark {

/// The `playtest` program beside this one, running on a data folder. Destroying this kills it on the spot.
class Process {
public:
  Process(const std::filesystem::path& dataFolder, const char* option);
  ~Process();
  Process(const Process&) = delete;

  /// Whole lines.
  void Send(std::string_view commands);
  void AwaitAnswer();

private:
  pid_t id = 0;
  std::FILE* input = nullptr;
  std::FILE* output = nullptr;
};

}  // namespace benchmark
