#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/Harness.h"
#include "engine/animation/Animation.h"
#include "engine/LogCapture.h"
#include "engine/ui/Graphic.h"
#include "ui/tutorial/mask/InvertedMaskRectView.h"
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
    blocks->_shade = &blocksObject.AddComponent<engine::ui::CanvasGroup>();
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

// The full cover swallows taps without darkening the screen; the blocks shade only around a hole, and a
// full cover after it clears them again.
TEST_F(InvertedMaskTest, FullCoverSwallowsEveryTapAndAHoleOpensExactlyTheTarget) {
  blocks->SetMaxSize();
  for (Vector2 p : {Vector2{-99, -199}, Vector2{0, 0}, Vector2{99, 199}}) EXPECT_TRUE(Covered(p));
  EXPECT_EQ(blocks->_shade->alpha, 0) << "the full cover is clear";

  HoleAt({0, -50});  // the target spans x -20..20, y -60..-40
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(Covered({0, -50})) << "the target's middle is open";
  EXPECT_FALSE(Covered({-19, -59}));
  EXPECT_FALSE(Covered({19, -41}));
  for (Vector2 side : {Vector2{-21, -50}, Vector2{21, -50}, Vector2{0, -61}, Vector2{0, -39}})
    EXPECT_TRUE(Covered(side)) << side.x << "," << side.y;
  EXPECT_EQ(Size(blocks->_upBlock), Vector2(200, 240));
  EXPECT_EQ(Size(blocks->_leftBlock), Vector2(80, 20));
  EXPECT_EQ(blocks->_shade->alpha, 1) << "the blocks shade around the hole";
  blocks->SetMaxSize();
  EXPECT_EQ(blocks->_shade->alpha, 0);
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
  EXPECT_EQ(blocks->_shade->alpha, 0) << "a cover without a hole stays clear";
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

// The highlight rectangle over a target: a view with its overlay over the whole canvas, its hole and group.
class InvertedMaskHighlightTest : public InvertedMaskTest {
 protected:
  InvertedMaskHighlightTest() {
    auto& viewObject = GameObject::CreateUI("Mask", &canvas->transform());
    Rect(viewObject.transform()).SetSizeDelta({200, 400});
    view = &viewObject.AddComponent<InvertedMaskView>();
    view->_blocks = blocks;
    auto& rectObject = GameObject::CreateUI("HighlightRect", &viewObject.transform());
    rectView = &rectObject.AddComponent<InvertedMaskRectView>();
    rectView->_canvasGroup = &rectObject.AddComponent<engine::ui::CanvasGroup>();
    auto& overlay = GameObject::CreateUI("Overlay", &rectObject.transform());
    Rect(overlay.transform()).SetSizeDelta({200, 400});
    rectView->_overlayImage = &overlay.AddComponent<engine::ui::Image>();
    rectView->_maskImage = &GameObject::CreateUI("Hole", &rectObject.transform()).AddComponent<engine::ui::Image>();
    view->_rectView = rectView;
    // Built after its fields, as the view asset makes it.
    rectView->_canvasGroup->alpha = 0;
    rectView->_overlayImage->gameObject().SetActive(false);
    target->SetAnchoredPosition({30, -50});
  }
  RectTransform& Hole() const { return rectView->_maskImage->rectTransform(); }
  float Alpha() const { return rectView->_canvasGroup->alpha; }
  void Run(engine::Task<>& t, int frames = 200) {
    for (int i = 0; i < frames && !t.IsCompleted(); ++i) h.RunFrames(1);
  }

  InvertedMaskView* view = nullptr;
  InvertedMaskRectView* rectView = nullptr;
};

// Shown, the hole lies over the target at its size and the group is opaque; hidden, both go back to
// nothing and the overlay's object is off. A target with an image lends its shape; one without gets a
// plain white rectangle.
TEST_F(InvertedMaskHighlightTest, ShowGrowsTheHoleOverTheTargetAndHideShrinksItAway) {
  auto& image = target->gameObject().AddComponent<engine::ui::Image>();
  image.type = engine::ui::Image::Type::Sliced;
  image.fillCenter = false;
  image.pixelsPerUnitMultiplier = 2;
  image.SetColor({1, 0, 0, 0.5f});
  task = view->Highlight(&image, nullptr);
  for (int i = 0; i < 100 && Alpha() == 0; ++i) h.RunFrames(1);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Hole().sizeDelta().x, 40) << "the hole grows from nothing";
  Run(task);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(Alpha(), 1);
  EXPECT_NEAR(Hole().sizeDelta().x, 40, 0.01f);
  EXPECT_NEAR(Hole().sizeDelta().y, 20, 0.01f);
  EXPECT_NEAR(Hole().anchoredPosition().x, 30, 0.01f);
  EXPECT_NEAR(Hole().anchoredPosition().y, -50, 0.01f);
  EXPECT_EQ(rectView->_maskImage->type, engine::ui::Image::Type::Sliced);
  EXPECT_FALSE(rectView->_maskImage->fillCenter);
  EXPECT_EQ(rectView->_maskImage->pixelsPerUnitMultiplier, 2);
  EXPECT_EQ(rectView->_maskImage->color(), engine::Color::white()) << "drawn opaque white";
  ASSERT_TRUE(view->_highlightImage == nullptr);

  task = view->UnHighlight();
  Run(task);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Hole().sizeDelta(), Vector2(0, 0));
  EXPECT_FALSE(rectView->_overlayImage->gameObject().activeSelf());

  task = view->Highlight(nullptr, target);
  Run(task);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(rectView->_maskImage->type, engine::ui::Image::Type::Simple);
  EXPECT_TRUE(rectView->_maskImage->fillCenter);
  EXPECT_EQ(rectView->_maskImage->pixelsPerUnitMultiplier, 1);
}

