#pragma once

namespace engine {

class NativeWindow;

/// Gives `Screen` the size of the window's picture.
void FitScreenTo(const NativeWindow& window);

/// Empties SDL's queue into the engine, treating the desktop as a phone: the mouse is a finger, and losing
/// the focus is a pause. True when the window's picture was lost or resized.
bool DeliverEvents(const NativeWindow& window);

}  // namespace engine
