#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// `Error` also carries ordinary traces. `Exception` always means a fault in the code.
enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// The engine's log. Any thread may write to it.
class Log {
public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static void Write(LogLevel level, std::string_view text);

  /// An empty sink restores the default, which is standard error.
  static void SetSink(LogSink sink);
};

/// The edge of a callback: what `work` throws is logged with `where`, and the frame goes on.
template <class Work>
void Guarded(const char* where, Work&& work) {
  try {
    work();
  } catch (const std::exception& fault) {
    Log::Write(LogLevel::Exception, fmt::format("{} in {}", fault.what(), where));
  }
}

}  // namespace engine
