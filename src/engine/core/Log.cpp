#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

}  // namespace

std::string_view ToString(LogLevel level) {
  constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
  return kNames[static_cast<int>(level)];
}

void Log::Write(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(sinkMutex);
  if (currentSink) {
    currentSink(level, text);
  } else {
    std::fputs(fmt::format("{}: {}\n", ToString(level), text).c_str(), stderr);
  }
}

void Log::SetSink(LogSink sink) {
  const std::scoped_lock lock(sinkMutex);
  currentSink = std::move(sink);
}

}  // namespace engine
