#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a text in its rectangle. See TextLayout for the tags. `color` multiplies face and outline alike.
class Label : public Graphic {
public:
  const std::string& Text() const { return text; }
  void SetText(std::string value);

  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  /// Recolours the letters and leaves their outline.
  void SetTextColor(Color value) { SetStyle(style.Colored(value)); }

  /// Makes the rectangle as wide as the text from now on, for a label in a row.
  void FitWidthToText();

  /// The identifier of the link under a screen point.
  std::optional<std::string> LinkAt(Vec2 screen);

  void Draw(const Pen& pen) override;
  Rect Extent() const override;

private:
  TextLayout& LaidOut();
  void Invalidate();

  std::string text;
  TextStyle style;
  bool fitsWidth = false;
  std::optional<TextLayout> layout;  ///< Made when first needed, for the box `layoutBox`.
  Vec2 layoutBox{0};
};

}  // namespace engine
