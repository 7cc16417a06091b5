#include <gtest/gtest.h>

#include <string>

#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Canvas.h"
#include "tests/support/AllocationCounter.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"

namespace text_overflow_tests {

using engine::Vector2;
using namespace engine::ui;

// Test metrics: a glyph advances size / 2 and a line is `size` high, so at size 20 a 100 × 40 box holds
// ten characters a line and two lines.
class TextOverflowTest : public UiFixture {
 protected:
  Text& Label(const std::string& s, TextOverflow mode, bool wrap, Vector2 size = {100, 40}) {
    auto& t = Node("label", {0, 0}, size).gameObject().AddComponent<Text>();
    t.SetFontSize(20);
    t.enableWordWrapping = wrap;
    t.overflowMode = mode;
    t.SetText(s);
    return t;
  }
  static std::string Shown(const Text& t) {
    std::string out;
    for (const TextGlyph& g : t.glyphs())
      if (g.element.kind == TextElement::Kind::Char) engine::text::AppendUtf8(out, g.element.codepoint);
    return out;
  }
};

struct OverflowCase {
  const char* name;
  const char* text;
  TextOverflow mode;
  bool wrap;
  const char* shown;
};

TEST_F(TextOverflowTest, EllipsisAndTruncateKeepWhatFitsTheBox) {
  const OverflowCase cases[] = {
      {"fits, untouched", "short", TextOverflow::Ellipsis, true, "short"},
      {"overflow keeps all", "aaaa bbbb cccc dddd", TextOverflow::Overflow, true, "aaaa bbbb cccc dddd"},
      {"third line dropped", "aaaa bbbb cccc dddd eeee", TextOverflow::Truncate, true,
       "aaaa bbbb cccc dddd "},
      {"last kept line marked", "aaaa bbbb cccc dddd eeee", TextOverflow::Ellipsis, true,
       "aaaa bbbb cccc dddd\u2026"},
      // The mark takes the room of the last glyph when the line is full.
      {"full last line", "aaaaaaaaa bbbbbbbbbb cc", TextOverflow::Ellipsis, true,
       "aaaaaaaaa bbbbbbbbb\u2026"},
      {"unwrapped cut at edge", "abcdefghijklmn", TextOverflow::Truncate, false, "abcdefghij"},
      {"unwrapped with mark", "abcdefghijklmn", TextOverflow::Ellipsis, false, "abcdefghi\u2026"},
      {"each broken line cut", "abcdefghijkl<br>xyz", TextOverflow::Ellipsis, false, "abcdefghi\u2026xyz"},
  };
  for (const auto& c : cases) {
    auto& t = Label(c.text, c.mode, c.wrap);
    EXPECT_EQ(Shown(t), c.shown) << c.name;
    for (const TextGlyph& g : t.glyphs()) {
      if (c.mode == TextOverflow::Overflow) break;
      const auto r = t.rectTransform().rect();
      EXPECT_LE(g.box.xMax(), r.xMax() + 0.01f) << c.name;
      EXPECT_GE(g.box.yMin(), r.yMin() - 0.01f) << c.name;
    }
    t.gameObject().SetActive(false);
  }
}

TEST_F(TextOverflowTest, MarkTakesTheLookOfTheTextItEnds) {
  auto& t = Label("<color=#FF0000>aaaa bbbb</color> <size=10>cccc dddd</size>", TextOverflow::Ellipsis, true,
                  {100, 20});
  const auto& glyphs = t.glyphs();
  ASSERT_FALSE(glyphs.empty());
  const TextGlyph& mark = glyphs.back();
  EXPECT_EQ(mark.element.codepoint, U'\u2026');
  EXPECT_EQ(mark.element.color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(mark.element.size, 20);
  EXPECT_FLOAT_EQ(mark.baseline, glyphs.front().baseline);
  EXPECT_EQ(mark.line, 0);
}

TEST_F(TextOverflowTest, BoxTooLowForOneLineStillShowsTheFirstAndFollowsResizes) {
  auto& t = Label("aaaa bbbb cccc", TextOverflow::Truncate, true, {100, 5});
  EXPECT_EQ(Shown(t), "aaaa bbbb ");
  t.rectTransform().SetSizeDelta({100, 60});
  EXPECT_EQ(Shown(t), "aaaa bbbb cccc");
  // Middle alignment centres what is kept, not the full text.
  t.alignment = TextAlignment::Left;
  t.rectTransform().SetSizeDelta({100, 40});
  t.SetText("aaaa bbbb cccc dddd eeee");
  const auto r = t.rectTransform().rect();
  EXPECT_NEAR(t.glyphs().front().box.yMax(), r.yMax(), 0.01f);
}

TEST_F(TextOverflowTest, AWrappedLineIsAlignedByWhatItShowsNotByTheBlankItEndsWith) {
  // "aaaa bbbb " fills the first line of ten; its blank must not push "aaaa bbbb" off centre or off the edge.
  const struct {
    TextAlignment alignment;
    float firstX, secondX;
  } cases[] = {
      {TextAlignment::TopLeft, 0, 0}, {TextAlignment::Top, 5, 40}, {TextAlignment::TopRight, 10, 80}};
  for (const auto& c : cases) {
    Text& t = Label("aaaa bbbb cc", TextOverflow::Overflow, true);
    t.alignment = c.alignment;
    const float left = t.rectTransform().rect().xMin();
    float first = -1, second = -1;
    for (const TextGlyph& g : t.glyphs()) {
      if (g.line == 0 && first < 0) first = g.box.x - left;
      if (g.line == 1 && second < 0) second = g.box.x - left;
    }
    EXPECT_NEAR(first, c.firstX, 1e-3) << static_cast<int>(c.alignment);
    EXPECT_NEAR(second, c.secondX, 1e-3) << static_cast<int>(c.alignment);
  }
}

// A label whose text changes every second (a countdown) is parsed, wrapped and rebuilt by the canvas
// update into buffers kept from the last time, so once they have grown a change allocates nothing.
TEST_F(TextOverflowTest, ATextChangedAgainIsLaidOutWithoutAllocating) {
  Text& t = Label("aaaa bbbb cccc", TextOverflow::Overflow, true);
  const auto change = [&](const char* s) {
    t.SetText(s);
    CanvasUpdateRegistry::ForceUpdateCanvases();
  };
  change("dddd eeee ffff");
  change("gggg hhhh iiii");
  ASSERT_EQ(Shown(t), "gggg hhhh iiii");
  ASSERT_EQ(t.glyphs().back().line, 1) << "the text wraps";
  testing_support::AllocationScope allocations;
  change("jjjj kkkk llll");
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(Shown(t), "jjjj kkkk llll");
}

}  // namespace text_overflow_tests
