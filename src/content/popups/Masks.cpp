/*
 * Puts two input-blocking templates into Resources by path: one tinted to dim, the other with
 * neither tint nor Mask.
 */
#include "content/popups/Masks.h"

#include "content/theme/Theme.h"
#include "engine/core/Resources.h"
#include "engine/ui/Builder.h"
#include "framework/popups/Mask.h"

namespace content {

void RegisterMasks() {
  Resources::Add("Popups/Mask", [](Builder root) { root.Blocking().Tint(theme::kDim).With<Mask>(); });
  Resources::Add("Popups/MaskClose", [](Builder root) { root.Blocking(); });
}

}  // namespace content
