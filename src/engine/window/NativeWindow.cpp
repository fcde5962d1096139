#include "engine/window/NativeWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include "engine/core/Screen.h"
#include "engine/core/System.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};
/// Room for the title bar, in a window that has to shrink to fit the display.
constexpr int kFrameAllowance = 48;

[[noreturn]] void ThrowNoGl() {
  throw WindowError(fmt::format(
      "OpenGL ES 3.0 is not available ({}): install the packages libgles2, libegl1 and libgl1-mesa-dri.",
      SDL_GetError()));
}

int IgnoreXError(void*, void*) {
  return 0;
}

/// With no usable driver the loaders print their complaints, and Xlib then ends the process before the player
/// has been told what to do.
void MakeDriverFailuresQuiet(bool onDesktop) {
  setenv("LIBGL_DEBUG", "quiet", 0);
  setenv("EGL_LOG_LEVEL", "fatal", 0);
  void* const xlib = onDesktop ? dlopen("libX11.so.6", RTLD_LAZY) : nullptr;
  if (void* const setHandler = xlib ? dlsym(xlib, "XSetErrorHandler") : nullptr) {
    using Handler = decltype(&IgnoreXError);
    reinterpret_cast<Handler (*)(Handler)>(setHandler)(IgnoreXError);
  }
}

/// Mesa's driver never frees its tables, so it would leak them each time that it was unloaded with a window.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
    static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& name : libraries) {
    for (const char* mark : {"_dri.so", "_mesa.so", "/libgallium"}) {
      if (name.find(mark) != std::string::npos) {
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
      }
    }
  }
}

}  // namespace

NativeWindow::Video::Video(bool onDesktop) {
  MakeDriverFailuresQuiet(onDesktop);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!onDesktop) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    // Merely looking for a Wayland display that is not there prints complaints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  // On the desktop SDL turns SIGINT and SIGTERM into a request to quit. Off screen nobody would read it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onDesktop ? "0" : "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!onDesktop) {
    if (!started) {
      ThrowNoGl();
    }
    return;
  }
  // With no display SDL falls back on a driver that shows nothing.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  if (!started || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("There is no display: start the game from a desktop, or set DISPLAY.");
  }
}

NativeWindow::NativeWindow() : onDesktop(false), video(onDesktop) {
  Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

NativeWindow::NativeWindow(const std::string& title, int width, int height)
    : onDesktop(true), video(onDesktop) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) == 0 && height > display.h && display.h > kSmallestWindow.y) {
    width = std::max(1, width * (display.h - kFrameAllowance) / height);
    height = display.h - kFrameAllowance;
  }
  Open(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window.get(), std::min(width, kSmallestWindow.x),
                           std::min(height, kSmallestWindow.y));
  SDL_StopTextInput();
}

void NativeWindow::ShowMessage(const std::string& title, const std::string& text) {
  try {
    const Video video(true);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  } catch (const WindowError&) {
    // There is no display to show it on.
  }
}

void NativeWindow::Open(const char* title, int width, int height, Uint32 flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Whatever needs depth is drawn on a surface of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL));
  if (window) {
    context.reset(SDL_GL_CreateContext(window.get()));
  }
  if (!context) {
    ThrowNoGl();
  }
  KeepDriverLoaded();
}

void NativeWindow::SetIcon(const Texture& picture) {
  // Left premultiplied, which only darkens the soft edge a little. SDL copies the pixels.
  std::vector<Pixel> pixels(picture.Pixels().begin(), picture.Pixels().end());
  if (SDL_Surface* icon =
          SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.Width(), picture.Height(), 32,
                                             4 * picture.Width(), SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
  }
}

void NativeWindow::Swap() {
  const Screen& screen = Use<Screen>();
  if (std::exchange(swapInterval, screen.vSyncCount) != screen.vSyncCount) {
    SDL_GL_SetSwapInterval(swapInterval);
  }
  // SDL ignores a request that changes nothing.
  (screen.neverSleeps ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  SDL_GL_SwapWindow(window.get());
}

glm::ivec2 NativeWindow::PointSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 NativeWindow::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

PixelBox NativeWindow::PictureBox() const {
  const glm::ivec2 size = PixelSize();
  const int width = std::min(size.x, (size.y * 3 + 3) / 4);
  return {(size.x - width) / 2, 0, width, size.y};
}

}  // namespace engine
