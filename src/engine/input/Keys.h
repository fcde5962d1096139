#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The keyboard, by key names such as "Space" and "1". A phone has none, so it works only in testing mode.
class Keys {
public:
  /// From the window or the test driver; seen in the next frame.
  static void Press(std::string name);
  static void Release(std::string_view name);
  static bool WentDown(std::string_view name);
  /// From its press to its release.
  static bool IsHeld(std::string_view name);

private:
  friend class Engine;

  void BeginFrame();

  std::vector<std::string> next;
  std::vector<std::string> current;
  std::set<std::string, std::less<>> held;
};

}  // namespace engine
