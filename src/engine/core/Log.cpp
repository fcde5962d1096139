/*
 * Passes each message, under one mutex, to the sink, or without one to standard error, where
 * ordinary messages stay hidden until traces are shown.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/Trace.h"

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;
bool showsTraces = false;

void Emit(LogLevel level, std::string_view text, bool isOrdinary) {
  // Held while the sink runs, so a sink must not log or change the sink itself.
  const std::scoped_lock lock(sinkMutex);
  if (currentSink) {
    currentSink(level, text);
  } else if (showsTraces || !isOrdinary) {
    std::fputs(fmt::format("{}: {}\n", ToString(level), text).c_str(), stderr);
  }
}

}  // namespace

std::string_view ToString(LogLevel level) {
  constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
  return kNames[static_cast<int>(level)];
}

void Log::Write(LogLevel level, std::string_view text) {
  Emit(level, text, level == LogLevel::Info);
}

void Log::SetSink(LogSink sink) {
  const std::scoped_lock lock(sinkMutex);
  currentSink = std::move(sink);
}

void Trace(std::string_view text) {
  // A sink receives an error, but standard error treats it as ordinary.
  Emit(LogLevel::Error, text, true);
}

void ShowTraces(bool show) {
  const std::scoped_lock lock(sinkMutex);
  showsTraces = show;
}

}  // namespace engine
