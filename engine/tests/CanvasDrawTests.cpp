/*
 * Composes frames from UI scenes and checks the draw commands that come out: tile geometry, text
 * styles, text boxes and the lines under and through text. Each test builds nodes through the
 * fixture, runs a frame and then reads the result of SceneRenderer::Compose. Later edits to the
 * same nodes are composed again without another frame. Positions are in pixels of a 1080 × 1920
 * frame, so a node at (0, 0) is centred on (540, 960).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Text.h"

namespace canvas_draw_tests {

using engine::DrawCommand;
using engine::Vector2;
using namespace engine::ui;

// Adds helpers that pick out the commands using one texture and reduce their vertices to bounding
// rectangles, so the tests compare areas and do not depend on vertex order.
class CanvasDrawTest : public UiFixture {
 protected:
  // Commands drawing `texture`, in order.
  static std::vector<DrawCommand> Drawn(const std::shared_ptr<engine::Texture2D>& texture) {
    // Commands are copied out because the composed list is a temporary that ends with the loop.
    std::vector<DrawCommand> out;
    for (auto& cmd : engine::SceneRenderer::Compose(1080, 1920).commands)
      if (cmd.kind == DrawCommand::Kind::Triangles && cmd.texture == texture) out.push_back(cmd);
    return out;
  }
  static engine::Rect Bounds(const DrawCommand& cmd) {
    // The limits start far outside any frame, so the first vertex replaces all four. A command
    // without vertices would leave them inverted.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& v : cmd.vertices) {
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
  }
  static engine::Rect UvBounds(const DrawCommand& cmd) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& v : cmd.vertices) {
      x0 = std::min(x0, v.u), y0 = std::min(y0, v.v), x1 = std::max(x1, v.u), y1 = std::max(y1, v.v);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
  }
};

TEST_F(CanvasDrawTest, TiledImageRepeatsTheSpriteAndCutsTheLastTiles) {
  auto texture = engine::Texture2D::Create(100, 100);
  // 100 px at 100 per unit: a tile of 100 canvas units, 50 with a multiplier of 2.
  auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 100));
  // 250 units across give tiles of 100, 100 and 50, and 150 units up give 100 and 50.
  auto& image = Box("tiles", {0, 0}, {250, 150});
  image.SetSprite(sprite);
  image.type = Image::Type::Tiled;
  h.RunFrames(1);
  auto tiles = Drawn(texture);
  ASSERT_EQ(tiles.size(), 6u);  // 3 columns × 2 rows
  // The rect spans x 415..665 and (top-left origin) y 885..1035; tiling starts at its bottom-left.
  EXPECT_EQ(Bounds(tiles[0]), engine::Rect(415, 935, 100, 100));
  // Tiles come row by row from the bottom, so index 2 ends the first row and index 5 ends the
  // second. The cut tile is 50 of 100 units wide and therefore samples u from 0 to 0.5; it is
  // cropped, not squeezed.
  EXPECT_EQ(Bounds(tiles[2]), engine::Rect(615, 935, 50, 100));
  EXPECT_EQ(UvBounds(tiles[2]), engine::Rect(0, 0, 0.5f, 1));
  EXPECT_EQ(Bounds(tiles[5]), engine::Rect(615, 885, 50, 50));
  EXPECT_EQ(UvBounds(tiles[5]), engine::Rect(0, 0, 0.5f, 0.5f));

  // Tiles are now 50 units, which fit 250 by 150 exactly: 5 columns and 3 rows with nothing cut.
  image.pixelsPerUnitMultiplier = 2;
  EXPECT_EQ(Drawn(texture).size(), 15u);  // 5 × 3
  image.type = Image::Type::Simple;
  ASSERT_EQ(Drawn(texture).size(), 1u);
}


TEST_F(CanvasDrawTest, BoldAndItalicRunsCarryTheirStyleToTheFrame) {
  auto& text = Node("label", {0, 0}, {400, 50}).gameObject().AddComponent<Text>();
  text.SetText("a<b>b<i>c</i></b><i>d</i>e");
  h.RunFrames(1);
  // A lambda, so that the same scene can be composed again after the style changes below.
  auto styles = [] {
    std::vector<std::pair<std::string, int>> out;
    for (auto& cmd : engine::SceneRenderer::Compose(1080, 1920).commands)
      if (cmd.kind == DrawCommand::Kind::Text) out.emplace_back(cmd.text, cmd.style);
    return out;
  };
  using Runs = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(styles(), (Runs{{"a", DrawCommand::Normal},
                            {"b", DrawCommand::Bold},
                            {"c", DrawCommand::Bold | DrawCommand::Italic},
                            {"d", DrawCommand::Italic},
                            {"e", DrawCommand::Normal}}));
  // The component's own bold is combined with the markup. "a" and "b" are now both bold and join,
  // "c" and "d" are both bold italic and join, and "e" stays apart because italic text lies
  // between. The style is set as a field, not through a setter, so SetAllDirty marks the text for
  // rebuilding.
  text.fontStyle = FontBold;
  text.SetAllDirty();
  // Runs of one look merge.
  EXPECT_EQ(styles(), (Runs{{"ab", DrawCommand::Bold},
                            {"cd", DrawCommand::Bold | DrawCommand::Italic},
                            {"e", DrawCommand::Bold}}));
}

TEST_F(CanvasDrawTest, ATextRunCarriesItsMeasuredBoxAndAlignmentSoAnotherFontKeepsItsPlace) {
  // A canvas of 1080 × 1920 drawn at the same size: canvas units are pixels. At size 20 a glyph is 10 wide.
  const struct {
    TextAlignment alignment;
    float align;
  } cases[] = {{TextAlignment::Left, 0}, {TextAlignment::Center, 0.5f}, {TextAlignment::BottomRight, 1}};
  for (const auto& c : cases) {
    auto& text = Node("label", {0, 0}, {400, 50}).gameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.alignment = c.alignment;
    text.SetText("abc<b>de</b>");
    h.RunFrames(1);
    std::vector<const DrawCommand*> runs;
    // The frame is kept in a named variable because runs stores pointers into its command list.
    const engine::DrawList frame = engine::SceneRenderer::Compose(1080, 1920);
    for (const auto& cmd : frame.commands)
      if (cmd.kind == DrawCommand::Kind::Text) runs.push_back(&cmd);
    ASSERT_EQ(runs.size(), 2u);
    // "abc" is three glyphs of 10 and "de" two, so the second run starts 30 to the right of the
    // first. The bold run is measured at the same glyph width.
    EXPECT_NEAR(runs[0]->boxWidth, 30, 1e-3);
    EXPECT_NEAR(runs[1]->boxWidth, 20, 1e-3);
    EXPECT_NEAR(runs[1]->at.x - runs[0]->at.x, 30, 1e-3);
    for (const DrawCommand* run : runs) EXPECT_EQ(run->align, c.align) << static_cast<int>(c.alignment);
    // Removes this label before the next case; otherwise its two runs would be counted again.
    engine::Object::DestroyImmediate(&text.gameObject());
  }
}

// Flat rectangles of a frame (no texture): the lines under and through text.
std::vector<std::pair<engine::Rect, engine::Color32>> Lines(const engine::DrawList& list) {
  std::vector<std::pair<engine::Rect, engine::Color32>> out;
  for (const auto& cmd : list.commands) {
    // Every untextured triangle command counts as a line, so a scene passed here should hold no
    // plain coloured boxes.
    if (cmd.kind != DrawCommand::Kind::Triangles || cmd.texture) continue;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& v : cmd.vertices) {
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    // The first vertex stands for the colour of the whole line, so the command must have at least
    // one vertex.
    out.emplace_back(engine::Rect::MinMaxRect(x0, y0, x1, y1), cmd.vertices.front().color);
  }
  return out;
}

// Gives the position of the first text run, used as the origin for comparing two frames, or a
// default Vector2 when the list has no text.
Vector2 FirstTextAt(const engine::DrawList& list) {
  for (const auto& cmd : list.commands)
    if (cmd.kind == DrawCommand::Kind::Text) return cmd.at;
  return {};
}

TEST_F(CanvasDrawTest, UnderlineAndStrikeLinesLookTheSameOnACanvasAndInTheWorld) {
  // The link tag has no line of its own: only the underline and the strike inside the link are
  // expected.
  const std::string markup = "<u>ab</u><link=\"go\"><s color=#FF0000>cd</s></link>ef";
  auto& text = Node("label", {0, 0}, {400, 50}).gameObject().AddComponent<Text>();
  text.SetFontSize(40);
  text.SetText(markup);
  h.RunFrames(1);
  // Composed before the world text exists, so that its lines cannot end up among the canvas ones.
  const engine::DrawList canvasFrame = engine::SceneRenderer::Compose(1080, 1920);

  // The same markup 40 pixels tall in the world: an orthographic view of 96 pixels a unit.
  auto& world = engine::GameObject::Create("popup").AddComponent<engine::WorldText>();
  world.transform().SetPosition({0, 0, 10});
  world.anchor = engine::TextAnchor::UpperLeft;
  // 40/96 of a unit at 96 pixels a unit is 40 pixels, the same as the canvas font size.
  world.characterSize = 40.0f / 96.0f;
  world.text = markup;
  engine::DrawList worldFrame(540, 960);
  world.Emit({worldFrame, engine::CameraView{}, engine::Rect(0, 0, 540, 960)});

  const auto canvasLines = Lines(canvasFrame), worldLines = Lines(worldFrame);
  ASSERT_EQ(canvasLines.size(), 2u) << "one underline, one strike-through; plain \"ef\" has none";
  ASSERT_EQ(worldLines.size(), 2u);
  // On the canvas: the rect's top-left at (340, 935), a glyph 20 wide; the baseline 32 below the top.
  const engine::Color32 white{255, 255, 255, 255}, red{255, 0, 0, 255};
  EXPECT_EQ(canvasLines[0].second, white);
  // The label is 400 wide around x 540, so it starts at 340. Two glyphs of 20 end the underline at
  // 380, where the strike begins, and two more end that at 420.
  EXPECT_NEAR(canvasLines[0].first.xMin(), 340, 1e-3);
  EXPECT_NEAR(canvasLines[0].first.xMax(), 380, 1e-3) << "under \"ab\" only";
  EXPECT_NEAR(canvasLines[0].first.center().y, 935 + 32 + 4, 1e-3) << "half the descent below the baseline";
  EXPECT_NEAR(canvasLines[0].first.height, 2.4f, 1e-3);
  EXPECT_EQ(canvasLines[1].second, red) << "the strike's own colour";
  EXPECT_NEAR(canvasLines[1].first.xMin(), 380, 1e-3);
  EXPECT_NEAR(canvasLines[1].first.xMax(), 420, 1e-3);
  EXPECT_NEAR(canvasLines[1].first.center().y, 935 + 32 - 11.2f, 1e-3);

  // The world draws the same lines at the same place relative to its text.
  const Vector2 canvasAt = FirstTextAt(canvasFrame), worldAt = FirstTextAt(worldFrame);
  // The two frames differ in size and origin, so only offsets from each frame's first text run can
  // be compared. Both edges are checked on each axis, which covers thickness as well as position.
  for (std::size_t i = 0; i < 2; ++i) {
    const engine::Rect c = canvasLines[i].first, w = worldLines[i].first;
    EXPECT_NEAR(w.xMin() - worldAt.x, c.xMin() - canvasAt.x, 1e-3) << i;
    EXPECT_NEAR(w.xMax() - worldAt.x, c.xMax() - canvasAt.x, 1e-3) << i;
    EXPECT_NEAR(w.yMin() - worldAt.y, c.yMin() - canvasAt.y, 1e-3) << i;
    EXPECT_NEAR(w.yMax() - worldAt.y, c.yMax() - canvasAt.y, 1e-3) << i;
    EXPECT_EQ(worldLines[i].second, canvasLines[i].second) << i;
  }
}

}  // namespace canvas_draw_tests
