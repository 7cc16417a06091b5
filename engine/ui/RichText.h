#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// Named styles for <style=Name>: opening and closing markup. Filled at start-up, before texts parse (parsing
// reads it from any thread; setting it is not synchronised).
class TextStyleSheet {
 public:
  struct Style {
    std::string opening;
    std::string closing;
  };
  static void Set(const std::string& name, Style style);
  static const Style* Find(std::string_view name);
  static void Clear();
  // Adds the styles of a JSON file, an object of {"opening": markup, "closing": markup} by style name;
  // false, with a warning and nothing added, when the file is missing or is no such object.
  static bool LoadFile(const std::string& path);
};

// One visible element of parsed rich text: a character, an inline sprite or a line break.
struct TextElement {
  enum class Kind { Char, Sprite, LineBreak };
  Kind kind = Kind::Char;
  char32_t codepoint = 0;
  std::string spriteName;
  // Sprite: multiplied by the text colour (tint=1) or its own colour.
  bool spriteTint = false;
  std::optional<Color> spriteColor;
  Color color = Color::white();
  float size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::optional<Color> strikeColor;
  // Em units of the current size, up positive.
  float voffset = 0;
  // Index into ParsedText::links, −1 outside links.
  int link = -1;
};

struct ParsedText {
  std::vector<TextElement> elements;
  std::vector<std::string> links;
  // Number of chars and sprites (what maxVisibleCharacters counts).
  int visibleCount() const;
};

// The rich-text subset: color (#RRGGBB, #RRGGBBAA, names), b, i, u, s (with color), size (N, N%), voffset
// (em), link, br, sprite (name, tint, color), style. Tag names ignore case; an unknown or malformed tag
// stays as literal text.
class RichText {
 public:
  static ParsedText Parse(std::string_view text, Color baseColor, float baseSize, bool richText = true);
  // The same parse into `out`, whose buffers are kept: a text parsed again reuses their room.
  static void ParseInto(ParsedText& out, std::string_view text, Color baseColor, float baseSize,
                        bool richText = true);
  static std::optional<Color> ParseColor(std::string_view value);
  // The text without its tags (sprites and breaks dropped).
  static std::string Strip(std::string_view text);
};

// Deterministic font metrics: every glyph advances half the font size, ascent 0.8, descent 0.2.
struct FontMetrics {
  static float Advance(char32_t c, float size) {
    static_cast<void>(c);
    return size * 0.5f;
  }
  static float Ascent(float size) { return size * 0.8f; }
  static float Descent(float size) { return size * 0.2f; }
  static float LineHeight(float size) { return size; }
};

}  // namespace engine::ui
