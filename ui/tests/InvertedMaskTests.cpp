#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/Harness.h"
#include "engine/animation/Animation.h"
#include "ui/tutorial/mask/InvertedMaskBlocks.h"
#include "ui/tutorial/mask/InvertedMaskView.h"

namespace inverted_mask_tests {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// An overlay canvas of 200 x 400 pixels holding the blocks' reference rectangle over all of it, the four
// blocks in it, and a target on the same canvas.
class InvertedMaskTest : public ::testing::Test {
 protected:
  InvertedMaskTest() {
    h.Boot();
    canvas = &GameObject::CreateUI("Canvas").AddComponent<engine::ui::Canvas>();
    auto& canvasT = Rect(canvas->transform());
    canvasT.SetSizeDelta({200, 400});
    canvasT.SetAnchoredPosition({100, 200});
    reference = &Rect(GameObject::CreateUI("Reference", &canvas->transform()).transform());
    reference->SetSizeDelta({200, 400});
    GameObject& blocksObject = GameObject::CreateUI("Blocks", &reference->transform());
    blocks = &blocksObject.AddComponent<InvertedMaskBlocks>();
    blocks->_canvasRect = reference;
    blocks->_leftBlock = &Block("Left");
    blocks->_rightBlock = &Block("Right");
    blocks->_upBlock = &Block("Up");
    blocks->_downBlock = &Block("Down");
    target = &Rect(GameObject::CreateUI("Target", &canvas->transform()).transform());
    target->SetSizeDelta({40, 20});
  }

  static RectTransform& Rect(engine::Transform& t) { return static_cast<RectTransform&>(t); }
  RectTransform& Block(const char* name) { return Rect(GameObject::CreateUI(name, &reference->transform()).transform()); }

  // Is the point of the reference's local space (origin at its centre) covered by one of the blocks? An
  // overlay canvas's world x, y are screen pixels.
  bool Covered(Vector2 local) const {
    const auto corner = reference->GetWorldCorners()[0];
    const Vector2 point{corner.x + local.x + 100, corner.y + local.y + 200};
    for (RectTransform* block : {blocks->_leftBlock.get(), blocks->_rightBlock.get(), blocks->_upBlock.get(),
                                 blocks->_downBlock.get()})
      if (block->rect().width > 0 && block->rect().height > 0 &&
          engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*block, point, nullptr))
        return true;
    return false;
  }
  // Opens the hole over the target, placed with its centre at `center` (in the reference's local space),
  // and runs the frames the layout takes.
  void HoleAt(Vector2 center) {
    target->SetAnchoredPosition(center);
    task = blocks->ShowExcludeRect(target);
    h.RunFrames(20);
  }
  static Vector2 Size(const engine::Ref<RectTransform>& block) { return block->sizeDelta(); }

  testing_support::Harness h{1.0 / 60};
  engine::ui::Canvas* canvas = nullptr;
  RectTransform* reference = nullptr;
  RectTransform* target = nullptr;
  InvertedMaskBlocks* blocks = nullptr;
  engine::Task<> task;
};

TEST_F(InvertedMaskTest, FullCoverSwallowsEveryTapAndAHoleOpensExactlyTheTarget) {
  blocks->SetMaxSize();
  for (Vector2 p : {Vector2{-99, -199}, Vector2{0, 0}, Vector2{99, 199}}) EXPECT_TRUE(Covered(p));

  HoleAt({0, -50});  // the target spans x -20..20, y -60..-40
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(Covered({0, -50})) << "the target's middle is open";
  EXPECT_FALSE(Covered({-19, -59}));
  EXPECT_FALSE(Covered({19, -41}));
  for (Vector2 side : {Vector2{-21, -50}, Vector2{21, -50}, Vector2{0, -61}, Vector2{0, -39}})
    EXPECT_TRUE(Covered(side)) << side.x << "," << side.y;
  EXPECT_EQ(Size(blocks->_upBlock), Vector2(200, 240));
  EXPECT_EQ(Size(blocks->_leftBlock), Vector2(80, 20));
}

