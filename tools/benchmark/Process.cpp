/*
 * Runs the game as a child with its standard input and output on two pipes, so that commands go
 * out and answers come back as text. A caller sends lines and then waits for one answer line at a
 * time.
 */
#include "benchmark/Process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace benchmark {

Process::Process(const std::filesystem::path& dataFolder, const char* option) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
  int toChild[2];
  int fromChild[2];
  // Close-on-exec keeps the original pipe ends out of the child. The copies that dup2 makes lose
  // the flag and stay open.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
    throw std::runtime_error("Cannot make a pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  const char* arguments[] = {program.c_str(), "--data-dir", dataFolder.c_str(), option, nullptr};
  const int error =
      posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  // While this copy of the write end stayed open, a dead child would give no end of file and
  // AwaitAnswer would hang.
  close(fromChild[1]);
  if (error != 0) {
    throw std::runtime_error("Cannot start " + program.string());
  }
  input = fdopen(toChild[1], "w");
  output = fdopen(fromChild[0], "r");
}

Process::~Process() {
  kill(id, SIGKILL);
  // Collects the killed child, which would otherwise remain as a zombie.
  waitpid(id, nullptr, 0);
  std::fclose(input);
  std::fclose(output);
}

void Process::Send(std::string_view commands) {
  std::fwrite(commands.data(), 1, commands.size(), input);
  std::fflush(input);
}

void Process::AwaitAnswer() {
  for (int letter = 0; letter != '\n';) {
    if ((letter = std::fgetc(output)) == EOF) {
      throw std::runtime_error("The game ended without an answer");
    }
  }
}

}  // namespace benchmark
