#pragma once

#include <functional>

namespace platform {

/// The social platform's start-up. Call it on the main thread; it may answer on any.
class Social {
public:
  virtual ~Social() = default;

  virtual bool IsInitialized() const = 0;

  /// `onFinished` runs whether or not it worked.
  /// `onHideGame` runs when the service covers or uncovers the game.
  virtual void Initialize(std::function<void()> onFinished,
                          std::function<void(bool isGameShown)> onHideGame) = 0;

  virtual void ActivateApp() = 0;
};

}  // namespace platform
