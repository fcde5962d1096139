#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/System.h"
#include "engine/render/Pass.h"
#include "engine/render/Texture.h"
#include "engine/window/FrameStats.h"

namespace engine {

class GlDevice;
class NativeWindow;

/// There is no display, or no OpenGL ES 3.0. Its text is one plain line for the player.
class WindowError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Where frames are drawn, and where touches come from. `Provide<Window>(title)` opens one on the desktop;
/// without that, `Use<Window>()` makes one off screen, which needs no display. Both throw WindowError.
/// The game runs the same with no window at all.
class Window final : public System {
public:
  Window();
  /// Opens at the screen's size, or smaller if the display is, and keeps `Screen` current from then on.
  explicit Window(const std::string& title);
  ~Window() override;

  /// Shows the text in a box on the desktop, with no window of the game's, and waits until the player closes
  /// it. Without a display it does nothing: a player who has none reads the terminal.
  static void ShowMessage(const std::string& title, const std::string& text);

  void SetIcon(const Texture& picture);

  /// Hands what has happened to `Touch`, `Keys`, `Lifecycle` and `Screen`. Call it between frames.
  void PumpEvents();
  /// The same, after sleeping until something happens, work is posted to the main thread from another one, or
  /// `seconds` are over. True when the picture needs to be drawn and presented again, because the window was
  /// uncovered or resized.
  bool WaitEvents(float seconds);

  /// The engine calls this in the frames that are drawn.
  void Draw() override;
  /// Shows what was drawn. Off screen it waits for the drawing to end.
  void Present();

  /// Draws things as they stand, without advancing them, and gives the picture.
  Texture Capture();
  /// The same into a PNG file. False when it cannot be written.
  [[nodiscard]] bool Screenshot(const std::filesystem::path& file) { return Capture().SavePng(file); }
  /// Draws a render texture as a viewer of that size, up to its own, would show it.
  Texture Read(const RenderTexture& texture, int width, int height);

  /// Of the frame last drawn.
  const FrameStats& Stats() const;

private:
  std::unique_ptr<NativeWindow> native;
  std::unique_ptr<GlDevice> device;
  Pass pass;
};

}  // namespace engine