// A hide or a reset that comes while the show still waits for its target to settle ends that show: it
// neither grows the hole nor fades in afterwards.
TEST_F(InvertedMaskHighlightTest, AShowEndedByALaterHideOrResetStaysHidden) {
  for (bool reset : {false, true}) {
    task = rectView->Show(nullptr, target);
    h.RunFrames(1);
    ASSERT_FALSE(task.IsCompleted());
    engine::Task<> hide;
    if (reset)
      rectView->ResetImmediate();
    else
      hide = rectView->Hide();
    Run(task);
    if (!reset) Run(hide);
    ASSERT_TRUE(task.IsCompleted()) << reset;
    h.RunFrames(60);
    EXPECT_EQ(Alpha(), 0) << reset;
    EXPECT_EQ(Hole().sizeDelta(), Vector2(0, 0)) << reset;
  }
}

// A target of no height waits out its 90 frames and shows nothing, the group keeping its alpha; neither an
// image nor a rectangle is an error that changes nothing.
TEST_F(InvertedMaskHighlightTest, ATargetOfNoHeightOrNoTargetShowsNothing) {
  target->SetSizeDelta({40, 0});
  rectView->_canvasGroup->alpha = 0.3f;
  task = rectView->Show(nullptr, target);
  int frames = 0;
  while (!task.IsCompleted() && frames < 200) {
    h.RunFrames(1);
    ++frames;
  }
  EXPECT_GE(frames, 89);
  EXPECT_LE(frames, 92);
  EXPECT_EQ(Alpha(), 0.3f) << "no fade began";

  engine::LogCapture log;
  task = view->Highlight(nullptr, nullptr);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Mask highlight image is null")) << log.Dump();
}

// Hiding the whole view resets the highlight rectangle at once.
TEST_F(InvertedMaskHighlightTest, HidingTheViewResetsTheHighlightAtOnce) {
  task = view->Highlight(nullptr, target);
  Run(task);
  ASSERT_EQ(Alpha(), 1);
  view->Hide();
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Hole().sizeDelta(), Vector2(0, 0));
  EXPECT_FALSE(view->gameObject().activeSelf());
}

}  // namespace inverted_mask_tests
