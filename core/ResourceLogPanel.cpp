/*
 * Builds the resource log's interface in code and connects it to a ResourceLogger. Build assembles
 * the canvas, toggle and hidden window and stores references to them in the panel; Start later
 * calls Init, which installs the logger and wires the toggle. From then on each logged line comes
 * back through Redraw, which refreshes the text and forwards the newest line to the game log. The
 * panel owns its logger, so destroying the panel also unlinks the logger.
 */
#include "core/ResourceLogPanel.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

// Under the HUD's canvas, so a HUD control over the same spot takes the tap.
constexpr int kResourceLogSortingOrder = 9;

// Both anchors take the same point, so the node does not stretch with its parent and `size` is its
// full size. With the corner as anchor and pivot, the toggle spans y 4 to 54 and the window starts
// at 60, a gap of 6.
engine::RectTransform& ResourceLogNode(const char* name, engine::Transform& parent, engine::Vector2 anchor,
                                       engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
  auto& rt = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  rt.SetAnchorMin(anchor);
  rt.SetAnchorMax(anchor);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

engine::ui::Text& ResourceLogLabel(engine::RectTransform& rt, float size, engine::ui::TextAlignment alignment) {
  auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
  text.SetFontSize(size);
  text.alignment = alignment;
  text.SetColor({1, 1, 1, 1});
  // The label lies over the button's face and must not catch the tap meant for it.
  text.raycastTarget = false;
  return text;
}

}  // namespace

ResourceLogPanel& ResourceLogPanel::Build(engine::Transform& parent) {
  auto& root = engine::GameObject::CreateUI(ObjectName, &parent);
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = kResourceLogSortingOrder;
  auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
  scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  scaler.screenMatchMode = engine::ui::CanvasScaler::ScreenMatchMode::Expand;
  auto& panel = root.AddComponent<ResourceLogPanel>();

  // The toggle: a small dark tab in the corner, below the HUD's lowest left button.
  auto& toggleRt = ResourceLogNode("Toggle", root.transform(), {0, 0}, {0, 0}, {10, 4}, {140, 50});
  auto& face = toggleRt.gameObject().AddComponent<engine::ui::Image>();
  face.SetColor({0, 0, 0, 0.6f});
  auto& button = toggleRt.gameObject().AddComponent<engine::ui::Button>();
  button.targetGraphic = &face;
  ResourceLogLabel(ResourceLogNode("Label", toggleRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 50}), 28,
                   engine::ui::TextAlignment::Center)
      .SetText("LOG");
  panel.toggleButton = &button;

  // The window: the lines over a dark plate above the toggle; it takes no taps, so the board stays playable.
  auto& windowRt = ResourceLogNode("Window", root.transform(), {0, 0}, {0, 0}, {10, 60}, {700, 260});
  auto& plate = windowRt.gameObject().AddComponent<engine::ui::Image>();
  plate.SetColor({0, 0, 0, 0.6f});
  plate.raycastTarget = false;
  // The lines area leaves equal margins inside the 700 by 260 plate: 12 on the left and right (12
  // + 676 + 12) and 8 above and below (8 + 244 + 8).
  panel.queueText = &ResourceLogLabel(
      ResourceLogNode("Lines", windowRt, {0, 0}, {0, 0}, {12, 8}, {676, 244}), 30, engine::ui::TextAlignment::TopLeft);
  panel.windowRoot = &windowRt.gameObject();
  windowRt.gameObject().SetActive(false);
  return panel;
}

void ResourceLogPanel::Init() {
  // Created once, so a repeated Init keeps the lines already queued.
  if (!_logger) {
    // The component is owned by its scene; the logger only points back at it while the component lives.
    _logger = std::make_unique<ResourceLogger>(std::shared_ptr<IResourceLogPanel>(std::shared_ptr<void>(), this),
                                               maxQueueEntries);
  }
  // Installed before the toggle is looked at, so lines are taken even without a button or outside
  // a testers' build.
  _logger->Init();
  if (!toggleButton) return;
  const bool tester = GameConfigSO::inUse && GameConfigSO::inUse->IAmTester;
  toggleButton->gameObject().SetActive(tester);
  // Init can run more than once; with two listeners a single tap would show the window and hide it
  // again.
  toggleButton->onClick.RemoveAllListeners();
  if (!tester) return;
  toggleButton->onClick.AddListener([self = engine::Ref<ResourceLogPanel>(this)] {
    if (!self || !self->windowRoot) return;
    self->windowRoot->SetActive(!self->windowRoot->activeSelf());
  });
}

void ResourceLogPanel::Redraw(std::string_view text, std::string_view newest) {
  if (queueText) queueText->SetText(std::string(text));
  // Only the logger installed last receives a line, so the panel itself has to pass it on to the
  // game log.
  ResourceLogSink::Write(newest);
}
