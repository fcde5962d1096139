#include "engine/core/Files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Far more than any file of the game's holds, and little enough to hold in memory with room to spare.
constexpr off_t kLargestFile = off_t{256} << 20;

class OpenFile {
public:
  OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) {
      close(descriptor);
    }
  }

  const int descriptor;
};

std::error_code LastError() {
  return {errno, std::generic_category()};
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  return path += suffix;
}

std::error_code WriteToDisk(const fs::path& path, std::string_view content) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.descriptor < 0) {
    return LastError();
  }
  while (!content.empty()) {
    const ssize_t written = write(file.descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) {
      return LastError();
    }
    content.remove_prefix(written > 0 ? written : 0);
  }
  return fsync(file.descriptor) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  // Opened without waiting, so that a pipe or a device in the file's place cannot hold the game up.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestFile) {
    return std::nullopt;
  }
  std::string content;
  content.reserve(status.st_size);
  char buffer[16384];
  for (;;) {
    const ssize_t count = read(file.descriptor, buffer, sizeof(buffer));
    if (count == 0) {
      return content;
    }
    if (count < 0 && errno != EINTR) {
      return std::nullopt;
    }
    content.append(buffer, count > 0 ? count : 0);
  }
}

std::error_code ReplaceFile(const fs::path& path, std::string_view content) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  fs::path temporary = WithSuffix(path, ".tmp");
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // A left-over temporary goes first: opening a pipe in its place would wait for a reader.
  unlink(temporary.c_str());
  if (fs::exists(fs::symlink_status(temporary, ignored))) {
    temporary = UnusedPath(temporary);  // A folder in its place would stop every write.
  }

  std::error_code error = WriteToDisk(temporary, content);
  if (!error) {
    fs::rename(temporary, path, error);
  }
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY).descriptor);
  return {};
}

fs::path UnusedPath(const fs::path& path) {
  fs::path candidate = path;
  std::error_code ignored;
  for (int number = 2; fs::exists(candidate, ignored); ++number) {
    candidate = WithSuffix(path, "." + std::to_string(number));
  }
  return candidate;
}

}  // namespace engine
