#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextOverflow { Overflow, Ellipsis, Truncate, Masking };
enum FontStyles : int {
  FontNormal = 0,
  FontBold = 1,
  FontItalic = 2,
  FontUnderline = 4,
  FontStrikethrough = 8,
  FontUpperCase = 16,
  FontLowerCase = 32
};

// A laid-out glyph or sprite in the text's local rect space (y up).
struct TextGlyph {
  TextElement element;
  Rect box;
  float baseline = 0;
  int line = 0;
};

// Rich text on a canvas. Measures with FontMetrics (deterministic in both backends); the window draws the
// runs with DejaVu.
class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  int fontStyle = FontNormal;
  TextAlignment alignment = TextAlignment::TopLeft;
  // left, top, right, bottom
  Vector4 margin{};
  bool enableWordWrapping = true;
  TextOverflow overflowMode = TextOverflow::Overflow;
  bool richText = true;
  // Em/100 added to each line.
  float lineSpacing = 0;
  int maxVisibleCharacters = 99999;

  float preferredWidth() const override;
  float preferredHeight() const override;
  // At the layout groups' priority, as an image's: a LayoutElement beside it overrides its sizes.
  int layoutPriority() const override { return 0; }
  // Size the text would take: unwrapped when width ≤ 0, else wrapped at width.
  Vector2 GetPreferredValues(const std::string& text, float width, float height) const;
  void ForceMeshUpdate();

  // The current layout (rebuilt on demand).
  const std::vector<TextGlyph>& glyphs() const;
  const ParsedText& parsed() const;
  // Characters shown after tags are removed.
  std::string GetParsedText() const;

  // Raised at the mesh rebuild that follows a change of content or style.
  static Event<Text&> TextChanged;

  // Styles and properties edited directly (fontStyle, margins...) call this.
  void SetAllDirty();
  bool NeedsTextChangedNotification() const { return changed_; }
  void NotifyTextChanged();

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Layout(const ParsedText& parsed, float width, bool wrap, std::vector<TextGlyph>& out,
              Vector2& size) const;
  void Refresh() const;
  // Ellipsis and truncate: drops the lines below the area and glyphs past its right edge; ellipsis ends
  // the last line kept with "…".
  void ClipToArea(std::vector<TextGlyph>& glyphs, Vector2& size, float width, float height,
                  bool ellipsis) const;

  std::string text_;
  float fontSize_ = 36;
  bool changed_ = false;
  mutable bool dirty_ = true;
  mutable ParsedText parsed_;
  mutable std::vector<TextGlyph> glyphs_;
  mutable Vector2 laidOutFor_{-1, -1};
};

// Which link of `text` lies under a screen point: its index into text.parsed().links, or −1.
int FindIntersectingLink(const Text& text, Vector2 screenPoint, const Camera* camera);

}  // namespace engine::ui