TEST_F(InvertedMaskTest, TargetsBeyondTheEdgesCloseTheBlocksThereToNothing) {
  HoleAt({0, 300});  // wholly above the reference rectangle
  EXPECT_EQ(Size(blocks->_upBlock).y, 0) << "the up block gets no height";
  EXPECT_EQ(Size(blocks->_downBlock), Vector2(200, 490)) << "the down block reaches past the whole reference";
  EXPECT_TRUE(Covered({0, 0}));

  HoleAt({-100, 0});  // half off the left edge: x -120..-80
  EXPECT_EQ(Size(blocks->_leftBlock).x, 0) << "no left block";
  EXPECT_FALSE(Covered({-95, 0})) << "the hole runs to the edge";
  EXPECT_TRUE(Covered({-75, 0}));
}

TEST_F(InvertedMaskTest, AFullCoverDuringAPendingLayoutKeepsTheCover) {
  target->SetAnchoredPosition({0, 0});
  task = blocks->ShowExcludeRect(target);
  h.RunFrames(1);
  ASSERT_FALSE(task.IsCompleted()) << "the layout waits for the target to settle";
  blocks->SetMaxSize();
  h.RunFrames(20);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(Covered({0, 0})) << "the layout found no hole";
  EXPECT_EQ(Size(blocks->_leftBlock), Vector2(200, 400));
}

TEST_F(InvertedMaskTest, ATargetThatKeepsMovingIsLaidOutWhereItStandsAfter90Frames) {
  target->SetAnchoredPosition({-60, 0});
  task = blocks->ShowExcludeRect(target);
  int frames = 0;
  while (!task.IsCompleted() && frames < 200) {
    target->SetAnchoredPosition(target->anchoredPosition() + Vector2{0.5f, 0});
    h.RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_GE(frames, 89);
  EXPECT_LE(frames, 92);
  const float standing = target->anchoredPosition().x;
  // The left block reaches to the target's left edge as it stood when the layout was made.
  EXPECT_NEAR(Size(blocks->_leftBlock).x, 100 + standing - 20, 1.0f);
}

// The circle draws above a target whose canvas sorts above the mask's: a later layer (by the layers' order
// values, not their ids) takes the target's layer and order plus one; a lower order on the same layer
// leaves the circle with the mask.
TEST_F(InvertedMaskTest, TheCircleSortsAboveATargetCanvasDrawnAboveTheMask) {
  const auto layers = engine::ui::SortingLayers::All();
  engine::ui::SortingLayers::Set({{"Default", 0, 0}, {"Popups", 7, 2}, {"Back", 3, 1}});
  auto& view = GameObject::CreateUI("Mask", &canvas->transform()).AddComponent<InvertedMaskView>();
  view._animation = &GameObject::CreateUI("Circle", &view.transform()).AddComponent<engine::Animation>();
  canvas->sortingOrder = 5;
  auto& targetCanvas = target->gameObject().AddComponent<engine::ui::Canvas>();
  targetCanvas.overrideSorting = true;

  struct Case {
    int layer, order;
    bool above;
  };
  for (const Case& c : {Case{7, 0, true}, Case{3, 9, true}, Case{0, 6, true}, Case{0, 5, false}, Case{0, 2, false}}) {
    targetCanvas.sortingLayerID = c.layer;
    targetCanvas.sortingOrder = c.order;
    EXPECT_EQ(InvertedMaskView::IsDrawnAbove(targetCanvas, *canvas), c.above) << c.layer << "/" << c.order;
    view.PlaceCircleAbove(target);
    ASSERT_TRUE(view._circleCanvas);
    EXPECT_EQ(view._circleCanvas->overrideSorting, c.above);
    if (c.above) {
      EXPECT_EQ(view._circleCanvas->sortingLayerID, c.layer);
      EXPECT_EQ(view._circleCanvas->sortingOrder, c.order + 1);
    }
  }
  EXPECT_EQ(InvertedMaskView::FindSortingCanvas(*target), &targetCanvas);
  targetCanvas.overrideSorting = false;
  EXPECT_EQ(InvertedMaskView::FindSortingCanvas(*target), canvas) << "a nested canvas that does not sort alone";
  engine::ui::SortingLayers::Set(layers);
}

}  // namespace inverted_mask_tests
