/*
 * Starts a program as a child, with pipes for its standard input and output, and exchanges lines
 * with it. `Send` writes commands and `AwaitAnswer` blocks for one line, so answers are read in
 * the order they were written. After a successful start `id` is positive until the child has been
 * waited for, which lets `Wait`, `Kill` and the destructor follow one another in any order.
 */
#include "playtest/Process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

/// This one's, or that of a terminal with no display.
std::vector<std::string> Environment(bool hasNoDisplay) {
  std::vector<std::string> variables;
  if (hasNoDisplay) {
    variables.emplace_back("SDL_VIDEODRIVER=offscreen");
  }
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text = *variable;
    // Inherited display variables are dropped, so that the driver set above is the sole entry of
    // its name.
    if (!hasNoDisplay || !(text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
                           text.starts_with("SDL_VIDEODRIVER="))) {
      variables.emplace_back(text);
    }
  }
  return variables;
}

}  // namespace

Process::Process(const std::string& program, const std::filesystem::path& dataFolder,
                 const ProcessSetup& setup) {
  // The program is looked for beside the running executable, whatever the working directory is.
  const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  int toChild[2];
  int fromChild[2];
  // Close-on-exec keeps the child from inheriting the parent's ends; holding the writing end of
  // its own input, it would never see that input end. The copies made by `dup2` stay open.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
    throw std::runtime_error("Cannot make a pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  if (!setup.errorFile.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, setup.errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  std::vector<std::string> arguments{path, "--data-dir", dataFolder};
  arguments.insert(arguments.end(), setup.options.begin(), setup.options.end());
  std::vector<std::string> environment = Environment(setup.hasNoDisplay);
  // The lists point into the strings, so those must be named variables that outlive the spawn.
  // Both lists end with a null pointer, as `posix_spawn` requires.
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) {
      list.push_back(text.data());
    }
    list.push_back(nullptr);
    return list;
  };
  const int error = posix_spawn(&id, path.c_str(), &actions, nullptr, pointers(arguments).data(),
                                pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // With its own copy of the child's writing end open, the parent would never read an end of file
  // after the child dies, and `AwaitAnswer` would hang.
  close(toChild[0]);
  close(fromChild[1]);
  // The destructor does not run when a constructor throws, so the remaining ends are closed here.
  if (error != 0) {
    id = 0;
    close(toChild[1]);
    close(fromChild[0]);
    throw std::runtime_error("Cannot start " + path.string());
  }
  input = fdopen(toChild[1], "w");
  output = fdopen(fromChild[0], "r");
}

Process::~Process() {
  // The child is gone before its pipes close, so it cannot act on the end of its input.
  Kill();
  std::fclose(input);
  std::fclose(output);
}

void Process::Send(std::string_view commands) {
  std::fwrite(commands.data(), 1, commands.size(), input);
  // Without the flush the commands could sit in the buffer while `AwaitAnswer` waits for their
  // answer.
  std::fflush(input);
}

std::string Process::AwaitAnswer() {
  std::string line;
  // An `int`, so that the end of file differs from every byte.
  for (int letter = 0; (letter = std::fgetc(output)) != '\n';) {
    if (letter == EOF) {
      throw std::runtime_error("The program ended without an answer");
    }
    line += static_cast<char>(letter);
  }
  return line;
}

int Process::Wait() {
  if (id > 0) {
    // Clearing `id` makes a second call return the stored status, which is in `waitpid`'s raw
    // form.
    waitpid(std::exchange(id, 0), &status, 0);
  }
  return status;
}

void Process::Kill() {
  if (id > 0) {
    kill(id, SIGKILL);
  }
  Wait();
}

}  // namespace playtest
