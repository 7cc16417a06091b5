#include "ui/hud/GameHud.h"

#include <string>

#include "board/windows/BusinessWindow.h"
#include "board/windows/KioskWindow.h"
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
#include "ui/MButton.h"
#include "ui/UIContainer.h"
#include "ui/UINodes.h"
#include "ui/hud/GameUI.h"
#include "ui/hud/MenuUI.h"
#include "ui/hud/TilePanelDrawer.h"
#include "ui/hud/UI.h"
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
constexpr engine::Color kDarkInk{0.12f, 0.1f, 0.08f, 1};

using ui_nodes::Node;

// A dark centred label filling the middle of `parent`.
engine::ui::Text& Label(engine::RectTransform& parent, engine::Vector2 size, int fontSize) {
  return ui_nodes::AddText(Node("Label", parent, {0.5f, 0.5f}, {0, 0}, size), fontSize, kDarkInk);
}

// A small grey button with a fixed label, for the tester moves.
MButton_Click& TesterButton(const std::string& name, engine::RectTransform& parent, engine::Vector2 position,
                            const char* caption) {
  auto& rt = Node(name, parent, {0.5f, 0}, position, {120, 110});
  rt.gameObject().AddComponent<engine::ui::Image>().SetColor({0.75f, 0.78f, 0.82f, 1});
  Label(rt, {120, 100}, 52).SetText(caption);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  rt.gameObject().SetActive(false);
  return button;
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
  Label(arrowRt, {70, 90}, 60).SetText(">");
  auto& divider = Node("Divider", rt, {0.5f, 0.5f}, {0, 0}, {6, 90});
  divider.gameObject().AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 0.6f});
  auto& goods = rt.gameObject().AddComponent<UIGoodsContainer>();
  goods._arrowButton = &arrowRt.gameObject().AddComponent<engine::ui::Button>();
  goods._divider = &divider;
  rt.gameObject().SetActive(false);
  return goods;
}

}  // namespace

MenuUI& BuildMenuLayer(engine::Transform& parent) {
  auto& root = engine::GameObject::CreateUI("MenuUI", &parent);
  auto& menu = root.AddComponent<MenuUI>();
  root.AddComponent<engine::ui::Canvas>().sortingOrder = kMenuSortingOrder;
  auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
  scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  MenuScreen::Build(root.transform());
  EnemyScreen::Build(root.transform());
  return menu;
}

UI& BuildFacade(engine::Transform& parent, GameUI& hud, MenuUI& menu) {
  auto& facade = engine::GameObject::Create("UI", &parent).AddComponent<UI>();
  facade.gameUI = &hud;
  facade.menuUI = &menu;
  return facade;
}

GameUI& Build(engine::Transform& parent) {
  auto& root = engine::GameObject::CreateUI("HUD", &parent);
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
  scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  auto& group = root.AddComponent<engine::ui::CanvasGroup>();
  // The loading screen reveals the HUD when it hides.
  group.alpha = 0;

  // The map HUD root: hidden off the board by a canvas group, so its parts keep their state.
  auto& mapRoot = ui_nodes::Stretch("MapRoot", root.transform());
  auto& container = root.AddComponent<UIContainerBasic>();
  container.Root = &mapRoot;
  container.startShown = true;
  container._showInstant = container._hideInstant = true;
  container._containerAnimator = &root.AddComponent<UIContainerAnimatorBasic>();

  // The roll button: a yellow face at the bottom centre, labelled in the player's language.
  auto& buttonRt = Node("RollButton", mapRoot, {0.5f, 0}, {0, 260}, {360, 360});
  auto& face = buttonRt.gameObject().AddComponent<engine::ui::Image>();
  face.SetColor({1, 0.76f, 0.22f, 1});
  auto& label = Label(buttonRt, {340, 120}, 72);
  auto& term = label.gameObject().AddComponent<engine::ui::LocalizedText>();
  if (auto* locator = ServiceLocator::Instance())
    term.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  term.SetTerm(RollTerm);
  auto& button = buttonRt.gameObject().AddComponent<MButton_Click>();

  auto& hud = root.AddComponent<GameUI>();
  hud.GameCanvasGroup = &group;
  hud.rootCanvasGroup = &group;
  hud.mapRootT = &container;
  hud.slotsPanelLeft = &SidePanel("SlotsPanelLeft", root.transform(), 0, 72);
  hud.slotsPanelRight = &SidePanel("SlotsPanelRight", root.transform(), 1, -72);
  hud.goodsContainer = &GoodsStrip(root.transform());
  hud.rollButton = &button;
  hud.tilePanelDrawer = &TilePanelDrawer::Build(root.transform());
  hud.kioskWindow = &KioskWindow::Build(root.transform());
  hud.businessWindow = &BusinessWindow::Build(root.transform());
  // The click sound is looked up at the tap: the sound registry is set up after the scene is built.
  button.OnClickSet([hudRef = engine::Ref<GameUI>(&hud)] {
    MSound::Play(ClickSound);
    if (hudRef) hudRef->InvokeThrowDiceAction();
  });

  // The tester moves, left of the roll button; the HUD shows them in tester builds only.
  hud.moveByOneButton = &TesterButton("MoveByOneButton", mapRoot, {-330, 200}, MoveByOneLabel);
  hud.moveByTwoButton = &TesterButton("MoveByTwoButton", mapRoot, {-330, 340}, MoveByTwoLabel);

  // The energy timer over the roll button, shown while energy is below the maximum.
  auto& timerRt = Node("EnergyTimer", mapRoot, {0.5f, 0}, {0, 490}, {360, 70});
  timerRt.gameObject().AddComponent<engine::ui::Image>().SetColor({0.1f, 0.1f, 0.12f, 0.7f});
  auto& timer = Label(timerRt, {340, 60}, 44);
  timer.SetColor({1, 1, 1, 1});
  hud.energyTimerParent = &timerRt.gameObject();
  hud.energyTimerText = &timer;
  timerRt.gameObject().SetActive(false);
  return hud;
}

}  // namespace GameHud
