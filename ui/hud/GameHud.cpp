#include "ui/hud/GameHud.h"

#include <string>

#include "core/ServiceLocator.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"
#include "ui/hud/GameUI.h"
#include "ui/MButton.h"
#include "ui/hud/UIGoodsContainer.h"
#include "ui/hud/UILiveOpsContainer.h"
#include "ui/screens/EnemyScreen.h"
#include "ui/screens/MenuScreen.h"

namespace GameHud {

namespace {

// Over the board, under the loading screen and the windows.
constexpr int kSortingOrder = 10;
// The menu layer stands over the HUD.
constexpr int kMenuSortingOrder = 20;

engine::RectTransform& Node(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  auto& rt = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  rt.SetAnchorMin(anchor);
  rt.SetAnchorMax(anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

// A side panel for HUD widgets: a column on one screen edge, top-aligned, that lays its widgets out at
// their own sizes; its live-ops container keeps the widget slots in order.
engine::RectTransform& SidePanel(const std::string& name, engine::Transform& parent, float anchorX, float x) {
  auto& rt = Node(name, parent, {anchorX, 0.5f}, {x, 240}, {140, 1000});
  auto& column = rt.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  column.spacing = 16;
  column.childAlignment = engine::ui::TextAnchor::UpperCenter;
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  rt.gameObject().AddComponent<UILiveOpsContainer>();
  return rt;
}

// The goods strip under the top edge: a row of goods drawers (added by the HUD) before its arrow button
// and its divider. Without drawers it stays hidden.
UIGoodsContainer& GoodsStrip(engine::Transform& parent) {
  auto& rt = Node("GoodsContainer", parent, {0.5f, 1}, {0, -260}, {900, 110});
  auto& row = rt.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  row.spacing = 16;
  row.childAlignment = engine::ui::TextAnchor::MiddleCenter;
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  auto& arrowRt = Node("Arrow", rt, {0.5f, 0.5f}, {0, 0}, {70, 90});
  auto& arrowFace = arrowRt.gameObject().AddComponent<engine::ui::Image>();
  arrowFace.SetColor({0.95f, 0.85f, 0.45f, 1});
  auto& arrowLabel =
      Node("Label", arrowRt, {0.5f, 0.5f}, {0, 0}, {70, 90}).gameObject().AddComponent<engine::ui::Text>();
  arrowLabel.SetFontSize(60);
  arrowLabel.alignment = engine::ui::TextAlignment::Center;
  arrowLabel.SetColor({0.12f, 0.1f, 0.08f, 1});
  arrowLabel.raycastTarget = false;
  arrowLabel.SetText(">");
  auto& divider = Node("Divider", rt, {0.5f, 0.5f}, {0, 0}, {6, 90});
  divider.gameObject().AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 0.6f});
  auto& goods = rt.gameObject().AddComponent<UIGoodsContainer>();
  goods._arrowButton = &arrowRt.gameObject().AddComponent<engine::ui::Button>();
  goods._divider = &divider;
  rt.gameObject().SetActive(false);
  return goods;
}

}  // namespace

void BuildMenuLayer(engine::Transform& parent) {
  auto& root = engine::GameObject::CreateUI("MenuUI", &parent);
  root.AddComponent<engine::ui::Canvas>().sortingOrder = kMenuSortingOrder;
  auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
  scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  MenuScreen::Build(root.transform());
  EnemyScreen::Build(root.transform());
}

void Build(engine::Transform& parent) {
  auto& root = engine::GameObject::CreateUI("HUD", &parent);
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
  scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  auto& group = root.AddComponent<engine::ui::CanvasGroup>();

  // The roll button: a yellow face at the bottom centre, labelled in the player's language.
  auto& buttonRt = Node("RollButton", root.transform(), {0.5f, 0}, {0, 260}, {360, 360});
  auto& face = buttonRt.gameObject().AddComponent<engine::ui::Image>();
  face.SetColor({1, 0.76f, 0.22f, 1});
  auto& labelRt = Node("Label", buttonRt, {0.5f, 0.5f}, {0, 0}, {340, 120});
  auto& label = labelRt.gameObject().AddComponent<engine::ui::Text>();
  label.SetFontSize(72);
  label.alignment = engine::ui::TextAlignment::Center;
  label.SetColor({0.12f, 0.1f, 0.08f, 1});
  label.raycastTarget = false;
  auto& term = labelRt.gameObject().AddComponent<engine::ui::LocalizedText>();
  if (auto* locator = ServiceLocator::Instance())
    term.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  term.SetTerm(RollTerm);
  auto& button = buttonRt.gameObject().AddComponent<MButton_Click>();

  auto& hud = root.AddComponent<GameUI>();
  hud.GameCanvasGroup = &group;
  hud.slotsPanelLeft = &SidePanel("SlotsPanelLeft", root.transform(), 0, 72);
  hud.slotsPanelRight = &SidePanel("SlotsPanelRight", root.transform(), 1, -72);
  hud.goodsContainer = &GoodsStrip(root.transform());
  hud.rollButton = &button;
  // The click sound is looked up at the tap: the sound registry is set up after the scene is built.
  button.OnClickSet([hudRef = engine::Ref<GameUI>(&hud)] {
    MSound::Play(ClickSound);
    if (hudRef) hudRef->InvokeThrowDiceAction();
  });
}

}  // namespace GameHud
