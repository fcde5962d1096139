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
constexpr mode_t kPermissions = S_IRWXU | S_IRWXG | S_IRWXO;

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

std::error_code WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) {
      return LastError();
    }
    content.remove_prefix(written > 0 ? written : 0);
  }
  return {};
}

/// Makes the file, which must not exist yet, and writes it to the disk. A failure leaves nothing of it.
std::error_code WriteNewFile(const fs::path& path, std::string_view content, std::optional<mode_t> mode) {
  std::error_code error;
  {
    // Made anew, so that nothing that appears under the name meanwhile, a link least of all, is written to.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (file.descriptor < 0) {
      return LastError();
    }
    // The umask does not apply to a mode that the player chose.
    if (mode && fchmod(file.descriptor, *mode) != 0) {
      error = LastError();
    }
    if (!error) {
      error = WriteAll(file.descriptor, content);
    }
    if (!error && fsync(file.descriptor) != 0) {
      error = LastError();
    }
  }
  if (error) {
    unlink(path.c_str());
  }
  return error;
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

std::error_code ReplaceFile(const fs::path& path, std::string_view content, const fs::path& modeOf) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const auto modeOfPlainFile = [](const fs::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)
               ? std::optional(status.st_mode & kPermissions)
               : std::nullopt;
  };
  std::optional<mode_t> mode = modeOfPlainFile(path);
  if (!mode && !modeOf.empty()) {
    mode = modeOfPlainFile(modeOf);
  }
  // A left-over temporary goes first, or a link in its place. A folder there would stop every write, so the
  // next free name serves instead.
  fs::path temporary = WithSuffix(path, ".tmp");
  unlink(temporary.c_str());
  temporary = UnusedPath(temporary);

  if (std::error_code error = WriteNewFile(temporary, content, mode)) {
    return error;
  }
  // Whatever stands at the name is replaced as it is: a link itself, not what it leads to.
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const std::error_code error = LastError();
    unlink(temporary.c_str());
    return error;
  }
  fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY).descriptor);
  return {};
}

std::error_code AppendToFile(const fs::path& path, std::string_view content) {
  // Without waiting, since a pipe in its place would wait for a reader.
  const OpenFile file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
  struct stat status {};
  if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0) {
    return LastError();
  }
  if (!S_ISREG(status.st_mode)) {
    return std::make_error_code(std::errc::invalid_argument);
  }
  return WriteAll(file.descriptor, content);
}

fs::path UnusedPath(const fs::path& path) {
  fs::path candidate = path;
  std::error_code ignored;
  for (int number = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++number) {
    candidate = WithSuffix(path, "." + std::to_string(number));
  }
  return candidate;
}

}  // namespace engine
