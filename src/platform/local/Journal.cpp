#include "platform/local/Journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/CallLog.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

using nlohmann::json;

std::string Compact(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

void Journal::Record(std::string_view service, std::string_view name) {
  Record(service, name, json::object());
}

void Journal::Record(std::string_view service, std::string_view name, const json& args) {
  engine::CallLog::Record(service, name, Compact(args));
  const std::string time = TimeText(engine::Service<engine::Clock>().Now());
  Append(Compact({{"time", time}, {"service", service}, {"name", name}, {"args", args}}) + '\n');
}

void Journal::Clear() {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  std::filesystem::remove(OldFile(), ignored);
}

std::string Journal::TimeText(engine::DateTime time) {
  const engine::CivilTime local = time.Local();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.year, local.month, local.day, local.hour,
                     local.minute, local.second);
}

void Journal::Append(const std::string& line) {
  std::error_code error;
  // Anything but a plain file in its place stays unwritten: opening a pipe would wait for a reader.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (std::error_code ignored; error && !std::filesystem::exists(std::filesystem::status(file, ignored))) {
    std::filesystem::create_directories(file.parent_path(), error);
  } else if (!error && size + line.size() > kMaxBytes) {
    std::filesystem::rename(file, OldFile(), error);
  }
  const bool isWritten = !error && (std::ofstream(file, std::ios::app) << line << std::flush);
  if (!isWritten && !std::exchange(hasFailed, true)) {
    engine::Log::Warning("Cannot write {}", file.string());
  }
}

}  // namespace platform
