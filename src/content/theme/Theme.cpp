/*
 * Registers three font faces, one after another, with the Fonts service that engine::Use hands
 * back by reference.
 */
#include "content/theme/Theme.h"

#include "engine/core/System.h"
#include "engine/text/Fonts.h"

namespace content::theme {

void UseFonts() {
  auto& fonts = engine::Use<engine::Fonts>();
  fonts.Add({"League Spartan", "Black"});
  fonts.Add({"Loma", "Bold", 0.008f});
  fonts.Add({"WenQuanYi Micro Hei", "Regular", 0.02f});
}

}  // namespace content::theme
