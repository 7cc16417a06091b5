/*
 * Turns a string with tags into a flat list of elements, each stamped with its style, so a reader
 * needs no tag state. Run splits the text at angle brackets and passes each tag through ParseTag
 * and Apply; a tag that either one refuses is shown as plain characters. Apply changes the
 * Parser's stacks and counters, and Literal copies their current state into the elements it emits.
 * Named styles sit in one shared table and are expanded through the same Parser, so they have to
 * be set before a text is parsed.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/text/Text.h"
#include "engine/text/Utf.h"

namespace engine::ui {

namespace {

// Built on first use, so it does not depend on the start-up order of globals. std::less<> lets
// Find look up a string_view without building a string.
std::map<std::string, TextStyleSheet::Style, std::less<>>& Styles() {
  static std::map<std::string, TextStyleSheet::Style, std::less<>> styles;
  return styles;
}

bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  // std::from_chars accepts no leading plus. The test at the end demands that the whole text was
  // read, so "12x" fails.
  if (s.front() == '+') s.remove_prefix(1);
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

struct Tag {
  std::string name;
  bool closing = false;
  std::optional<std::string> value;
  std::map<std::string, std::string> attrs;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A value: quoted, or up to a blank, a comma or the end.
bool ReadValue(std::string_view body, std::size_t& i, std::string& out) {
  if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
    // A quoted value may hold blanks and commas and may be empty. There are no escapes: the next
    // quote of the same kind ends it.
    const char q = body[i++];
    const std::size_t end = body.find(q, i);
    if (end == std::string_view::npos) return false;
    out = std::string(body.substr(i, end - i));
    i = end + 1;
    return true;
  }
  const std::size_t start = i;
  while (i < body.size() && !IsBlank(body[i]) && body[i] != ',') ++i;
  out = std::string(body.substr(start, i - start));
  return !out.empty();
}

// Reads the text between the brackets: an optional slash, a name, an optional =value, then
// key=value pairs parted by blanks or commas. For sprite name="coin" tint=1 the name is sprite,
// value stays unset and attrs holds name and tint. nullopt means that this is no tag.
std::optional<Tag> ParseTag(std::string_view body) {
  Tag tag;
  std::size_t i = 0;
  if (i < body.size() && body[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const std::size_t nameStart = i;
  while (i < body.size() && (std::isalpha(static_cast<unsigned char>(body[i])) || body[i] == '-')) ++i;
  if (i == nameStart) return std::nullopt;
  tag.name = text::ToLowerInvariant(body.substr(nameStart, i - nameStart));
  if (i < body.size() && body[i] == '=') {
    ++i;
    std::string v;
    if (!ReadValue(body, i, v)) return std::nullopt;
    tag.value = v;
  }
  while (i < body.size()) {
    if (IsBlank(body[i]) || body[i] == ',') {
      ++i;
      continue;
    }
    const std::size_t keyStart = i;
    while (i < body.size() &&
           (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '-' || body[i] == '_'))
      ++i;
    // One bare word without an = makes the whole tag invalid.
    if (i == keyStart || i >= body.size() || body[i] != '=') return std::nullopt;
    std::string key = text::ToLowerInvariant(body.substr(keyStart, i - keyStart));
    ++i;
    std::string v;
    if (!ReadValue(body, i, v)) return std::nullopt;
    tag.attrs[key] = v;
  }
  return tag;
}

// Holds the open tags while one text is parsed. baseColor and baseSize have no initial value and
// must be set before Run, as ParseInto does. Tags left open at the end need no closing, as the
// state goes away with the Parser.
struct Parser {
  explicit Parser(ParsedText& into) : out(into) {}
  ParsedText& out;
  Color baseColor;
  float baseSize;
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<std::optional<Color>> strikes;
  std::vector<float> voffsets;
  std::vector<std::string> styles;
  int bold = 0, italic = 0, underline = 0;
  int link = -1;
  int depth = 0;

  TextElement Current() const {
    TextElement e;
    e.color = colors.empty() ? baseColor : colors.back();
    e.size = sizes.empty() ? baseSize : sizes.back();
    e.bold = bold > 0;
    e.italic = italic > 0;
    e.underline = underline > 0;
    e.strikethrough = !strikes.empty();
    if (!strikes.empty()) e.strikeColor = strikes.back();
    e.voffset = voffsets.empty() ? 0 : voffsets.back();
    e.link = link;
    return e;
  }

  // Returns true even for an empty stack, so a stray closing tag vanishes instead of showing up as
  // text.
  template <typename T>
  static bool Pop(std::vector<T>& v) {
    if (!v.empty()) v.pop_back();
    return true;
  }

  // Returning false has the tag shown as text, so each branch checks its input before it changes
  // any state.
  bool Apply(const Tag& t) {
    const std::string& n = t.name;
    if (n == "color") {
      if (t.closing) return Pop(colors);
      if (!t.value) return false;
      auto c = RichText::ParseColor(*t.value);
      if (!c) return false;
      colors.push_back(*c);
      return true;
    }
    if (n == "b" || n == "i" || n == "u") {
      if (t.value || !t.attrs.empty()) return false;
      // Counters instead of flags, so nested tags of one kind need as many closings. The max keeps
      // a stray closing from going below 0.
      int& counter = n == "b" ? bold : n == "i" ? italic : underline;
      counter = t.closing ? std::max(0, counter - 1) : counter + 1;
      return true;
    }
    if (n == "s") {
      if (t.closing) return Pop(strikes);
      std::optional<Color> c;
      if (auto it = t.attrs.find("color"); it != t.attrs.end()) {
        c = RichText::ParseColor(it->second);
        if (!c) return false;
      } else if (t.value) {
        c = RichText::ParseColor(*t.value);
        if (!c) return false;
      }
      strikes.push_back(c);
      return true;
    }
    if (n == "size") {
      if (t.closing) return Pop(sizes);
      if (!t.value) return false;
      std::string_view v = *t.value;
      const bool percent = !v.empty() && v.back() == '%';
      if (percent) v.remove_suffix(1);
      if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
      float f = 0;
      if (!ParseFloat(v, f)) return false;
      // Percentages refer to the base size, not to the enclosing tag: with a base of 20, 150%
      // gives 30 even inside another size tag.
      sizes.push_back(percent ? baseSize * f / 100.0f : f);
      return true;
    }
    if (n == "voffset") {
      if (t.closing) return Pop(voffsets);
      if (!t.value) return false;
      std::string_view v = *t.value;
      float scale = 1;
      if (v.size() > 2 && v.substr(v.size() - 2) == "em")
        v.remove_suffix(2);
      else if (v.size() > 2 && v.substr(v.size() - 2) == "px") {
        v.remove_suffix(2);
        // Offsets are stored relative to the text size. Pixels are divided by the size in force
        // here: 10px at size 20 becomes 0.5, and a size tag opened later does not change the
        // stored value.
        scale = 1.0f / (sizes.empty() ? baseSize : sizes.back());
      }
      float f = 0;
      if (!ParseFloat(v, f)) return false;
      voffsets.push_back(f * scale);
      return true;
    }
    if (n == "link") {
      if (t.closing) {
        // Links do not nest: a closing tag ends linking altogether, even when one link was opened
        // inside another.
        link = -1;
        return true;
      }
      std::string id = t.value ? *t.value : "";
      if (!t.value) {
        if (auto it = t.attrs.find("id"); it != t.attrs.end())
          id = it->second;
        else
          return false;
      }
      // Each opening appends an entry, even for an id already listed, so every link has its own
      // index.
      out.links.push_back(id);
      link = static_cast<int>(out.links.size()) - 1;
      return true;
    }
    if (n == "br") {
      if (t.closing) return false;
      TextElement e = Current();
      e.kind = TextElement::Kind::LineBreak;
      out.elements.push_back(e);
      return true;
    }
    if (n == "sprite") {
      if (t.closing) return false;
      auto it = t.attrs.find("name");
      if (it == t.attrs.end()) return false;
      TextElement e = Current();
      e.kind = TextElement::Kind::Sprite;
      e.spriteName = it->second;
      if (auto tint = t.attrs.find("tint"); tint != t.attrs.end()) e.spriteTint = tint->second == "1";
      if (auto c = t.attrs.find("color"); c != t.attrs.end()) {
        e.spriteColor = RichText::ParseColor(c->second);
        if (!e.spriteColor) return false;
      }
      out.elements.push_back(e);
      return true;
    }
    if (n == "style") {
      // Stops styles that contain themselves. The text itself runs at depth 1 and each style one
      // deeper, so a style tag met at depth 9 is refused and shown as text.
      if (depth > 8) return false;
      if (t.closing) {
        if (styles.empty()) return true;
        // Copied and popped before the closing markup runs, since that markup may itself open or
        // close styles.
        const std::string name = styles.back();
        styles.pop_back();
        if (const auto* st = TextStyleSheet::Find(name)) Run(st->closing);
        return true;
      }
      if (!t.value) return false;
      // Pushed even when the style is unknown, so that its closing tag pairs with this entry and
      // not with an outer style.
      styles.push_back(*t.value);
      // An unknown style is dropped, its tag with it.
      if (const auto* st = TextStyleSheet::Find(*t.value)) Run(st->opening);
      return true;
    }
    return false;
  }

  void Literal(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size()) {
      const char32_t cp = engine::text::DecodeUtf8(s, pos);
      TextElement e = Current();
      if (cp == U'\n') {
        e.kind = TextElement::Kind::LineBreak;
      } else if (cp == U'\r') {
        // Dropped, so a carriage return followed by a newline gives one line break. pos has
        // already moved past it.
        continue;
      } else {
        e.codepoint = cp;
      }
      out.elements.push_back(e);
    }
  }

  // Apply calls this again for style markup, and both levels share the stacks: what an opening
  // text turns on stays on after its Run returns.
  void Run(std::string_view text, bool rich = true) {
    ++depth;
    std::size_t i = 0;
    while (i < text.size()) {
      if (rich && text[i] == '<') {
        const std::size_t close = text.find('>', i + 1);
        const std::size_t nextOpen = text.find('<', i + 1);
        // The > counts only if no other < comes before it. In "a < <b>" the first bracket is
        // therefore plain text and the b tag is still found.
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
          std::string_view body = text.substr(i + 1, close - i - 1);
          while (!body.empty() && IsBlank(body.back())) body.remove_suffix(1);
          if (auto tag = ParseTag(body); tag && Apply(*tag)) {
            i = close + 1;
            continue;
          }
        }
        // Emits just the bracket; what follows is scanned again, so tags further on still work.
        Literal(text.substr(i, 1));
        ++i;
        continue;
      }
      const std::size_t next = rich ? text.find('<', i) : std::string_view::npos;
      const std::size_t end = next == std::string_view::npos ? text.size() : next;
      Literal(text.substr(i, end - i));
      i = end;
    }
    --depth;
  }
};

}  // namespace

void TextStyleSheet::Set(const std::string& name, Style style) {
  Styles()[name] = std::move(style);
}
// The pointer leads into the shared table: a later Set of the same name changes what it shows, and
// Clear leaves it dangling.
const TextStyleSheet::Style* TextStyleSheet::Find(std::string_view name) {
  auto it = Styles().find(name);
  return it == Styles().end() ? nullptr : &it->second;
}
void TextStyleSheet::Clear() {
  Styles().clear();
}
bool TextStyleSheet::LoadFile(const std::string& path) {
  std::string error;
  std::optional<json::Json> root;
  if (fs::FileExists(path)) root = json::TryParse(fs::ReadAllText(path), &error);
  else error = "no such file";
  if (root && !root->is_object()) error = "not an object of styles";
  // Styles are collected here and stored only once the whole file has passed, so a bad entry
  // leaves the table as it was.
  std::vector<std::pair<std::string, Style>> read;
  if (error.empty()) {
    for (const auto& [name, entry] : root->items()) {
      // find is called on objects only. end() stands for a missing text, which is allowed and
      // leaves that half of the style empty.
      const auto opening = entry.is_object() ? entry.find("opening") : entry.end();
      const auto closing = entry.is_object() ? entry.find("closing") : entry.end();
      const bool text = (opening == entry.end() || opening->is_string()) && (closing == entry.end() || closing->is_string());
      if (!entry.is_object() || !text) {
        error = fmt::format("style \"{0}\" is not an object of markup texts", name);
        break;
      }
      Style style;
      if (opening != entry.end()) style.opening = opening->get<std::string>();
      if (closing != entry.end()) style.closing = closing->get<std::string>();
      read.emplace_back(name, std::move(style));
    }
  }
  if (!error.empty()) {
    Log::Warning(fmt::format("[TextStyleSheet] {0} not loaded: {1}", path, error));
    return false;
  }
  // Adds to the table: styles of the same name are replaced, the others stay.
  for (auto& [name, style] : read) Set(name, std::move(style));
  return true;
}

int ParsedText::visibleCount() const {
  // Spaces and sprites count, line breaks do not.
  int n = 0;
  for (auto& e : elements)
    if (e.kind != TextElement::Kind::LineBreak) ++n;
  return n;
}

std::optional<Color> RichText::ParseColor(std::string_view v) {
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8 && v.size() != 3 && v.size() != 4) return std::nullopt;
    std::string hex(v);
    if (hex.size() <= 4) {
      std::string wide;
      // Doubles each digit: f80 becomes ff8800, and f808 with its alpha becomes ff880088.
      for (char c : hex) wide += std::string(2, c);
      hex = wide;
    }
    unsigned value = 0;
    const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (r.ec != std::errc() || r.ptr != hex.data() + hex.size()) return std::nullopt;
    // Six digits carry no alpha, so ff8800 becomes ff8800ff, fully opaque. The channels are then
    // cut out byte by byte from the top.
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    return Color(((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
                 ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f);
  }
  static const std::map<std::string, Color, std::less<>> named{{"black", {0, 0, 0, 1}},
                                                               {"blue", {0, 0, 1, 1}},
                                                               {"green", {0, 1, 0, 1}},
                                                               {"orange", {1, 0.5f, 0, 1}},
                                                               {"purple", {0.627f, 0.125f, 0.941f, 1}},
                                                               {"red", {1, 0, 0, 1}},
                                                               {"white", {1, 1, 1, 1}},
                                                               {"yellow", {1, 1, 0, 1}},
                                                               {"cyan", {0, 1, 1, 1}},
                                                               {"magenta", {1, 0, 1, 1}},
                                                               {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                               {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  auto it = named.find(text::ToLowerInvariant(v));
  if (it == named.end()) return std::nullopt;
  return it->second;
}

ParsedText RichText::Parse(std::string_view text, Color baseColor, float baseSize, bool richText) {
  ParsedText out;
  ParseInto(out, text, baseColor, baseSize, richText);
  return out;
}

void RichText::ParseInto(ParsedText& out, std::string_view text, Color baseColor, float baseSize,
                         bool richText) {
  // Clearing in place lets a caller reuse one result for many texts. The links have to go as well,
  // since the elements' link indices count from 0.
  out.elements.clear();
  out.links.clear();
  Parser p(out);
  p.baseColor = baseColor;
  p.baseSize = baseSize;
  p.Run(text, richText);
}

std::string RichText::Strip(std::string_view text) {
  // Colour and size do not reach the result, so any base values would do. Sprites leave nothing
  // behind, and br tags come out as newlines.
  const ParsedText parsed = Parse(text, Color::white(), 10);
  std::string out;
  for (auto& e : parsed.elements)
    if (e.kind == TextElement::Kind::Char)
      engine::text::AppendUtf8(out, e.codepoint);
    else if (e.kind == TextElement::Kind::LineBreak)
      out += '\n';
  return out;
}

}  // namespace engine::ui
