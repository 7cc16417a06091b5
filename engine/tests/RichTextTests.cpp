/*
 * Checks rich text from the parser up to labels on a canvas. The first tests parse a string with a
 * base colour and size and look at the resulting elements, each of which carries the style in
 * force where it stands. The UiTextTest cases use Text components on the fixture's canvas for link
 * hits, the change event and language switching. TextStyleSheet is shared by the whole process, so
 * the tests that fill it clear it again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/localization/LocalizationManager.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/support/AllocationCounter.h"

namespace rich_text_tests {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;

// Flattens the elements into one string to compare: a sprite becomes its name in brackets, a line
// break a bar. Code points are cut to one char, so it suits ASCII text only.
std::string Chars(const ParsedText& p) {
  std::string out;
  for (auto& e : p.elements) {
    if (e.kind == TextElement::Kind::Char) out += static_cast<char>(e.codepoint);
    if (e.kind == TextElement::Kind::Sprite) out += "[" + e.spriteName + "]";
    if (e.kind == TextElement::Kind::LineBreak) out += "|";
  }
  return out;
}

// The element that shows `c`.
const TextElement& At(const ParsedText& p, char c) {
  // The first match wins, so a letter to be looked up should appear once in the test's string.
  for (auto& e : p.elements)
    if (e.kind == TextElement::Kind::Char && e.codepoint == static_cast<char32_t>(c)) return e;
  // Static, because a reference to it is returned; the failure is recorded but the test carries
  // on.
  static TextElement none;
  ADD_FAILURE() << "no " << c;
  return none;
}

TEST(RichTextTest, ColorsNestAndRestore) {
  // Closing a tag returns to the enclosing colour: d is red again, not white. Tag names ignore
  // case, and the last two of eight hex digits are the alpha.
  const auto p = RichText::Parse("a<color=#FF0000>b<COLOR=green>c</color>d</color>e<color=#EFDDB580>f",
                                 Color::white(), 20);
  EXPECT_EQ(Chars(p), "abcdef");
  EXPECT_EQ(At(p, 'a').color, Color::white());
  EXPECT_EQ(At(p, 'b').color, Color(1, 0, 0, 1));
  EXPECT_EQ(At(p, 'c').color, Color(0, 1, 0, 1));
  EXPECT_EQ(At(p, 'd').color, Color(1, 0, 0, 1));
  EXPECT_EQ(At(p, 'e').color, Color::white());
  EXPECT_FLOAT_EQ(At(p, 'f').color.r, 0xEF / 255.0f);
  EXPECT_FLOAT_EQ(At(p, 'f').color.a, 0x80 / 255.0f);
}

TEST(RichTextTest, StyleTagsSetTheirFlags) {
  const auto p =
      RichText::Parse("<b>b</b><i>i</i><u>u</u><s>s</s><s color=#0000FF>t</s>n", Color::white(), 20);
  EXPECT_EQ(Chars(p), "biustn");
  EXPECT_TRUE(At(p, 'b').bold);
  EXPECT_TRUE(At(p, 'i').italic);
  EXPECT_TRUE(At(p, 'u').underline);
  EXPECT_TRUE(At(p, 's').strikethrough);
  // A plain strike carries no colour of its own; only the form with a colour attribute sets one.
  EXPECT_FALSE(At(p, 's').strikeColor.has_value());
  ASSERT_TRUE(At(p, 't').strikeColor.has_value());
  EXPECT_EQ(*At(p, 't').strikeColor, Color(0, 0, 1, 1));
  const auto& n = At(p, 'n');
  EXPECT_FALSE(n.bold || n.italic || n.underline || n.strikethrough);
}

TEST(RichTextTest, SizeAndVerticalOffset) {
  const auto p = RichText::Parse("<size=22>a<size=50%>b</size>c</size>d<voffset=-0.5em>e</voffset>f",
                                 Color::white(), 40);
  EXPECT_FLOAT_EQ(At(p, 'a').size, 22);
  EXPECT_FLOAT_EQ(At(p, 'b').size, 20);  // percent of the base size
  EXPECT_FLOAT_EQ(At(p, 'c').size, 22);
  EXPECT_FLOAT_EQ(At(p, 'd').size, 40);
  // The offset stays in em: -0.5, not the -20 it would make at size 40.
  EXPECT_FLOAT_EQ(At(p, 'e').voffset, -0.5f);
  EXPECT_FLOAT_EQ(At(p, 'f').voffset, 0);
}

TEST(RichTextTest, SpritesLinksAndBreaks) {
  const auto p = RichText::Parse(
      "<sprite name=\"RUB\" >x<sprite name=MinigameHubTickets, color=#367B47><sprite name=Energy tint=1>"
      "<link=\"copy_account_id\">l</link><link=plain>m</link>a<br>b\nc",
      Color(1, 0, 0, 1), 20);
  EXPECT_EQ(Chars(p), "[RUB]x[MinigameHubTickets][Energy]lma|b|c");
  // Sprites take a place among the elements like letters do: 0 is RUB, 1 the x, 2 and 3 the other
  // two sprites.
  ASSERT_TRUE(p.elements[2].spriteColor.has_value());
  EXPECT_FLOAT_EQ(p.elements[2].spriteColor->g, 0x7B / 255.0f);
  EXPECT_TRUE(p.elements[3].spriteTint);
  EXPECT_FALSE(p.elements[0].spriteTint);
  // Links are numbered in the order they open, and -1 marks an element outside any link.
  EXPECT_EQ(p.links, (std::vector<std::string>{"copy_account_id", "plain"}));
  EXPECT_EQ(At(p, 'l').link, 0);
  EXPECT_EQ(At(p, 'm').link, 1);
  EXPECT_EQ(At(p, 'a').link, -1);
  // Three sprites and six letters; the two line breaks do not count.
  EXPECT_EQ(p.visibleCount(), 9);
}

TEST(RichTextTest, StylesExpandFromTheStyleSheet) {
  TextStyleSheet::Set("Icon", {"<color=#00FF00><b>", "</b></color>"});
  const auto p =
      RichText::Parse("<style=Icon>a</style>b<style=\"Icon\">c<style=Missing>d", Color::white(), 20);
  // Cleared right after parsing, which is possible because the elements already hold the expanded
  // style.
  TextStyleSheet::Clear();
  EXPECT_EQ(Chars(p), "abcd");
  EXPECT_TRUE(At(p, 'a').bold);
  EXPECT_EQ(At(p, 'a').color, Color(0, 1, 0, 1));
  EXPECT_FALSE(At(p, 'b').bold);
  // Left unclosed, the style holds to the end; an unknown one is dropped.
  EXPECT_TRUE(At(p, 'd').bold);
}

// A styles file adds its styles whole; a missing, malformed or mistyped one adds none and leaves the rest.
TEST(RichTextTest, AStylesFileAddsItsStylesOrNone) {
  const auto folder = std::filesystem::temp_directory_path() / ("dromak-styles-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before its path is handed to LoadFile.
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream((folder / name).string()) << text;
    return (folder / name).string();
  };
  TextStyleSheet::Clear();
  TextStyleSheet::Set("Kept", {"<b>", "</b>"});
  // In the last two files IconRev is well formed and only IconPvp is wrong. Looking up IconRev
  // afterwards shows whether a bad file was taken in part.
  struct Case {
    const char* name;
    std::string text;
  } const refused[] = {
      {"malformed.json", "{\"IconRev\": "},
      {"array.json", "[1, 2]"},
      {"number.json", "{\"IconRev\": {\"opening\": \"<b>\"}, \"IconPvp\": {\"opening\": 7}}"},
      {"plain.json", "{\"IconRev\": {\"opening\": \"<b>\"}, \"IconPvp\": \"<sprite name=x>\"}"},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(TextStyleSheet::LoadFile(write(c.name, c.text))) << c.name;
    EXPECT_EQ(TextStyleSheet::Find("IconRev"), nullptr) << c.name;
  }
  EXPECT_FALSE(TextStyleSheet::LoadFile((folder / "missing.json").string()));

  // IconRev has no closing text and is accepted all the same, so that field may be left out.
  ASSERT_TRUE(TextStyleSheet::LoadFile(write(
      "styles.json", "{\"IconRev\": {\"opening\": \"<sprite name=\\\"pvp_ticket\\\">\"}, \"Red\": "
                     "{\"opening\": \"<color=#FF0000>\", \"closing\": \"</color>\"}}")));
  const auto p = RichText::Parse("1 <style=\"IconRev\"> <style=Kept>a</style><style=Red>b</style>c", Color::white(), 20);
  TextStyleSheet::Clear();
  std::filesystem::remove_all(folder);
  EXPECT_EQ(Chars(p), "1 [pvp_ticket] abc");
  EXPECT_TRUE(At(p, 'a').bold) << "a style set before stays";
  EXPECT_EQ(At(p, 'b').color, Color(1, 0, 0, 1));
  EXPECT_EQ(At(p, 'c').color, Color::white());
}

TEST(RichTextTest, UnknownAndMalformedTagsStayLiteral) {
  // A tag that cannot be read is shown as typed: wrong digit count, unknown colour, a size that is
  // no number, no closing bracket, a sprite with no name. In the last row the stray "<" must not
  // swallow the real tag after it.
  const std::pair<const char*, const char*> cases[] = {
      {"<foo>x", "<foo>x"},
      {"<color=#12>x", "<color=#12>x"},
      {"<color=notacolor>x", "<color=notacolor>x"},
      {"<size=big>x", "<size=big>x"},
      {"a < b", "a < b"},
      {"<b", "<b"},
      {"<sprite>", "<sprite>"},
      {"2 <3 <b>4</b>", "2 <3 4"},
  };
  for (const auto& [input, shown] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(Chars(RichText::Parse(input, Color::white(), 20)), shown);
  }
  // The last argument switches tags off, so even valid ones are shown as text.
  EXPECT_EQ(Chars(RichText::Parse("<b>x</b>", Color::white(), 20, false)), "<b>x</b>");
}

class UiTextTest : public UiFixture {};

TEST_F(UiTextTest, LinkHitTestFindsTheLinkUnderTheScreenPoint) {
  // A 400×100 rect centred on the screen: its top-left corner is at (340, 1010) in screen pixels.
  auto& text = Node("Label", {0, 0}, {400, 100}).gameObject().AddComponent<Text>();
  text.SetFontSize(20);
  text.SetText("ab<link=\"copy\">cd</link> ef<br><link=second>gh</link>");
  // Glyphs are 10 wide and 20 tall: "c" spans x 360..370 on the first line (y 990..1010).
  EXPECT_EQ(FindIntersectingLink(text, {365, 1000}, nullptr), 0);
  EXPECT_EQ(FindIntersectingLink(text, {375, 1000}, nullptr), 0);
  // The letters run a 340, b 350, c 360, d 370, space 380, e 390, so x = 385 is just past the link
  // and 345 before it.
  EXPECT_EQ(FindIntersectingLink(text, {385, 1000}, nullptr), -1);
  EXPECT_EQ(FindIntersectingLink(text, {345, 1000}, nullptr), -1);
  EXPECT_EQ(FindIntersectingLink(text, {395, 1000}, nullptr), -1);
  // One line lower, y 970..990, "gh" covers x 340..360; 365 is already past its end.
  EXPECT_EQ(FindIntersectingLink(text, {345, 980}, nullptr), 1);
  EXPECT_EQ(FindIntersectingLink(text, {365, 980}, nullptr), -1);
  EXPECT_EQ(text.parsed().links[0], "copy");
  EXPECT_EQ(text.GetParsedText(), "abcd efgh");

  // Scaled canvases move the links with them.
  canvas->SetScaleFactor(2);
  // At scale 2 the label is 800 by 200 pixels around (540, 960). The point lies 50 from its left
  // edge, where "c" now spans 40..60, and 10 below its top.
  EXPECT_EQ(FindIntersectingLink(text, {540 - 400 + 50, 960 + 100 - 10}, nullptr), 0);
}

TEST_F(UiTextTest, TextChangedIsRaisedAtTheCanvasUpdateOnce) {
  auto& text = Node("Label", {0, 0}, {400, 100}).gameObject().AddComponent<Text>();
  int seen = 0;
  // The event is static and fires for every Text, so the handler counts only the label under test.
  auto token = Text::TextChanged.Subscribe([&](Text& t) {
    if (&t == &text) ++seen;
  });
  // Lets the change from creating the label go out first; the counter is then set back to zero.
  h.RunFrames(1);
  seen = 0;
  text.SetText("one");
  text.SetText("two");
  EXPECT_EQ(seen, 0);
  h.RunFrames(1);
  EXPECT_EQ(seen, 1);
  h.RunFrames(1);
  EXPECT_EQ(seen, 1);
  // The handler refers to locals of this test, so it must be gone from the static event before
  // they are.
  Text::TextChanged.Unsubscribe(token);
}

TEST_F(UiTextTest, LocalizedTextFollowsTheLanguage) {
  // The labels are given this manager's address, so it has to outlive their use of it; both
  // objects are destroyed before the test ends.
  engine::localization::LocalizationManager terms;
  terms.SetTerm("en", "Main/play", "Play");
  terms.SetTerm("ru", "Main/play", "Играть");
  auto& go = Node("Label", {0, 0}, {400, 100}).gameObject();
  auto& text = go.AddComponent<Text>();
  auto& label = go.AddComponent<LocalizedText>();
  label.SetManager(&terms);
  label.SetTerm("Main/play");
  EXPECT_EQ(text.text(), "Play");
  ASSERT_TRUE(terms.SetLanguage("ru"));
  EXPECT_EQ(text.text(), "Играть");
  EXPECT_EQ(label.term(), "Main/play");
  // A term the manager does not know is shown as its own key.
  label.SetTerm("Main/missing");
  EXPECT_EQ(text.text(), "Main/missing");
  label.SetTerm("Main/play");
  // Switched off it stops following; switched on again it reads the language of now.
  go.SetActive(false);
  ASSERT_TRUE(terms.SetLanguage("en"));
  // While the object is off, the switch to English passes it by and the old Russian text stays.
  EXPECT_EQ(text.text(), "Играть");
  go.SetActive(true);
  EXPECT_EQ(text.text(), "Play");
  // Switching a label off and on allocates nothing once the manager's list has room.
  {
    testing_support::AllocationScope allocations;
    for (int i = 0; i < 10; ++i) {
      go.SetActive(false);
      go.SetActive(true);
    }
    EXPECT_EQ(allocations.Count(), 0u);
  }
  // A destroyed label is no longer refreshed: the change after it reaches only the labels left.
  auto& other = Node("Other", {0, 0}, {400, 100}).gameObject();
  auto& otherText = other.AddComponent<Text>();
  auto& otherLabel = other.AddComponent<LocalizedText>();
  otherLabel.SetManager(&terms);
  otherLabel.SetTerm("Main/play");
  // The label goes with its object, so go, text and label must not be used after this line.
  engine::Object::DestroyImmediate(&go);
  ASSERT_TRUE(terms.SetLanguage("ru"));
  EXPECT_EQ(otherText.text(), "Играть");
  engine::Object::DestroyImmediate(&other);
}

}  // namespace rich_text_tests
