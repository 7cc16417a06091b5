/*
 * Builds the gift screen in code and turns its taps into events. MakeTemplate lays out the nodes,
 * then adds the view and hands it the canvas group and both buttons; Awake connects the buttons
 * and hides the content. Show and Hide switch the content node below the root, so the object that
 * carries the view keeps its own active state.
 */
#include "features/remoterewards/RemoteRewardsScreenView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"

namespace {

// With the offer popups, over the HUD (10) and under the reward popups of the overlay.
constexpr int kGiftScreenSortingOrder = 15;
// Black at 0.65 opacity, so about a third of the light behind the screen still comes through.
const engine::Color kGiftScreenDim{0, 0, 0, 0.65f};
const engine::Color kGiftScreenCard{0.98f, 0.94f, 0.84f, 1};
const engine::Color kGiftScreenBox{0.86f, 0.36f, 0.3f, 1};
const engine::Color kGiftScreenRibbon{0.98f, 0.8f, 0.25f, 1};
const engine::Color kGiftScreenInk{0.15f, 0.12f, 0.1f, 1};
const engine::Color kGiftScreenGreen{0.24f, 0.62f, 0.33f, 1};
const engine::Color kGiftScreenClose{0.85f, 0.3f, 0.28f, 1};

}  // namespace

void RemoteRewardsScreenView::Awake() {
  // The content starts active in the template, so it is hidden here until the controller calls
  // Show.
  Hide();
  if (_buttonGetReward) {
    _buttonGetReward->onClick.AddListener([this] {
      if (OnButtonGetRewardClicked.HasSubscribers()) OnButtonGetRewardClicked.Raise();
    });
  }
  if (_buttonClose) {
    // This button has another type than the get-reward one and takes its handler through
    // OnClickSet.
    _buttonClose->OnClickSet([this] {
      if (OnButtonCloseClicked.HasSubscribers()) OnButtonCloseClicked.Raise();
    });
  }
}

void RemoteRewardsScreenView::OnDestroy() {
  // Drops the subscribers, so the controller's handlers are not called through a destroyed view.
  OnButtonGetRewardClicked.Clear();
  OnButtonCloseClicked.Clear();
}

void RemoteRewardsScreenView::Show() {
  // Without a canvas group both Show and Hide do nothing, and IsShown answers false.
  if (_rootCanvasGroup) _rootCanvasGroup->gameObject().SetActive(true);
}

void RemoteRewardsScreenView::Hide() {
  if (_rootCanvasGroup) _rootCanvasGroup->gameObject().SetActive(false);
}

bool RemoteRewardsScreenView::IsShown() const {
  // Looks at the whole hierarchy: content that is active itself still counts as hidden below an
  // inactive parent.
  return _rootCanvasGroup && _rootCanvasGroup->gameObject().activeInHierarchy();
}

void RemoteRewardsScreenView::TraceScreen(bool open) {
  if (_qaShown != open) _qaShown = open;
}

engine::Template RemoteRewardsScreenView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kGiftScreenSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        auto& group = content.gameObject().AddComponent<engine::ui::CanvasGroup>();
        ui_nodes::Plate(ui_nodes::Stretch("Background", content), kGiftScreenDim, true);

        // The card is 860 wide and its texts 720, which leaves 70 on either side when they are
        // centred.
        auto& card = ui_nodes::Node("Card", content, {0.5f, 0.5f}, {0, 0}, {860, 1100});
        ui_nodes::Plate(card, kGiftScreenCard, true);
        auto& title = ui_nodes::Label("Title", card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {720, 100}, 56, kGiftScreenInk);
        title.fontStyle = engine::ui::FontBold;
        ui_nodes::Term(*title.gameObject().rectTransform(), TitleKey);

        // A wrapped box: the body, a vertical and a horizontal ribbon.
        auto& box = ui_nodes::Node("Gift", card, {0.5f, 0.5f}, {0, 120}, {360, 320});
        ui_nodes::Plate(box, kGiftScreenBox);
        // The ribbons span the 360 by 320 box: this one has its full height of 320, the next its
        // full width of 360 and sits 40 above the middle.
        ui_nodes::Plate(ui_nodes::Node("RibbonV", box, {0.5f, 0.5f}, {0, 0}, {60, 320}), kGiftScreenRibbon);
        ui_nodes::Plate(ui_nodes::Node("RibbonH", box, {0.5f, 0.5f}, {0, 40}, {360, 60}), kGiftScreenRibbon);

        auto& description =
            ui_nodes::Label("Description", card, {0.5f, 0}, {0.5f, 0}, {0, 330}, {720, 140}, 38, kGiftScreenInk);
        description.enableWordWrapping = true;
        ui_nodes::Term(*description.gameObject().rectTransform(), DescriptionKey);

        auto& getRt = ui_nodes::Node("GetRewardButton", card, {0.5f, 0}, {0, 150}, {520, 140});
        auto& get = ui_nodes::PlainButton(getRt, kGiftScreenGreen);
        auto& caption = ui_nodes::Label("Label", getRt, {0, 0}, {1, 1}, {}, {}, 48, {1, 1, 1, 1});
        caption.fontStyle = engine::ui::FontBold;
        ui_nodes::Term(*caption.gameObject().rectTransform(), GetRewardKey);

        // Anchored to the card's top right corner and moved 70 inwards on both axes.
        auto& closeRt = ui_nodes::Node("CloseButton", card, {1, 1}, {-70, -70}, {110, 110});
        auto& closeFace = ui_nodes::Plate(closeRt, kGiftScreenClose, true);
        auto& close = closeRt.gameObject().AddComponent<MButton_Click>();
        // The button needs its face named explicitly, as the plate is made apart from it.
        close.buttonFaceImage = &closeFace;
        auto& x = ui_nodes::AddText(ui_nodes::Node("X", closeRt, {0.5f, 0.5f}, {0, 0}, {90, 90}), 60, {1, 1, 1, 1});
        x.fontStyle = engine::ui::FontBold;
        x.SetText("X");

        auto& view = root.AddComponent<RemoteRewardsScreenView>();
        // Awake reads these references; a button left unset here would never raise its event.
        view._rootCanvasGroup = &group;
        view._buttonGetReward = &get;
        view._buttonClose = &close;
      },
      true);
}
