#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Text.h"

namespace {

using engine::DrawCommand;
using engine::Vector2;
using namespace engine::ui;

class CanvasDrawTest : public UiFixture {
 protected:
  // Commands drawing `texture`, in order.
  static std::vector<DrawCommand> Drawn(const std::shared_ptr<engine::Texture2D>& texture) {
    std::vector<DrawCommand> out;
    for (auto& cmd : engine::SceneRenderer::Compose(1080, 1920).commands)
      if (cmd.kind == DrawCommand::Kind::Triangles && cmd.texture == texture) out.push_back(cmd);
    return out;
  }
  static engine::Rect Bounds(const DrawCommand& cmd) {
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
  auto& image = Box("tiles", {0, 0}, {250, 150});
  image.SetSprite(sprite);
  image.type = Image::Type::Tiled;
  h.RunFrames(1);
  auto tiles = Drawn(texture);
  ASSERT_EQ(tiles.size(), 6u);  // 3 columns × 2 rows
  // The rect spans x 415..665 and (top-left origin) y 885..1035; tiling starts at its bottom-left.
  EXPECT_EQ(Bounds(tiles[0]), engine::Rect(415, 935, 100, 100));
  EXPECT_EQ(Bounds(tiles[2]), engine::Rect(615, 935, 50, 100));
  EXPECT_EQ(UvBounds(tiles[2]), engine::Rect(0, 0, 0.5f, 1));
  EXPECT_EQ(Bounds(tiles[5]), engine::Rect(615, 885, 50, 50));
  EXPECT_EQ(UvBounds(tiles[5]), engine::Rect(0, 0, 0.5f, 0.5f));

  image.pixelsPerUnitMultiplier = 2;
  EXPECT_EQ(Drawn(texture).size(), 15u);  // 5 × 3
  image.type = Image::Type::Simple;
  ASSERT_EQ(Drawn(texture).size(), 1u);
}

}  // namespace

namespace {

TEST_F(CanvasDrawTest, BoldAndItalicRunsCarryTheirStyleToTheFrame) {
  auto& text = Node("label", {0, 0}, {400, 50}).gameObject().AddComponent<Text>();
  text.SetText("a<b>b<i>c</i></b><i>d</i>e");
  h.RunFrames(1);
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
  text.fontStyle = FontBold;
  text.SetAllDirty();
  // Runs of one look merge.
  EXPECT_EQ(styles(), (Runs{{"ab", DrawCommand::Bold},
                            {"cd", DrawCommand::Bold | DrawCommand::Italic},
                            {"e", DrawCommand::Bold}}));
}

}  // namespace
