/*
 * Drains SDL's queue and turns each event into calls on Touch, Keys, Lifecycle or Screen.
 * Positions pass through ScreenPoint, which turns fractions of the window into pixels of the
 * game's picture with y counted upwards. Mouse positions arrive in points and are made into
 * fractions first, while finger positions already are fractions. A size change refits Screen as it
 * is delivered, so later events in the same queue are handled with the new size.
 */
#include "engine/window/WindowEvents.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Screen.h"
#include "engine/core/System.h"
#include "engine/input/Keys.h"
#include "engine/input/Touch.h"
#include "engine/window/NativeWindow.h"

namespace engine {
namespace {

// Touch screen fingers are numbered from 1, so the mouse shares its id with none of them.
constexpr int kMouseFinger = 0;

/// From fractions of the window, counted from its top left.
Vec2 ScreenPoint(const NativeWindow& window, Vec2 fraction) {
  // In a window of 1000 by 800 pixels the picture is 600 wide and starts at x 200, so the fraction
  // (0.5, 0.25) becomes (500, 600) and then (300, 600). A point left of the picture gets a
  // negative x.
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(window.PixelSize()) - Vec2(window.PictureBox().x, 0);
}

Vec2 MousePoint(const NativeWindow& window, int x, int y) {
  // The half aims at the middle of the point under the mouse. Dividing by the size in points, not
  // pixels, keeps the fraction right on a dense display.
  return ScreenPoint(window, (Vec2(x, y) + 0.5f) / Vec2(window.PointSize()));
}

void DeliverFinger(const NativeWindow& window, const SDL_TouchFingerEvent& event) {
  // SDL's finger ids have 64 bits. Keeping the low 24 makes the id fit an int and never turn
  // negative.
  const int id = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xffffff);
  const Vec2 point = ScreenPoint(window, {event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    Use<Touch>().Press(id, point);
  } else if (event.type == SDL_FINGERMOTION) {
    Use<Touch>().Move(id, point);
  } else {
    Use<Touch>().Release(id);
  }
}

void DeliverWindowChange(const NativeWindow& window, const SDL_WindowEvent& event) {
  Lifecycle& lifecycle = Use<Lifecycle>();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      lifecycle.SetInBackground(false);
      lifecycle.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      lifecycle.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // Focus goes before the background begins, and on FOCUS_GAINED it returns after the
      // background ends, so focus is not set while in the background.
      lifecycle.SetFocus(false);
      lifecycle.SetInBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      lifecycle.SetInBackground(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FitScreenTo(window);
      break;
  }
}

void Deliver(const NativeWindow& window, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Use<Touch>().Press(kMouseFinger, MousePoint(window, event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      // Movement with the left button up is mere hovering, which a finger cannot do.
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
        Use<Touch>().Move(kMouseFinger, MousePoint(window, event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Use<Touch>().Release(kMouseFinger);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (TouchSurface* surface = Use<Touch>().surface) {
        const SDL_MouseWheelEvent& wheel = event.wheel;
        // Folds both axes into one number: 1 upwards and 0.25 to the right give 0.75, so scrolling
        // right counts like scrolling down.
        surface->Wheel(MousePoint(window, wheel.mouseX, wheel.mouseY), wheel.preciseY - wheel.preciseX);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      DeliverFinger(window, event.tfinger);
      break;
    case SDL_KEYDOWN:
      // Drops the system's automatic repeats, so holding a key down counts as one press.
      if (event.key.repeat == 0) {
        Keys::Press(SDL_GetKeyName(event.key.keysym.sym));
      }
      break;
    case SDL_KEYUP:
      Keys::Release(SDL_GetKeyName(event.key.keysym.sym));
      break;
    case SDL_WINDOWEVENT:
      DeliverWindowChange(window, event.window);
      break;
    case SDL_QUIT:
      Use<Lifecycle>().Quit();
      break;
  }
}

}  // namespace

void FitScreenTo(const NativeWindow& window) {
  // The off-screen window is a hidden one of 16 by 16, whose size says nothing about the screen,
  // so Screen keeps its own.
  if (window.IsOnDesktop()) {
    Use<Screen>().width = window.PictureBox().width;
    Use<Screen>().height = window.PictureBox().height;
  }
}

bool DeliverEvents(const NativeWindow& window) {
  bool needsDrawing = false;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    Deliver(window, event);
    needsDrawing |= event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                      event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
  }
  return needsDrawing;
}

}  // namespace engine
