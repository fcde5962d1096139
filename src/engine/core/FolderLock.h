#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// Another game holds the data folder, in this process or another. Its text is one plain line for the player.
class FolderInUse : public std::runtime_error {
public:
  explicit FolderInUse(const std::filesystem::path& folder);
};

/// Holds a data folder for as long as it lives, so that a second game cannot read the folder and then write
/// its stale state over the first's. The hold is a lock on `game.lock` in the folder, which the system lets
/// go of when the process ends, however it ends; the file itself, left behind, never keeps a game out. Each
/// lock is its own, even within one process, and no program that the game starts inherits it.
class FolderLock {
public:
  /// Makes the folder if it is missing, and touches nothing else in it. Throws FolderInUse when another lock
  /// holds it. When it cannot be locked at all, as on a file system without locks, it logs a warning and
  /// holds nothing, since the game then runs as well as ever with one copy.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int descriptor = -1;
};

}  // namespace engine
