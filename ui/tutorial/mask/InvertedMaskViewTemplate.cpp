#include "ui/tutorial/mask/InvertedMaskViewTemplate.h"

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/UINodes.h"
#include "ui/tutorial/mask/InvertedMaskBlocks.h"
#include "ui/tutorial/mask/InvertedMaskRectView.h"
#include "ui/tutorial/mask/InvertedMaskView.h"

namespace InvertedMaskViewTemplate {

namespace {

// Each block darkens what it covers around a hole; the blocks' group keeps them clear under the full cover.
const engine::Color kMaskBlockShade{0, 0, 0, 0.35f};

engine::RectTransform& MaskBlock(const char* name, engine::RectTransform& parent) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  ui_nodes::Plate(rt, kMaskBlockShade, true);
  return rt;
}

engine::AnimationClipPtr CirclePulse() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "TutorialCirclePulse";
  clip->length = 1.0f;
  clip->loop = true;
  // From its smallest scale, which the view sizes the circle for, to 1.2 and back.
  constexpr float smallest = InvertedMaskView::RingPulseSmallest;
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
    clip->curves.push_back({"", axis, engine::AnimationCurve({{0, smallest}, {0.5f, 1.2f}, {1, smallest}}), {}, {}});
  return clip;
}

void BuildMaskView(engine::GameObject& root) {
  ui_nodes::ScreenCanvas(root, SortingOrder);
  auto& view = root.AddComponent<InvertedMaskView>();

  auto& blocksRt = ui_nodes::Stretch("Blocks", root.transform());
  auto& blocks = blocksRt.gameObject().AddComponent<InvertedMaskBlocks>();
  blocks._canvasRect = &blocksRt;
  blocks._shade = &blocksRt.gameObject().AddComponent<engine::ui::CanvasGroup>();
  blocks._leftBlock = &MaskBlock("LeftBlock", blocksRt);
  blocks._rightBlock = &MaskBlock("RightBlock", blocksRt);
  blocks._upBlock = &MaskBlock("UpBlock", blocksRt);
  blocks._downBlock = &MaskBlock("DownBlock", blocksRt);
  view._blocks = &blocks;

  // The highlight rectangle shows through a group that keeps it translucent, so the control under the hole
  // stays readable while its shape lights up.
  auto& layer = ui_nodes::Stretch("HighlightLayer", root.transform());
  auto& layerGroup = layer.gameObject().AddComponent<engine::ui::CanvasGroup>();
  layerGroup.alpha = 0.4f;
  layerGroup.blocksRaycasts = false;
  layerGroup.interactable = false;
  auto& rectViewRt = ui_nodes::Stretch("HighlightRect", layer);
  auto& rectView = rectViewRt.gameObject().AddComponent<InvertedMaskRectView>();
  rectView._canvasGroup = &rectViewRt.gameObject().AddComponent<engine::ui::CanvasGroup>();
  rectView._overlayImage = &ui_nodes::Plate(ui_nodes::Stretch("Overlay", rectViewRt), {0, 0, 0, 0.5f});
  rectView._maskImage = &ui_nodes::Plate(ui_nodes::Node("Hole", rectViewRt, {0.5f, 0.5f}, {0, 0}, {0, 0}),
                                         engine::Color::white());
  view._rectView = &rectView;

  auto& highlightRt = ui_nodes::Node("HighlightImage", root.transform(), {0.5f, 0.5f}, {0, 0}, {260, 260});
  auto& highlight = ui_nodes::Plate(highlightRt, engine::Color::white());
  highlight.SetSprite(engine::Sprites::Get("tutorial_highlight"));
  view._highlightImage = &highlight;
  // The circle rides on the highlight image, so it stands where the highlight was moved to.
  auto& circleRt = ui_nodes::Node("Circle", highlightRt, {0.5f, 0.5f}, {0, 0}, {200, 200});
  ui_nodes::Plate(circleRt, engine::Color::white()).SetSprite(engine::Sprites::Get("tutorial_circle"));
  auto& animation = circleRt.gameObject().AddComponent<engine::Animation>();
  animation.playAutomatically = false;
  animation.wrapMode = engine::WrapMode::Loop;
  // The ring spans a good part of the screen, and each new size of it has the window redraw all under it:
  // 30 sizes a second pulse as smoothly at half the cost.
  animation.samplesPerSecond = 30;
  animation.SetClip(CirclePulse());
  view._animation = &animation;
  highlightRt.gameObject().SetActive(false);
}

}  // namespace

void Register() { engine::Templates::Register(Name, engine::Template(Name, BuildMaskView, true)); }

}  // namespace InvertedMaskViewTemplate
