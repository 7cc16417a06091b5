/*
 * Follows a custom graphic's mesh from filling, through a modifier on the same object, to the
 * composed frame. Strip counts its fills, so the test can tell a cached mesh from a rebuilt one,
 * and Shine leaves a mark in uv2 that shows it ran on the finished vertices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SceneRenderer.h"
#include "engine/tests/UiTestSupport.h"

namespace canvas_mesh_tests {

using engine::Color;
using engine::Vector3;
using namespace engine::ui;

// A ring segment strip across the rect's width: `segments` quads, two vertices per step.
class Strip : public Graphic {
 public:
  // Must be at least 1, since it is the divisor for the vertex positions.
  int segments = 4;
  int fills = 0;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    ++fills;
    vh.Clear();
    const auto r = rectTransform().rect();
    // Runs one step past the quads to close the right edge: 63 segments give 64 steps and 128
    // vertices.
    for (int i = 0; i <= segments; ++i) {
      const float x = r.xMin() + r.width * static_cast<float>(i) / segments;
      vh.AddVert({x, r.yMin(), 0}, color(), {});
      vh.AddVert({x, r.yMax(), 0}, color(), {});
      if (i > 0) {
        // b is this step's bottom vertex and b - 2 the previous one. For i = 1 the triangles are
        // 0, 1, 3 and 3, 2, 0, which wind the same way. The numbering relies on the helper having
        // been cleared first.
        const int b = 2 * i;
        vh.AddTriangle(b - 2, b - 1, b + 1);
        vh.AddTriangle(b + 1, b, b - 2);
      }
    }
  }
};

class Shine : public engine::Component, public IMeshModifier {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    for (auto& v : vh.vertices) v.uv2 = {v.position.x, 1, 0, 0};
  }
};

class CanvasMeshTest : public UiFixture {};

TEST_F(CanvasMeshTest, CustomMeshIsFilledAtTheCanvasUpdateAndModified) {
  auto& node = Node("Strip", {0, 0}, {100, 20});
  auto& strip = node.gameObject().AddComponent<Strip>();
  strip.segments = 63;
  node.gameObject().AddComponent<Shine>();
  h.RunFrames(1);
  EXPECT_EQ(strip.fills, 1);
  EXPECT_EQ(strip.mesh().currentVertCount(), 128);
  EXPECT_EQ(strip.mesh().currentIndexCount(), 63 * 6);
  // Vertex 127 is the top right corner, at half the width of 100 from the centre.
  EXPECT_FLOAT_EQ(strip.mesh().vertices[127].uv2.x, 50);

  // Nothing changed: no refill. A new size refills with the new extent.
  h.RunFrames(1);
  EXPECT_EQ(strip.fills, 1);
  node.SetSizeDelta({200, 20});
  h.RunFrames(1);
  EXPECT_EQ(strip.fills, 2);
  EXPECT_FLOAT_EQ(strip.mesh().vertices.back().position.x, 100);

  strip.segments = 2;
  // segments is a plain field, so the graphic has to be told that its mesh is stale.
  strip.SetVerticesDirty();
  h.RunFrames(1);
  EXPECT_EQ(strip.mesh().currentVertCount(), 6);

  // Drawn from the mesh, its colour times the group alpha.
  strip.SetColor({0, 1, 0, 1});
  node.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  h.RunFrames(1);
  const auto list = engine::SceneRenderer::Compose(1080, 1920);
  bool found = false;
  // Two segments make 6 vertices and 4 triangles, or 12 indices, which identifies the strip's
  // command among the others.
  for (const auto& cmd : list.commands)
    if (cmd.vertices.size() == 6 && cmd.indices.size() == 12) {
      found = true;
      EXPECT_EQ(cmd.vertices[0].color.g, 255);
      EXPECT_NEAR(cmd.vertices[0].color.a, 128, 1);
      EXPECT_NEAR(cmd.vertices[0].x, 440, 1e-3f);  // left edge, in frame pixels
    }
  EXPECT_TRUE(found);
}

}  // namespace canvas_mesh_tests
