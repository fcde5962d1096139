#include "engine/core/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

int OpenLockFile(const std::filesystem::path& file) {
  // Not through a link, which would make or lock a file elsewhere; a pipe in its place must not wait.
  return open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(
          fmt::format("The game is already running with the save folder {}.", folder.string())) {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "game.lock";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  descriptor = OpenLockFile(file);
  // A link in its place gives way to a file of its own.
  if (descriptor < 0 && errno == ELOOP && unlink(file.c_str()) == 0) {
    descriptor = OpenLockFile(file);
  }
  // Of the open file, not of the process as a record lock would be, so that a second game in the same
  // process is kept out too.
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    return;
  }
  const int error = errno;
  if (descriptor >= 0) {
    close(std::exchange(descriptor, -1));
  }
  if (error == EWOULDBLOCK) {
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
    throw FolderInUse(absolute.empty() ? folder : absolute);
  }
  Log::Warning("Cannot lock {}, so another game could use the folder at the same time: {}", file.string(),
               std::generic_category().message(error));
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) {
    close(descriptor);
  }
}

}  // namespace engine
