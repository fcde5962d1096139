/*
 * Opens a web page by starting a program with the address as its argument, without waiting for it
 * to finish. Open first checks the address, then clears away children that have ended, then starts
 * the new one and keeps its id.
 */
#include "platform/local/LocalBrowser.h"

#include <algorithm>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

/// Other schemes could start any program or open any file.
bool IsWebAddress(const std::string& address) {
  // The letters are taken as unsigned so that bytes of UTF-8 above 0x7f pass; as signed chars they
  // would be negative and fail the test. Spaces and control characters are refused.
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::all_of(address, [](unsigned char letter) { return letter > ' ' && letter != 0x7f; });
}

}  // namespace

bool LocalBrowser::Open(const std::string& address) {
  if (!IsWebAddress(address)) {
    engine::Log::Warning("Only http and https addresses are opened");
    return false;
  }
  if (program.empty()) {
    return true;
  }
  // With WNOHANG, waitpid gives 0 for a child still running, which stays in the list. An ended one
  // is reaped here and dropped, so it stays a zombie until the next Open.
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  // The argument array needs pointers to mutable characters, hence a copy of the const address.
  std::string argument = address;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    engine::Log::Warning("Cannot start {} to open a web page", program);
    return false;
  }
  children.push_back(child);
  return true;
}

}  // namespace platform
