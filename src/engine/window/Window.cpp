/*
 * Ties the native window, the GL device and the event queue together for the engine. A frame goes
 * from Draw, through Frame and the device, to Present, while input goes from SDL through
 * DeliverEvents. WaitEvents sleeps in one of two ways, and the constructor installs the waker that
 * matches it. The native window is made before the device and destroyed after it, so the GL
 * context outlasts the device.
 */
#include "engine/window/Window.h"

#include <cmath>
#include <condition_variable>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Screen.h"
#include "engine/render/Frame.h"
#include "engine/window/GlDevice.h"
#include "engine/window/NativeWindow.h"
#include "engine/window/WindowEvents.h"

namespace engine {
namespace {

// Off screen no event comes from outside, and SDL would look for one in every millisecond: the posting thread
// rouses the waiting one itself.
std::mutex wakeMutex;
std::condition_variable wakeSignal;
// Guarded by wakeMutex. It remembers a call that came before the wait began, which the signal
// alone would lose.
bool isRoused = false;

void RouseOffScreen() {
  {
    const std::scoped_lock lock(wakeMutex);
    isRoused = true;
  }
  wakeSignal.notify_all();
}

/// Of an event with no meaning, which ends SDL's wait. First asked for on the main thread.
Uint32 RousingEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

void RouseOnDesktop() {
  SDL_Event event{.type = RousingEvent()};
  SDL_PushEvent(&event);
}

/// Averages square blocks of pixels.
Texture Shrink(const Texture& source, int factor) {
  const int width = std::max(1, source.Width() / factor);
  const int height = std::max(1, source.Height() / factor);
  std::vector<Pixel> pixels;
  for (int i = 0; i < width * height; ++i) {
    // Starting from half the divisor rounds the mean to the nearest: for factor 2, the values 1,
    // 1, 2 and 2 give (2 + 6) / 4 = 2, where plain division would give 1.
    glm::ivec4 sum(factor * factor / 2);
    for (int j = 0; j < factor * factor; ++j) {
      // The index i picks the block and j the pixel within it. The clamp matters when a side of
      // the source is shorter than the factor: its last column or row is then counted again.
      const Pixel p = source.At(std::min(i % width * factor + j % factor, source.Width() - 1),
                                std::min(i / width * factor + j / factor, source.Height() - 1));
      sum += glm::ivec4(p.r, p.g, p.b, p.a);
    }
    const glm::u8vec4 mean(sum / (factor * factor));
    pixels.push_back({mean.r, mean.g, mean.b, mean.a});
  }
  return {width, height, std::move(pixels)};
}

}  // namespace

Window::Window() : native(std::make_unique<NativeWindow>()), device(std::make_unique<GlDevice>()) {
  MainThread::SetWaker(RouseOffScreen);
}

Window::Window(const std::string& title)
    : native(std::make_unique<NativeWindow>(title, Screen::Width(), Screen::Height())),
      device(std::make_unique<GlDevice>()) {
  FitScreenTo(*native);
  // Registers the event type here, on the main thread, before the waker can ask for it from
  // another one.
  RousingEvent();
  MainThread::SetWaker(RouseOnDesktop);
}

void Window::ShowMessage(const std::string& title, const std::string& text) {
  NativeWindow::ShowMessage(title, text);
}

Window::~Window() {
  // Comes before the members are destroyed, so that posted work no longer pushes events at an SDL
  // that is shutting down.
  MainThread::SetWaker({});
}

void Window::SetIcon(const Texture& picture) {
  native->SetIcon(picture);
}

void Window::PumpEvents() {
  DeliverEvents(*native);
}

bool Window::WaitEvents(float seconds) {
  // Rounds up, so that 0.0004 seconds becomes 1 millisecond and not a wait of zero, which would
  // keep a waiting loop spinning.
  const auto milliseconds = static_cast<int>(std::ceil(std::max(seconds, 0.f) * 1000));
  if (native->IsOnDesktop()) {
    // With a null event SDL leaves what it found in the queue, for DeliverEvents to take.
    SDL_WaitEventTimeout(nullptr, milliseconds);
  } else if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
    std::unique_lock lock(wakeMutex);
    wakeSignal.wait_for(lock, std::chrono::milliseconds(milliseconds), [] { return isRoused; });
    // Cleared under the lock, or the next wait would return at once.
    isRoused = false;
  }
  return DeliverEvents(*native);
}

void Window::Draw() {
  const bool direct = native->IsOnDesktop() && native->PixelSize() == glm::ivec2(Screen::Size());
  device->BeginFrame(Screen::Width(), Screen::Height(), direct);
  Frame(pass, [this](const Pass& ready) { device->Draw(ready); }).DrawScreen();
  device->EndFrame();
}

void Window::Present() {
  if (native->IsOnDesktop()) {
    device->CopyToWindow(native->PictureBox().x);
    native->Swap();
  } else {
    glFinish();
  }
}

Texture Window::Capture() {
  Engine::Draw();
  return device->ReadScreen();
}

Texture Window::Read(const RenderTexture& texture, int width, int height) {
  Frame(pass, [this](const Pass& ready) { device->Draw(ready); }).DrawPreview(texture, Vec2(width, height));
  return Shrink(device->ReadPreview(texture), Frame::kPreviewOversampling);
}

const FrameStats& Window::Stats() const {
  return device->Stats();
}

}  // namespace engine
