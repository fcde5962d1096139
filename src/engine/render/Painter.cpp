/*
 * Registers a painter with the stage when it is activated.
 */
#include "engine/render/Painter.h"

#include "engine/render/Stage.h"

namespace engine {

void Painter::OnActivate() {
  Use<Stage>().painters.Add(*this);
}

}  // namespace engine
