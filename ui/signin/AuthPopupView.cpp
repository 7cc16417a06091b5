#include "ui/signin/AuthPopupView.h"

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/IHudState.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"

namespace {

// Over the board's windows, under the modal popups (1100) a sign-in may lead to.
constexpr int kAuthPopupSortingOrder = 1000;
const engine::Color kAuthPopupDim{0, 0, 0, 0.6f};
const engine::Color kAuthPopupEdge{0.27f, 0.22f, 0.17f, 1};
const engine::Color kAuthPopupPanel{0.96f, 0.94f, 0.89f, 1};
const engine::Color kAuthPopupInk{0.12f, 0.12f, 0.15f, 1};
const engine::Color kAuthPopupConfirm{0.3f, 0.74f, 0.36f, 1};
const engine::Color kAuthPopupCancel{0.62f, 0.63f, 0.66f, 1};

MButton_Click& AuthPopupButton(const std::string& name, engine::RectTransform& parent, engine::Vector2 position,
                               engine::Color face, const char* term) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0}, {0.5f, 0}, position, {380, 120});
  auto& image = ui_nodes::Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  auto& label = ui_nodes::Label("Label", rt, {0, 0}, {1, 1}, {}, {-20, 0}, 44, {1, 1, 1, 1});
  label.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*label.gameObject().rectTransform(), term);
  return button;
}

}  // namespace

AuthPopupView::AuthPopupView()
    : _confirmClicked(std::make_unique<engine::rx::Subject<engine::rx::Unit>>()),
      _cancelClicked(std::make_unique<engine::rx::Subject<engine::rx::Unit>>()) {}

AuthPopupView::~AuthPopupView() = default;

void AuthPopupView::Construct(engine::di::Optional<IHudState> hud) { _hud = std::move(hud); }

void AuthPopupView::ShowPopup() {
  if (_hud && _hud->HudExists()) _hud->HideUi();
  Show(true);
}

void AuthPopupView::HidePopup() {
  Show(false);
  if (_hud && _hud->HudExists()) _hud->ShowUi();
}

void AuthPopupView::Start() {
  if (_forwarding) return;
  _forwarding = true;
  if (confirmButton) confirmButton->OnClickSet([this] { _confirmClicked->OnNext(); });
  if (cancelButton) cancelButton->OnClickSet([this] { _cancelClicked->OnNext(); });
}

void AuthPopupView::OnDestroy() { EndStreams(); }

void AuthPopupView::EndStreams() {
  if (_forwarding) {
    if (confirmButton) confirmButton->OnClickEvent.Clear();
    if (cancelButton) cancelButton->OnClickEvent.Clear();
    _forwarding = false;
  }
  _confirmClicked->OnCompleted();
  _cancelClicked->OnCompleted();
}

engine::Template AuthPopupView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kAuthPopupSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        content.gameObject().SetActive(false);
        // The dimmed screen takes the taps meant for what lies under the offer.
        ui_nodes::Plate(ui_nodes::Stretch("Background", content), kAuthPopupDim, true);
        auto& edge = ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {920, 640});
        ui_nodes::Plate(edge, kAuthPopupEdge, true);
        auto& face = ui_nodes::Node("Face", edge, {0, 0}, {1, 1}, {}, {-16, -16});
        ui_nodes::Plate(face, kAuthPopupPanel);
        auto& title = ui_nodes::Label("Title", face, {0.5f, 1}, {0.5f, 1}, {0, -80}, {820, 100}, 56, kAuthPopupInk);
        title.fontStyle = engine::ui::FontBold;
        ui_nodes::Term(*title.gameObject().rectTransform(), TitleKey);
        auto& text = ui_nodes::Label("Text", face, {0.5f, 1}, {0.5f, 1}, {0, -250}, {800, 220}, 42, kAuthPopupInk);
        text.enableWordWrapping = true;
        ui_nodes::Term(*text.gameObject().rectTransform(), TextKey);
        auto& screen = root.AddComponent<AuthPopupView>();
        screen.confirmButton = &AuthPopupButton("ConfirmButton", face, {-210, 100}, kAuthPopupConfirm, ConfirmKey);
        screen.cancelButton = &AuthPopupButton("CancelButton", face, {210, 100}, kAuthPopupCancel, CancelKey);
        screen.contentRootT = &content;
      },
      true);
}

void AuthPopupView::RegisterTemplate() { engine::Templates::Register(TemplateName, MakeTemplate()); }
