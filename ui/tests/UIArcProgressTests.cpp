#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"
#include "ui/UINodes.h"
#include "ui/components/UIArcProgress.h"

namespace ui_arc_progress_tests {

using engine::GameObject;

// An arc of the default size with both caps, on a canvas.
class UIArcProgressTest : public ::testing::Test {
 protected:
  UIArcProgressTest() {
    harness.Boot();
    auto& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& node = ui_nodes::Node("Arc", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {200, 200});
    arc = &node.gameObject().AddComponent<UIArcProgress>();
    left = &ui_nodes::Node("LeftCap", node, {0.5f, 0.5f}, {0, 0}, {1, 1});
    right = &ui_nodes::Node("RightCap", node, {0.5f, 0.5f}, {0, 0}, {1, 1});
    arc->leftCap = left;
    arc->rightCap = right;
  }
  const engine::ui::VertexHelper& Mesh() {
    arc->RebuildMesh();
    return arc->mesh();
  }
  static float AngleOf(const engine::ui::UIVertex& v) {
    return std::atan2(v.position.y, v.position.x) * 180 / 3.14159265f;
  }

  testing_support::Harness harness;
  UIArcProgress* arc = nullptr;
  engine::RectTransform* left = nullptr;
  engine::RectTransform* right = nullptr;
};

// The band's points: two vertices a point, a quad between neighbours, the arc centred on the x axis; a small
// fill still draws one quad and none draws nothing.
TEST_F(UIArcProgressTest, TheBandHasAPointPerSegmentCoveredAndIsCentredOnTheAxis) {
  struct Case {
    float fill;
    int points;
  };
  for (const Case c : {Case{1, 64}, Case{0.5f, 32}, Case{0.03f, 2}, Case{0.01f, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.fill);
    arc->SetValue(c.fill);
    const auto& mesh = Mesh();
    ASSERT_EQ(mesh.currentVertCount(), 2 * c.points);
    const int quads = c.points == 0 ? 0 : c.points - 1;
    EXPECT_EQ(mesh.currentIndexCount(), 6 * quads);
    if (c.points == 0) continue;
    const float half = 180 * c.fill / 2;
    EXPECT_NEAR(AngleOf(mesh.vertices.front()), -half, 1e-3f);
    EXPECT_NEAR(AngleOf(mesh.vertices.back()), half, 1e-3f);
    EXPECT_NEAR(mesh.vertices[0].position.magnitude(), 100, 1e-3f) << "outer first";
    EXPECT_NEAR(mesh.vertices[1].position.magnitude(), 80, 1e-3f) << "then inner";
    EXPECT_EQ(mesh.vertices[1].uv0.y, 0);
    EXPECT_EQ(mesh.vertices[2 * c.points - 2].uv0.x, 1);
    const std::vector<int> first(mesh.indices.begin(), mesh.indices.begin() + 6);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 3, 0, 3, 2}));
  }
}

// The caps stand on the band's middle at the ends, capSize square, and hide with an empty arc; a value
// outside 0..1 is clamped.
TEST_F(UIArcProgressTest, TheCapsFollowTheEndsAndHideAtZero) {
  arc->SetValue(0.5f);
  EXPECT_TRUE(left->gameObject().activeSelf());
  const engine::Vector2 expected = UIArcProgress::GetPointOnArc(45, 90);
  EXPECT_NEAR(right->anchoredPosition().x, expected.x, 1e-3f);
  EXPECT_NEAR(right->anchoredPosition().y, expected.y, 1e-3f);
  EXPECT_NEAR(left->anchoredPosition().y, -expected.y, 1e-3f);
  EXPECT_EQ(left->sizeDelta(), (engine::Vector2{20, 20}));
  arc->SetValue(-2);
  EXPECT_EQ(arc->Value(), 0);
  EXPECT_FALSE(left->gameObject().activeSelf());
  EXPECT_FALSE(right->gameObject().activeSelf());
  EXPECT_EQ(Mesh().currentVertCount(), 0);
  arc->SetValue(7);
  EXPECT_EQ(arc->Value(), 1);
  EXPECT_TRUE(right->gameObject().activeSelf());
}

}  // namespace ui_arc_progress_tests
