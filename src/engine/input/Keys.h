#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The keyboard, by key names such as "Space" and "1". A phone has none, so it works only in testing mode.
class Keys {
public:
  /// From the window or the test driver; seen in the next frame.
  static void Press(std::string name);
  static bool WentDown(std::string_view name);

private:
  friend class Engine;

  void BeginFrame();

  std::vector<std::string> next;
  std::vector<std::string> current;
};

}  // namespace engine
