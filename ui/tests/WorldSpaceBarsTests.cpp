/*
 * Drives the two world-space progress bars and WorldDrawer on game objects built in code, then
 * reads the result from renderers and transforms. Both bar fixtures wire the component's
 * references by hand before a test calls SetValue, since that call does the drawing. The segmented
 * bar is judged by counting segments in the fill colour, the sliced one by its width and offset as
 * shares of a width measured up front. The drawer test passes one mixed argument list and follows
 * which entry lands in which slot.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "ui/components/ObjectProgressbar.h"
#include "ui/components/SpriteProgressbar.h"
#include "ui/components/WorldDrawer.h"

namespace world_space_bars_tests {

using engine::Color;
using engine::GameObject;

std::shared_ptr<engine::Sprite> SquareSprite(int pixels = 4) {
  return engine::Sprite::Create(engine::Texture2D::FromImage(engine::Image(pixels, pixels)),
                                engine::Rect(0, 0, static_cast<float>(pixels), static_cast<float>(pixels)));
}

// A ten-segment bar over a pooled segment that carries a sprite renderer.
class ObjectProgressbarTest : public ::testing::Test {
 protected:
  // The template sits under an inactive holder, so it is not active in the scene itself. It is
  // registered before pool.Init(), and the bar gets the same MPoolObject as its segment prefab.
  ObjectProgressbarTest() {
    GameObject& holder = GameObject::Create("templates");
    holder.SetActive(false);
    GameObject& segment = GameObject::Create("Segment", &holder.transform());
    segment.AddComponent<engine::SpriteRenderer>();
    pool.AddTemplate(segment.AddComponent<MPoolObject>());
    pool.Init();
    GameObject& root = GameObject::Create("Bar");
    bar = &root.AddComponent<ObjectProgressbar>();
    bar->segmentPrefab = segment.GetComponent<MPoolObject>();
    bar->rootT = &root.transform();
    bar->fillColor = fill;
    bar->bgColor = back;
  }

  // Compares colours exactly, which works because fill and back differ.
  int Filled() const {
    int n = 0;
    for (const auto& s : bar->segments) n += s->GetComponent<engine::SpriteRenderer>()->color == fill ? 1 : 0;
    return n;
  }

  // Declared first, so the harness is built before the pool and destroyed after it.
  testing_support::Harness h;
  Pool pool;
  ObjectProgressbar* bar = nullptr;
  // These initializers run before the constructor body, which can therefore use both colours
  // although they are declared last.
  const Color fill{0, 1, 0, 1};
  const Color back{0.2f, 0.2f, 0.2f, 1};
};

// Ten segments make 0.25 worth 2.5, cut to 2, and 0.99 worth 9.9, cut to 9. Cutting 0.01 would
// give 0, but a positive value keeps one segment lit. Values outside 0 to 1 end at ten or none.
// The cases share one bar, so the row must also shrink from ten filled to none.
TEST_F(ObjectProgressbarTest, FillsTheTruncatedShareAndAnyPositiveValueShowsOneSegment) {
  const struct {
    float value;
    int filled;
  } cases[] = {{0, 0}, {0.01f, 1}, {0.25f, 2}, {0.99f, 9}, {1, 10}, {1.7f, 10}, {-0.5f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    bar->SetValue(c.value);
    ASSERT_EQ(bar->segments.size(), 10u);
    EXPECT_EQ(Filled(), c.filled);
    EXPECT_EQ(bar->oldFillCount, c.filled);
  }
  // The row is centred on the root, a quarter apart.
  EXPECT_FLOAT_EQ(bar->segments.front()->transform().localPosition().x, -1.125f);
  // Ten segments span nine gaps: 9 * 0.25 / 2 = 1.125 on either side of the root.
  EXPECT_FLOAT_EQ(bar->segments.back()->transform().localPosition().x, 1.125f);
}

TEST_F(ObjectProgressbarTest, TheSameValueOrBackgroundColourDoesNotRedraw) {
  bar->SetValue(0.5f);
  // A mark on an empty segment survives a draw that changes nothing.
  auto* marked = bar->segments[9]->GetComponent<engine::SpriteRenderer>();
  const Color mark{1, 0, 1, 1};
  marked->color = mark;
  // 0.55 is 5.5 segments, cut to the same 5 as before, so the count is unchanged and the mark
  // stays.
  bar->SetValue(0.55f);
  bar->SetBackgroundColor(back);
  EXPECT_EQ(marked->color, mark);
  const Color red{1, 0, 0, 1};
  bar->SetBackgroundColor(red);
  EXPECT_EQ(marked->color, red);
  EXPECT_EQ(Filled(), 5);
}

// A bar 2 units wide in the world: a background scaled 2 on X over a sliced fill of a unit sprite.
class SpriteProgressbarTest : public ::testing::Test {
 protected:
  SpriteProgressbarTest() {
    GameObject& root = GameObject::Create("Bar");
    root.transform().SetLocalScale({2, 0.1f, 1});
    auto& back = root.AddComponent<engine::SpriteRenderer>();
    back.SetSprite(SquareSprite());
    GameObject& fillObject = GameObject::Create("Fill", &root.transform());
    auto& fill = fillObject.AddComponent<engine::SpriteRenderer>();
    fill.SetSprite(SquareSprite());
    fill.drawMode = engine::SpriteDrawMode::Sliced;
    bar = &root.AddComponent<SpriteProgressbar>();
    bar->bgT = &root.transform();
    bar->bgRend = &back;
    bar->fillT = &fillObject.transform();
    bar->fillRend = &fill;
    // Taken before any SetValue, so the expectations don't depend on the sprite's size in units.
    fullWidth = fill.bounds().size().x;
  }

  float WorldWidth() const { return bar->fillRend->bounds().size().x; }
  // The fill is a child of the background, so its local offset times the background's world scale
  // gives the offset in world units.
  float WorldOffset() const { return bar->fillT->localPosition().x * bar->bgT->lossyScale().x; }

  testing_support::Harness h;
  SpriteProgressbar* bar = nullptr;
  float fullWidth = 0;
};

TEST_F(SpriteProgressbarTest, TheFillFollowsTheValueFromTheLeftEndWithTheOffsetShareClamped) {
  // With a zero width every expected number below would be zero and the comparisons would prove
  // nothing.
  ASSERT_GT(fullWidth, 0);
  const struct {
    float value;
    float width;   // share of W
    float offset;  // share of W
  } cases[] = {{1, 1, -0.005f}, {0.5f, 0.5f, -0.25f}, {0, 0, -0.495f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    bar->SetValue(c.value);
    EXPECT_NEAR(WorldWidth(), c.width * fullWidth, 1e-5f);
    EXPECT_NEAR(WorldOffset(), c.offset * fullWidth, 1e-5f);
  }
}

TEST_F(SpriteProgressbarTest, AnInactiveBarOrOneWithoutWidthKeepsItsLastDrawing) {
  bar->SetValue(0.5f);
  bar->gameObject().SetActive(false);
  bar->SetValue(0.1f);
  EXPECT_NEAR(WorldOffset(), -0.25f * fullWidth, 1e-5f);
  bar->gameObject().SetActive(true);
  bar->bgT->SetLocalScale({0, 0.1f, 1});
  bar->SetValue(0.1f);
  // Read as a local position, because WorldOffset() would multiply by the zero scale. The drawing
  // for 0.5 stays: -0.25 of the width divided by the old scale of 2 is -0.125.
  EXPECT_NEAR(bar->fillT->localPosition().x, -0.125f * fullWidth, 1e-5f);
}

TEST(WorldDrawerTest, InitFillsSpritesAndColoursThroughOneIndexAndTextsThroughAnother) {
  testing_support::Harness h;
  GameObject& panel = GameObject::Create("Panel");
  GameObject& root = GameObject::Create("Root", &panel.transform());
  auto& drawer = panel.AddComponent<WorldDrawer>();
  drawer.rootT = &root.transform();
  for (int i = 0; i < 2; ++i)
    drawer.spriteArray.emplace_back(&GameObject::Create("S", &root.transform()).AddComponent<engine::SpriteRenderer>());
  drawer.textArray.emplace_back(&GameObject::Create("T", &root.transform()).AddComponent<engine::WorldText>());

  const auto a = SquareSprite();
  const Color c{0.5f, 0.25f, 1, 1};
  // The sprite takes slot 0 and the colour slot 1, so the empty value between them uses up no
  // slot. The number fits neither kind, and the second string and last sprite find no slot left.
  drawer.Init({a, std::any{}, c, std::string("x"), 42, std::string("extra"), SquareSprite()});
  EXPECT_FALSE(root.activeSelf());
  EXPECT_EQ(drawer.spriteArray[0]->sprite(), a);
  EXPECT_EQ(drawer.spriteArray[1]->color, c);
  EXPECT_EQ(drawer.spriteArray[1]->sprite(), nullptr);
  EXPECT_EQ(drawer.textArray[0]->text, "x");

  drawer.Draw();
  // Text counting starts again at slot 0 with each list, so "y" replaces "x".
  drawer.Refresh({std::string("y")});
  EXPECT_TRUE(root.activeSelf());
  EXPECT_EQ(drawer.textArray[0]->text, "y");
}

}  // namespace world_space_bars_tests
