#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/Pass.h"
#include "engine/render/Texture.h"

namespace engine {

/// SDL's window, with a GL context that is current for as long as it lives. One exists at a time.
class NativeWindow {
public:
  /// Off screen.
  NativeWindow();
  NativeWindow(const std::string& title, int width, int height);

  /// As `Window::ShowMessage`.
  static void ShowMessage(const std::string& title, const std::string& text);

  bool IsOnDesktop() const { return onDesktop; }
  void SetIcon(const Texture& picture);
  /// Heeds what `Screen` says about vertical sync and sleep.
  void Swap();

  /// On a dense display the two differ: events count in points, drawing in pixels.
  glm::ivec2 PointSize() const;
  glm::ivec2 PixelSize() const;
  /// The pixels that the game's screen takes: all of them, unless the window is too wide for a portrait game.
  PixelBox PictureBox() const;

private:
  struct Video {
    explicit Video(bool onDesktop);
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
  };

  void Open(const char* title, int width, int height, Uint32 flags);

  bool onDesktop;
  int swapInterval = -1;  ///< As last asked for.
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine
