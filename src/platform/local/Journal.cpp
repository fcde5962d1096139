/*
 * Turns each recorded call into one JSON object, passes its arguments to the engine's call log,
 * then appends the object as a line to the journal's file. Append looks at what sits at the path
 * before every write, so rotation and the replacement of links happen there. Clear can therefore
 * just delete both files, and the next Record starts a new one.
 */
#include "platform/local/Journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/CallLog.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

using nlohmann::json;

// An indent of -1 keeps the object on one line, which the one-object-to-a-line format depends on.
// The replace handler swaps invalid UTF-8 for a replacement character, where the default handler
// would throw.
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
  namespace fs = std::filesystem;
  // A problem kept in `error` stops the append; one kept in `ignored` does not.
  std::error_code error;
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(file, ignored);
  if (!fs::exists(status)) {
    fs::create_directories(file.parent_path(), error);
  } else if (fs::is_symlink(status)) {
    // What it leads to is not the journal's to write, so a file of its own takes the link's place.
    engine::Log::Warning("{} is a link, and is replaced by a file", file.string());
    fs::remove(file, error);
  } else if (fs::is_regular_file(status) && fs::file_size(file, ignored) + line.size() > kMaxBytes) {
    // The rename replaces an earlier .old file. With a limit of 262144 bytes, a file of 262100
    // still takes a line of 44, but a line of 45 starts a new file.
    fs::rename(file, OldFile(), error);
  }
  // Anything else but a plain file in its place stays unwritten.
  if (!error) {
    error = engine::AppendToFile(file, line);
  }
  // The exchange runs just when there is an error, so the first failure sets the flag and later
  // ones stay silent.
  if (error && !std::exchange(hasFailed, true)) {
    engine::Log::Warning("Cannot write {}", file.string());
  }
}

}  // namespace platform
