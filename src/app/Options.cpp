/*
 * Settles the settings a run starts with. Constructing `Options` fills in default folders,
 * `DeclareOn` then binds command line options to its members, and `Parse` overwrites only what the
 * user gave. A size that fails its check throws a CLI11 error, which `Parse` turns into one line
 * and an exit status.
 */
#include "app/Options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 4096;

// The variable counts only when it holds an absolute path. Otherwise `.local/share` under HOME is
// used, or under the working folder when HOME is unset.
fs::path UserDataFolder() {
  const char* const xdg = std::getenv("XDG_DATA_HOME");
  const char* const home = std::getenv("HOME");
  const fs::path base = xdg && *xdg == '/' ? fs::path(xdg) : fs::path(home ? home : ".") / ".local/share";
  return base / "mishmash";
}

// A program at /opt/game/bin/app tries /opt/game/bin/assets, /opt/game/assets, /opt/assets and
// /assets. If the link can't be read the path is empty, the loop is skipped, and the result is
// relative to the working folder.
fs::path FindAssetsFolder() {
  std::error_code ignored;
  for (fs::path folder = fs::read_symlink("/proc/self/exe", ignored); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::is_directory(folder / "assets", ignored)) {
      return folder / "assets";
    }
  }
  return "assets";
}

void ReadSize(const std::string& text, engine::EngineConfig& config) {
  char rest = 0;
  // `%5d` stops a long number from overflowing, and `%c` catches leftovers: "540x960p" fills three
  // fields and "540" only one, so both fail.
  const int fields = std::sscanf(text.c_str(), "%5dx%5d%c", &config.screenWidth, &config.screenHeight, &rest);
  const auto [shorter, longer] = std::minmax(config.screenWidth, config.screenHeight);
  if (fields != 2 || shorter < kSmallestSide || longer > kLargestSide) {
    throw CLI::ValidationError(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, such as 540x960",
                                           kSmallestSide, kLargestSide));
  }
}

}  // namespace

Options::Options() : engine{.dataFolder = UserDataFolder(), .assetsFolder = FindAssetsFolder()} {}

// The options keep references to this object's members, so it must stay in place until parsing is
// over.
void Options::DeclareOn(CLI::App& commandLine) {
  commandLine.add_option("--data-dir", engine.dataFolder, "Where the save and the local services' files go")
      ->type_name("DIR");
  commandLine
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { ReadSize(text, engine); },
          "Screen size; 540x960 by default")
      ->type_name("WxH");
  commandLine.add_option("--services", servicesFile, "Settings that replace those of assets/services.json")
      ->type_name("FILE");
  commandLine
      .add_option_function<std::string>(
          "--mode", [this](const std::string& name) { mode = name == "spider" ? Mode::Spider : Mode::Duel; },
          "The fight that the menus lead to")
      ->check(CLI::IsMember({"duel", "spider"}));
  commandLine.add_flag("--testing", engine.isTesting, "Testing mode, the keyboard, and the whole log");
}

std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv) {
  try {
    commandLine.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return commandLine.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}. Run with --help to see the options.\n", error.what());
    return 2;
  }
}

}  // namespace app
