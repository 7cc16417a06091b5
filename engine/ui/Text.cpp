/*
 * Turns a rich-text string into positioned glyph boxes in its object's local rect space. Setters
 * mostly mark state; the work happens in Refresh, which the const accessors run first: it parses
 * when dirty, lays lines out downwards from y = 0, clips if the overflow mode asks, then shifts
 * the boxes by the alignment. The preferred-size queries run the same Layout into local buffers.
 * Layout and the alignment step share one scratch set per thread, so one must finish before
 * another text's layout starts on that thread.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

Event<Text&> Text::TextChanged;

namespace {

// The basic Latin and Cyrillic ranges lie 32 apart, but 0x451 and 0x401 do not, so that pair has
// its own case. Upper case wins when both flags are set, and other characters pass unchanged.
char32_t CaseOf(char32_t c, int style) {
  if (style & FontUpperCase) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c == 0x451) return 0x401;
  } else if (style & FontLowerCase) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c == 0x401) return 0x451;
  }
  return c;
}

// A sprite is as tall as the ascent and as wide as its art's aspect makes it: at size 40, art of
// 64 by 32 gives 32 * 2 = 64. Without art or height it counts as square.
float AdvanceOf(const TextElement& e) {
  if (e.kind == TextElement::Kind::Sprite) {
    float aspect = 1;
    if (Sprites::HasArt(e.spriteName))
      if (auto s = Sprites::Get(e.spriteName); s && s->rect().height > 0)
        aspect = s->rect().width / s->rect().height;
    return FontMetrics::Ascent(e.size) * aspect;
  }
  if (e.kind == TextElement::Kind::LineBreak) return 0;
  return FontMetrics::Advance(e.codepoint, e.size);
}

// Working buffers of a layout. Layouts never nest, so one set per thread serves every text and keeps its
// room from one layout to the next.
struct LayoutScratch {
  std::vector<std::size_t> items;
  std::vector<std::size_t> starts;
  // Indexed by element of the parsed text, not by position in `items`.
  std::vector<float> xs;
  std::vector<float> lineWidth;
};

LayoutScratch& Scratch() {
  thread_local LayoutScratch scratch;
  return scratch;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetAllDirty();
}

void Text::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  SetAllDirty();
}

void Text::SetAllDirty() {
  dirty_ = true;
  // Separate from dirty_: Refresh clears only dirty_, so reading glyphs() early does not swallow
  // the pending TextChanged.
  changed_ = true;
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::OnEnable() {
  Graphic::OnEnable();
  dirty_ = true;
}

void Text::OnRectTransformDimensionsChange() {
  Graphic::OnRectTransformDimensionsChange();
  // Forces a new layout without a new parse, since parsing does not depend on the rect.
  laidOutFor_ = {-1, -1};
}

void Text::ForceMeshUpdate() {
  // Does nothing while the text is clean and the rect size unchanged, so a field edited directly
  // needs SetAllDirty first.
  Refresh();
}

void Text::NotifyTextChanged() {
  // Cleared before raising, so a handler that changes the text again leaves the flag set for
  // another notification.
  changed_ = false;
  TextChanged.Raise(*this);
}

const ParsedText& Text::parsed() const {
  Refresh();
  return parsed_;
}

const std::vector<TextGlyph>& Text::glyphs() const {
  Refresh();
  return glyphs_;
}

// Case styles are already applied here. Breaks and sprites leave no gap, so A, a break and B give
// "AB"; clipping has no effect on the result.
std::string Text::GetParsedText() const {
  std::string out;
  for (auto& e : parsed().elements)
    if (e.kind == TextElement::Kind::Char) engine::text::AppendUtf8(out, e.codepoint);
  return out;
}

void Text::Refresh() const {
  const Rect r = gameObject().rectTransform() ? gameObject().rectTransform()->rect() : Rect();
  if (!dirty_ && laidOutFor_ == r.size()) return;
  if (dirty_) {
    RichText::ParseInto(parsed_, text_, color(), fontSize_, richText);
    for (auto& e : parsed_.elements) {
      // The style flags are baked into the parsed elements and only add to what the tags set, so a
      // change of fontStyle shows only after a new parse.
      e.codepoint = CaseOf(e.codepoint, fontStyle);
      if (fontStyle & FontBold) e.bold = true;
      if (fontStyle & FontItalic) e.italic = true;
      if (fontStyle & FontUnderline) e.underline = true;
      if (fontStyle & FontStrikethrough) e.strikethrough = true;
    }
  }
  dirty_ = false;
  laidOutFor_ = r.size();
  Vector2 size;
  const_cast<Text*>(this)->Layout(parsed_, r.width - margin.x - margin.z, enableWordWrapping, glyphs_, size);
  // Placed inside the rect by the alignment.
  const int a = static_cast<int>(alignment);
  // Relies on the enumerators running in rows of three: Right is 5, so 5 % 3 = 2 gives ax = 1 and
  // 5 / 3 = 1 gives ay = 0.5.
  const float ax = (a % 3) * 0.5f, ay = (a / 3) * 0.5f;
  const float areaLeft = r.xMin() + margin.x, areaTop = r.yMax() - margin.y;
  const float areaW = r.width - margin.x - margin.z, areaH = r.height - margin.y - margin.w;
  if (overflowMode == TextOverflow::Ellipsis || overflowMode == TextOverflow::Truncate)
    ClipToArea(glyphs_, size, areaW, areaH, overflowMode == TextOverflow::Ellipsis);
  // Uses the size left after clipping, which is why clipping comes first. An area 100 high with 40
  // of centred text starts it 30 below the area's top.
  const float top = areaTop - (areaH - size.y) * ay;
  // Per-line horizontal offsets, by what a line shows: the blank a wrapped line ends with takes no room.
  std::vector<float>& lineWidth = Scratch().lineWidth;
  lineWidth.clear();
  for (auto& g : glyphs_) {
    if (g.line >= static_cast<int>(lineWidth.size())) lineWidth.resize(g.line + 1, 0);
    const bool blank = g.element.kind == TextElement::Kind::LineBreak ||
                       (g.element.kind == TextElement::Kind::Char &&
                        (g.element.codepoint == U' ' || g.element.codepoint == U'\t'));
    if (!blank) lineWidth[g.line] = std::max(lineWidth[g.line], g.box.xMax());
  }
  for (auto& g : glyphs_) {
    // Layout starts each line at x = 0, so the free room is areaW less the line's width: 200 - 120
    // shifts a right-aligned line by 80.
    const float dx = areaLeft + (areaW - lineWidth[g.line]) * ax;
    g.box.x += dx;
    g.box.y += top;
    g.baseline += top;
  }
}

// Works in two passes: the first splits the elements into lines and sets each x, the second sizes
// the lines and builds the boxes. `size` comes out positive although y runs downwards.
void Text::Layout(const ParsedText& parsed, float width, bool wrap, std::vector<TextGlyph>& out,
                  Vector2& size) const {
  out.clear();
  // Lines of element indices, kept flat: `items` holds every line's indices in order and `starts` where
  // each line begins in it. A break opportunity follows each blank. The buffers are shared by all texts,
  // so a text laid out again allocates nothing once they have grown.
  LayoutScratch& scratch = Scratch();
  std::vector<std::size_t>& items = scratch.items;
  std::vector<std::size_t>& starts = scratch.starts;
  std::vector<float>& xs = scratch.xs;
  items.clear();
  // One line exists from the start, so empty text still measures one line of the base font size.
  starts.assign(1, 0);
  xs.assign(parsed.elements.size(), 0);
  float x = 0;
  int lastBlank = -1;  // index within the current line
  for (std::size_t i = 0; i < parsed.elements.size(); ++i) {
    const TextElement& e = parsed.elements[i];
    if (e.kind == TextElement::Kind::LineBreak) {
      // The break belongs to the line it ends, so an otherwise empty line takes its height from
      // the break's size.
      items.push_back(i);
      starts.push_back(items.size());
      x = 0;
      lastBlank = -1;
      continue;
    }
    const float adv = AdvanceOf(e);
    const bool blank = e.kind == TextElement::Kind::Char && (e.codepoint == U' ' || e.codepoint == U'\t');
    // Blanks may hang past the edge instead of wrapping. The last condition keeps a glyph wider
    // than the box on its line rather than leaving an empty line before it; the 0.001 absorbs
    // float rounding.
    if (wrap && width > 0 && !blank && x + adv > width + 0.001f && items.size() > starts.back()) {
      // The word after the last blank moves down with the new line; without a blank the line just ends.
      const std::size_t carried = lastBlank >= 0 ? starts.back() + lastBlank + 1 : items.size();
      // Only the start index is added; the items stay put. With advance 5 and width 20, "ab cd"
      // overflows at d: lastBlank is 2, carried is 3, c returns to x = 0 and d follows at 5.
      starts.push_back(carried);
      x = 0;
      for (std::size_t c = carried; c < items.size(); ++c) {
        xs[items[c]] = x;
        x += AdvanceOf(parsed.elements[items[c]]);
      }
      lastBlank = -1;
    }
    xs[i] = x;
    x += adv;
    items.push_back(i);
    if (blank) lastBlank = static_cast<int>(items.size() - starts.back()) - 1;
  }
  const std::size_t lineCount = starts.size();
  const auto lineItems = [&](std::size_t li) {
    // `starts` has no closing entry, so the last line ends where `items` does.
    const std::size_t end = li + 1 < lineCount ? starts[li + 1] : items.size();
    return std::span<const std::size_t>(items.data() + starts[li], end - starts[li]);
  };
  float y = 0;
  float maxWidth = 0;
  const float spacing = lineSpacing / 100.0f * fontSize_;
  for (std::size_t li = 0; li < lineCount; ++li) {
    float lineSize = 0;
    float w = 0;
    for (std::size_t k : lineItems(li)) {
      lineSize = std::max(lineSize, parsed.elements[k].size);
      const TextElement& e = parsed.elements[k];
      const bool blank = e.kind == TextElement::Kind::Char && e.codepoint == U' ';
      if (!blank && e.kind != TextElement::Kind::LineBreak) w = std::max(w, xs[k] + AdvanceOf(e));
    }
    if (lineSize == 0) lineSize = fontSize_;
    // The largest element sets one baseline for the whole line, so mixed sizes stand level; at
    // size 40 it lies 32 below the line's top. A voffset moves its glyph without making the line
    // taller.
    const float baseline = y - FontMetrics::Ascent(lineSize);
    for (std::size_t k : lineItems(li)) {
      const TextElement& e = parsed.elements[k];
      TextGlyph g;
      g.element = e;
      g.line = static_cast<int>(li);
      g.baseline = baseline + e.voffset * e.size;
      if (e.kind == TextElement::Kind::Sprite)
        g.box = Rect(xs[k], g.baseline, AdvanceOf(e), FontMetrics::Ascent(e.size));
      else
        g.box = Rect(xs[k], g.baseline - FontMetrics::Descent(e.size), AdvanceOf(e),
                     FontMetrics::Ascent(e.size) + FontMetrics::Descent(e.size));
      out.push_back(g);
    }
    maxWidth = std::max(maxWidth, w);
    y -= FontMetrics::LineHeight(lineSize) + (li + 1 < lineCount ? spacing : 0);
  }
  size = {maxWidth, -y};
}

// Expects boxes as Layout leaves them, before alignment, with glyphs in ascending line order: the
// last glyph's line gives the line count.
void Text::ClipToArea(std::vector<TextGlyph>& glyphs, Vector2& size, float width, float height,
                      bool ellipsis) const {
  if (glyphs.empty()) return;
  std::vector<std::vector<TextGlyph>> lines(glyphs.back().line + 1);
  for (TextGlyph& g : glyphs) lines[g.line].push_back(std::move(g));
  // Lines run downwards from y = 0; a line stays when its full height fits, the first one always so that
  // a too-small box still shows something.
  const float spacing = lineSpacing / 100.0f * fontSize_;
  std::vector<float> tops;
  float y = 0, bottom = 0;
  std::size_t kept = 0;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float lineSize = 0;
    for (const TextGlyph& g : lines[l]) lineSize = std::max(lineSize, g.element.size);
    const float end = y - FontMetrics::LineHeight(lineSize > 0 ? lineSize : fontSize_);
    // With lines of 40, no spacing and a height of 100, the ends are -40, -80 and -120, so two
    // lines stay.
    if (l > 0 && -end > height + 0.001f) break;
    tops.push_back(y);
    bottom = end;
    kept = l + 1;
    y = end - spacing;
  }
  const bool cutBelow = kept < lines.size();
  lines.resize(kept);
  auto blank = [](const TextGlyph& g) {
    return g.element.kind == TextElement::Kind::LineBreak ||
           (g.element.kind == TextElement::Kind::Char &&
            (g.element.codepoint == U' ' || g.element.codepoint == U'\t'));
  };
  const float right = std::max(0.0f, width) + 0.001f;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    auto& line = lines[l];
    // Only an unwrapped line or a word longer than the box passes the right edge.
    auto over = std::find_if(line.begin(), line.end(),
                             [&](const TextGlyph& g) { return !blank(g) && g.box.xMax() > right; });
    // The last line kept also counts as cut when lines below it were dropped, even if it fits the
    // width itself.
    const bool cut = over != line.end() || (cutBelow && l + 1 == lines.size());
    line.erase(over, line.end());
    if (!ellipsis || !cut) continue;
    // The mark looks like the last glyph shown (not a trailing blank of another colour).
    while (!line.empty() && blank(line.back())) line.pop_back();
    // Copied before more glyphs are removed to make room, so the mark keeps this look even if its
    // source glyph goes.
    TextElement style = line.empty() ? TextElement{} : line.back().element;
    if (style.size <= 0) style.size = fontSize_;
    // At size 40 the mark needs 20: in a width of 100 a glyph ending at 80 stays and one ending at
    // 100 goes. If nothing fits, the mark stands alone at x = 0.
    const float advance = FontMetrics::Advance(U'\u2026', style.size);
    while (!line.empty() && (blank(line.back()) || line.back().box.xMax() + advance > right)) line.pop_back();
    TextGlyph mark;
    mark.element = style;
    mark.element.kind = TextElement::Kind::Char;
    mark.element.codepoint = U'\u2026';
    mark.element.spriteName.clear();
    // The mark belongs to no link, so FindIntersectingLink does not report it.
    mark.element.link = -1;
    mark.line = static_cast<int>(l);
    const float x = line.empty() ? 0 : line.back().box.xMax();
    // The last glyph's own voffset is taken out to recover the line's baseline, then the copied
    // style's voffset is applied.
    mark.baseline =
        (line.empty() ? tops[l] - FontMetrics::Ascent(style.size)
                      : line.back().baseline - line.back().element.voffset * line.back().element.size) +
        style.voffset * style.size;
    mark.box = Rect(x, mark.baseline - FontMetrics::Descent(style.size), advance,
                    FontMetrics::Ascent(style.size) + FontMetrics::Descent(style.size));
    line.push_back(mark);
  }
  glyphs.clear();
  float w = 0;
  for (auto& line : lines)
    for (TextGlyph& g : line) {
      if (!blank(g)) w = std::max(w, g.box.xMax());
      glyphs.push_back(std::move(g));
    }
  size = {w, -bottom};
}

float Text::preferredWidth() const {
  std::vector<TextGlyph> g;
  Vector2 size;
  // With wrapping off, only explicit breaks end a line, so this is the widest such line. The
  // parsed() argument completes any Refresh before Layout reuses the scratch.
  Layout(parsed(), 0, false, g, size);
  return size.x + margin.x + margin.z;
}

float Text::preferredHeight() const {
  std::vector<TextGlyph> g;
  Vector2 size;
  const Rect r = gameObject().rectTransform() ? rectTransform().rect() : Rect();
  // Measures the whole text at the rect's current width, without clipping, even when the overflow
  // mode would cut it.
  Layout(parsed(), r.width - margin.x - margin.z, enableWordWrapping, g, size);
  return size.y + margin.y + margin.w;
}

Vector2 Text::GetPreferredValues(const std::string& text, float width, float height) const {
  static_cast<void>(height);
  // The fontStyle flags are not applied, which leaves the result the same: an advance depends on
  // size, not on letter or weight.
  ParsedText p = RichText::Parse(text, color(), fontSize_, richText);
  std::vector<TextGlyph> g;
  Vector2 size;
  Layout(p, width - margin.x - margin.z, width > 0 && enableWordWrapping, g, size);
  return {size.x + margin.x + margin.z, size.y + margin.y + margin.w};
}

int FindIntersectingLink(const Text& text, Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(text.rectTransform(), screenPoint, camera,
                                                                local))
    return -1;
  // Boxes are in the same local space as the converted point. Glyphs that were clipped away cannot
  // be hit.
  for (const TextGlyph& g : text.glyphs())
    if (g.element.link >= 0 && g.box.Contains(local)) return g.element.link;
  return -1;
}

}  // namespace engine::ui
