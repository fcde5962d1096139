/*
 * Splits tagged UTF-8 into styled spans and decodes it to code points. ParseMarkup looks for angle
 * brackets and asks OpenTags about what stands between them: an accepted tag ends the current span
 * and begins one with the colour and link now in force, while a rejected one stays in the text.
 * StripTags joins the spans of the same parse, so it removes just the tags that a layout obeys.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// The value of a tag `name=value` or `name="value"`; `prefix` includes the equals sign.
std::optional<std::string_view> TagValue(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) {
    return std::nullopt;
  }
  tag.remove_prefix(prefix.size());
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

// Wants a hash and 6 or 8 hex digits. The parse must reach the end of the text, since from_chars
// stops quietly at the first character that is no digit.
std::optional<Color> ParseColor(std::string_view text) {
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    return std::nullopt;
  }
  if (text.size() == 7) {
    // Without alpha the colour is opaque: #FF8000 becomes 0xFF8000FF.
    rgba = rgba << 8 | 0xff;
  }
  const auto channel = [&](int shift) { return (rgba >> shift & 0xff) / 255.f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at a point of the text.
struct OpenTags {
  std::vector<Color> colors;
  std::optional<std::string_view> link;

  /// False when `tag`, the text between angle brackets, is not one of ours.
  bool Apply(std::string_view tag) {
    if (const auto color = ParseColor(TagValue(tag, "color=").value_or(""))) {
      colors.push_back(*color);
    } else if (tag == "/color") {
      if (!colors.empty()) {
        colors.pop_back();
      }
    } else if (const auto id = TagValue(tag, "link="); id || tag == "/link") {
      // Links do not nest: a new one replaces the open one, and a closing tag has no `id`, which
      // clears it.
      link = id;
    } else {
      return false;
    }
    return true;
  }

  TextSpan Span() const { return {{}, colors.empty() ? std::nullopt : std::optional(colors.back()), link}; }
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t ones = std::countl_one(lead);
    const size_t length = std::max<size_t>(ones, 1);
    // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the next byte makes it 3
    // << 6 | 0x29, which is U+00E9.
    char32_t character = lead & (0x7f >> ones);
    bool sound = ones != 1 && ones <= 4 && i + length <= text.size();
    for (size_t k = 1; sound && k < length; ++k) {
      sound = (text[i + k] & 0xc0) == 0x80;
      character = character << 6 | (text[i + k] & 0x3f);
    }
    characters.push_back(sound ? character : U'\ufffd');
    // After a malformed byte decoding resumes at the very next one, so a sound character behind it
    // is not lost.
    i += sound ? length : 1;
  }
  return characters;
}

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
  std::vector<TextSpan> spans(1);
  OpenTags tags;
  size_t start = 0;
  // After a rejected tag the search goes on just behind its bracket, so in "a < b <color=#FF0000>"
  // the real tag is still found.
  for (size_t open = markup.find('<'); open != markup.npos;
       open = markup.find('<', std::max(open + 1, start))) {
    const size_t close = markup.find('>', open);
    if (close != markup.npos && tags.Apply(markup.substr(open + 1, close - open - 1))) {
      spans.back().text = markup.substr(start, open - start);
      spans.push_back(tags.Span());
      start = close + 1;
    }
  }
  spans.back().text = markup.substr(start);
  return spans;
}

std::string StripTags(std::string_view markup) {
  std::string text;
  for (const TextSpan& span : ParseMarkup(markup)) {
    text += span.text;
  }
  return text;
}

}  // namespace engine
