/*
 * Gives its owner a scratch directory that lives as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new empty folder that is removed again with this object.
class TempFolder {
public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "mishmash-XXXXXX";
    // Replaces the X's in place, so the path is taken from `pattern` only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("Cannot make a temporary folder");
    }
    path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path& Path() const { return path; }

private:
  std::filesystem::path path;
};
