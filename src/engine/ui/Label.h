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

  /// The identifier of the link under a screen point.
  std::optional<std::string> LinkAt(Vec2 screen);

  void Draw(const Pen& pen) override;
  Rect Extent() const override;

private:
  TextLayout& LaidOut();

  std::string text;
  TextStyle style;
  std::optional<TextLayout> layout;  ///< Made when first needed, for the box `layoutBox`.
  Vec2 layoutBox{0};
};

}  // namespace engine
