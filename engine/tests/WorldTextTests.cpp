#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace world_text_tests {

using engine::Color;
using engine::DrawCommand;
using engine::GameObject;
using engine::Vector2;
using engine::WorldText;
using engine::WorldTextRun;

MATCHER_P(Near, expected, "") {
  return (arg - expected).magnitude() < 1e-4f;
}

TEST(WorldText, LaysOutColourSizeBoldAndSpritesOnTheBaseline) {
  testing_support::Harness h;
  auto& text = GameObject::Create("fee").AddComponent<WorldText>();
  text.anchor = engine::TextAnchor::UpperLeft;
  text.characterSize = 0.3f;  // at font size 36
  text.text =
      "<color=#FF0000>+5</color> <sprite name=Coin>\n<size=72><b>Big</b></size><sprite name=Coin tint=1>";

  const std::vector<WorldTextRun> runs = text.Runs();
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "+5");
  EXPECT_EQ(runs[0].color, Color(1, 0, 0, 1));
  EXPECT_THAT(runs[0].topLeft, Near(Vector2(0, 0)));
  EXPECT_THAT(runs[0].extent, Near(Vector2(0.3f, 0.3f)));
  EXPECT_EQ(runs[1].text, " ") << "the colour change splits the run";

  // As tall as the ascent (0.8 em), standing on the baseline 0.24 below the top.
  EXPECT_TRUE(runs[2].isSprite);
  EXPECT_EQ(runs[2].text, "Coin");
  EXPECT_THAT(runs[2].topLeft, Near(Vector2(0.45f, 0)));
  EXPECT_THAT(runs[2].extent, Near(Vector2(0.24f, 0.24f)));
  EXPECT_EQ(runs[2].color, Color::white()) << "untinted sprites keep their art";

  // The second line starts below the first one's height; <size=72> doubles the run.
  EXPECT_EQ(runs[3].text, "Big");
  EXPECT_TRUE(runs[3].bold);
  EXPECT_FLOAT_EQ(runs[3].size, 0.6f);
  EXPECT_THAT(runs[3].topLeft, Near(Vector2(0, -0.3f)));
  // After </size> the icon is small again but stands on the big line's baseline (0.78 below its top).
  EXPECT_THAT(runs[4].topLeft, Near(Vector2(0.9f, -0.78f + 0.24f)));
  EXPECT_FLOAT_EQ(runs[4].extent.y, 0.24f);
  EXPECT_EQ(runs[4].color, Color::white()) << "tint=1 takes the text colour (white outside <color>)";
}

TEST(WorldText, CentresOnTheAnchorAndKeepsTagsWhenRichTextIsOff) {
  testing_support::Harness h;
  auto& text = GameObject::Create("label").AddComponent<WorldText>();
  text.characterSize = 0.3f;
  text.text = "ab\ncdef";
  const auto runs = text.Runs();
  ASSERT_EQ(runs.size(), 2u);
  // Two lines of 0.3: the block spans +0.3 to −0.3; each line centred on x.
  EXPECT_THAT(runs[0].topLeft, Near(Vector2(-0.15f, 0.3f)));
  EXPECT_THAT(runs[1].topLeft, Near(Vector2(-0.3f, 0)));

  text.text = "<b>x</b> <oops>";
  EXPECT_EQ(text.PlainText(), "x <oops>") << "unknown tags are literal";
  text.richText = false;
  EXPECT_EQ(text.PlainText(), "<b>x</b> <oops>");
  ASSERT_EQ(text.Runs().size(), 1u);
  EXPECT_EQ(text.Runs()[0].text, "<b>x</b> <oops>");
}

TEST(WorldText, EmitsTextRunsSpriteQuadsAndABoldSecondPass) {
  testing_support::Harness h;
  GameObject& go = GameObject::Create("popup");
  go.transform().SetPosition({0, 0, 10});
  auto& text = go.AddComponent<WorldText>();
  text.characterSize = 0.5f;
  text.color = Color(1, 1, 1, 0.5f);
  text.text = "<b>+3</b><sprite name=Coin>";

  engine::CameraView view;  // orthographic, 10 units tall over 960 px: 96 px a unit
  engine::DrawList list(540, 960);
  const engine::DrawContext context{list, view, engine::Rect(0, 0, 540, 960)};
  text.Emit(context);

  std::vector<const DrawCommand*> texts, quads;
  for (const auto& c : list.commands) (c.kind == DrawCommand::Kind::Text ? texts : quads).push_back(&c);
  ASSERT_EQ(texts.size(), 2u) << "bold draws twice";
  EXPECT_EQ(texts[0]->text, "+3");
  EXPECT_NEAR(texts[0]->size, 48, 1e-3);
  EXPECT_GT(texts[1]->at.x, texts[0]->at.x);
  EXPECT_NEAR(texts[0]->color.a, 128, 1) << "the label's alpha applies";
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NE(quads[0]->texture, nullptr) << "the sprite's art (or placeholder) is drawn";
  // The icon follows the text: "+3" is 0.5 wide, the whole line 0.9, centred on x = 270.
  float minX = 1e9f;
  for (const auto& v : quads[0]->vertices) minX = std::min(minX, v.x);
  EXPECT_NEAR(minX, 270 + (0.5f - 0.45f) * 96, 1e-2);

  // One plain run centres on the point with the window font's own width.
  list.commands.clear();
  text.text = "+3";
  text.Emit(context);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_TRUE(list.commands[0].centered);
  EXPECT_THAT(list.commands[0].at, Near(Vector2(270, 480)));
}

// The object's scale sizes the text, as it sizes sprites; a text scaled to nothing draws nothing.
TEST(WorldText, TheObjectsScaleSizesTheText) {
  testing_support::Harness h;
  GameObject& parent = GameObject::Create("popup");
  parent.transform().SetPosition({0, 0, 10});
  GameObject& go = GameObject::Create("label", &parent.transform());
  auto& text = go.AddComponent<WorldText>();
  text.characterSize = 0.5f;
  text.text = "+3";
  engine::CameraView view;  // 96 px a unit
  engine::DrawList list(540, 960);
  const engine::DrawContext context{list, view, engine::Rect(0, 0, 540, 960)};
  const struct {
    float parentScale;
    float ownScale;
    std::size_t commands;
    float size;
  } cases[] = {{1, 1, 1, 48}, {2, 1, 1, 96}, {2, 0.25f, 1, 24}, {0, 1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parentScale * c.ownScale);
    parent.transform().SetLocalScale({c.parentScale, c.parentScale, c.parentScale});
    go.transform().SetLocalScale({c.ownScale, c.ownScale, c.ownScale});
    list.commands.clear();
    text.Emit(context);
    ASSERT_EQ(list.commands.size(), c.commands);
    if (c.commands > 0) {
      EXPECT_NEAR(list.commands[0].size, c.size, 1e-3);
      EXPECT_THAT(list.commands[0].at, Near(Vector2(270, 480))) << "the anchor point stays where it was";
    }
  }
}

}  // namespace world_text_tests
