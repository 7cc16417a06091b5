/*
 * Builds the sign-in offer and turns its two buttons into click streams. The template creates the
 * card and points the view's fields at the buttons, Start forwards their clicks, and destruction
 * detaches the handlers and completes both streams. Showing and hiding the popup also switch the
 * main HUD off and on.
 */
#include "ui/signin/AuthPopupView.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/IHudState.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"
#include "ui/signin/SignInCard.h"

namespace {

// Over the board's windows, under the modal popups (1100) a sign-in may lead to.
constexpr int kAuthPopupSortingOrder = 1000;
const engine::Color kAuthPopupCancel{0.62f, 0.63f, 0.66f, 1};

}  // namespace

// The streams exist from construction, so a subscriber can attach before Start has wired the
// buttons.
AuthPopupView::AuthPopupView()
    : _confirmClicked(std::make_unique<engine::rx::Subject<engine::rx::Unit>>()),
      _cancelClicked(std::make_unique<engine::rx::Subject<engine::rx::Unit>>()) {}

AuthPopupView::~AuthPopupView() = default;

void AuthPopupView::Construct(engine::di::Optional<IHudState> hud) { _hud = std::move(hud); }

void AuthPopupView::ShowPopup() {
  // Whether a HUD exists is asked again at each show and hide, so one that appears or goes after
  // Construct is taken into account.
  if (_hud && _hud->HudExists()) _hud->HideUi();
  Show(true);
}

void AuthPopupView::HidePopup() {
  Show(false);
  if (_hud && _hud->HudExists()) _hud->ShowUi();
}

void AuthPopupView::Start() {
  // Keeps a repeated Start from setting the handlers again; EndStreams resets the flag.
  if (_forwarding) return;
  _forwarding = true;
  if (confirmButton) confirmButton->OnClickSet([this] { _confirmClicked->OnNext(); });
  if (cancelButton) cancelButton->OnClickSet([this] { _cancelClicked->OnNext(); });
}

void AuthPopupView::OnDestroy() { EndStreams(); }

void AuthPopupView::EndStreams() {
  // The handlers capture this, so they are removed before the view goes, and before the streams
  // complete so that no click is sent into a finished stream. Completion happens even if Start
  // never ran, which tells subscribers that no click will follow.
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
        const signin_card::Card card = signin_card::Make(root, kAuthPopupSortingOrder, {920, 640}, TitleKey);
        auto& face = *card.face;
        auto& text = ui_nodes::Label("Text", face, {0.5f, 1}, {0.5f, 1}, {0, -250}, {800, 220}, 42, signin_card::kInk);
        text.enableWordWrapping = true;
        ui_nodes::Term(*text.gameObject().rectTransform(), TextKey);
        auto& screen = root.AddComponent<AuthPopupView>();
        // Start wires the buttons it finds in these fields, so they have to be set while the
        // template is built. The two sit at -210 and 210, mirrored about the card's centre line.
        screen.confirmButton =
            &signin_card::Button("ConfirmButton", face, {-210, 100}, signin_card::kConfirm, ConfirmKey);
        screen.cancelButton = &signin_card::Button("CancelButton", face, {210, 100}, kAuthPopupCancel, CancelKey);
        QA_TRACE(QaId::Tag(screen.confirmButton.get(), "auth_confirm"));
        QA_TRACE(QaId::Tag(screen.cancelButton.get(), "auth_cancel"));
        screen.contentRootT = card.content;
      },
      true);
}

void AuthPopupView::RegisterTemplate() { engine::Templates::Register(TemplateName, MakeTemplate()); }
