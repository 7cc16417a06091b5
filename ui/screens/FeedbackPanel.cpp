/*
 * Builds the feedback form as a template and runs it: Show activates the panel and animates the
 * card in, SendFeedback checks the request and hands a mail link to the platform, Hide deactivates
 * the panel. The time of the last mail is kept in the player stats rather than in the panel, so
 * the waiting time does not depend on this object. Services are looked up at each use and may be
 * absent; each use has a fallback.
 */
#include "ui/screens/FeedbackPanel.h"

#include <string>

#include "config/EMiscType.h"
#include "config/IMiscInfoDataProvider.h"
#include "core/ILocalization.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/IUserAuthenticationController.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IUserDialogs.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"
#include "ui/screens/FeedbackMail.h"

namespace {

// Null when there is no locator, so callers test the result before using it.
template <class T>
std::shared_ptr<T> FeedbackService() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}

// Without a localization service the key itself becomes the text, so a dialog still has something
// to show.
std::string FeedbackTerm(const char* key) {
  const auto localization = FeedbackService<ILocalization>();
  return localization ? localization->Get(key) : std::string(key);
}

void FeedbackFailure(const std::string& text) {
  if (const auto dialogs = FeedbackService<IUserDialogs>()) dialogs->Failure(text);
}

// Over the settings screen.
constexpr int kFeedbackSortingOrder = 30;
const engine::Color kFeedbackDim{0, 0, 0, 0.6f};
const engine::Color kFeedbackCard{0.97f, 0.95f, 0.9f, 1};
const engine::Color kFeedbackField{1, 1, 1, 1};
const engine::Color kFeedbackInk{0.14f, 0.12f, 0.1f, 1};
const engine::Color kFeedbackGreen{0.24f, 0.62f, 0.33f, 1};
const engine::Color kFeedbackRed{0.85f, 0.3f, 0.28f, 1};

// Makes `rt` a button with a centred label filling it. Pass either `term` for a localized caption
// or `text` for a literal one; the other is null and skipped.
MButton_Click& FeedbackButton(engine::RectTransform& rt, engine::Color color, const char* term, const char* text) {
  auto& face = ui_nodes::Plate(rt, color, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &face;
  auto& label = ui_nodes::Label("Label", rt, {0, 0}, {1, 1}, {}, {}, 44, {1, 1, 1, 1});
  label.fontStyle = engine::ui::FontBold;
  if (term) ui_nodes::Term(*label.gameObject().rectTransform(), term);
  if (text) label.SetText(text);
  return button;
}

}  // namespace

// Both buttons lead to Hide: close dismisses the form, OK dismisses the success view that covers
// it after a mail.
void FeedbackPanel::Start() {
  if (_closeButton) _closeButton->OnClickSet([this] { Hide(); });
  if (_okButton) _okButton->OnClickSet([this] { Hide(); });
}

// Puts the form back to its writing state, so an opening after a sent mail does not start on the
// success view.
void FeedbackPanel::OnEnable() {
  if (_view) _view->gameObject().SetActive(true);
  if (_successView) _successView->SetActive(false);
  if (_sendFeedbackButton) _sendFeedbackButton->OnClickSet([this] { SendFeedback(); });
}

// The tweens act on the view and its canvas group, so they are stopped before those objects go
// away.
void FeedbackPanel::OnDestroy() {
  if (_moveTween) _moveTween->Kill();
  if (_fadeTween) _fadeTween->Kill();
  if (_closeButton) _closeButton->OnClickEvent.Clear();
}

void FeedbackPanel::Show() {
  gameObject().SetActive(true);
  // Listed among the open views while up, over the settings: a script reads its buttons, and the back key
  // taps its close.
  UIBackKey& back = UIBackKey::On(gameObject());
  back.clickButton = _closeButton;
  back.Opened();
  if (!_view) return;
  // Only y is reset to the start of the slide; x keeps its layout value. Alpha likewise starts
  // from 0.
  const engine::Vector2 at = _view->anchoredPosition();
  _view->SetAnchoredPosition({at.x, 0});
  if (_viewCanvasGroup) _viewCanvasGroup->SetAlpha(0);
  // Tweens of an earlier opening are stopped first; otherwise two of them would write the same
  // position or alpha.
  if (_moveTween) _moveTween->Kill();
  if (_fadeTween) _fadeTween->Kill();
  _moveTween = engine::tween::DOAnchorPosY(*_view, MovingPosY, MovingAnimDuration);
  // OutBack runs a little past MovingPosY before settling on it.
  _moveTween->SetEase(engine::tween::Ease::OutBack);
  if (_viewCanvasGroup) {
    _fadeTween = engine::tween::DOFade(*_viewCanvasGroup, 1, AlphaAnimDuration);
    _fadeTween->SetEase(engine::tween::Ease::InOutQuad);
  }
}

// Uses GetComponent because the back-key component is added by Show and may not exist yet. Text
// that was not sent stays in the input field.
void FeedbackPanel::Hide() {
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  gameObject().SetActive(false);
}

// The checks run in the order address, waiting time, empty text, and the first that fails shows
// its dialog and returns. Nothing is stored or cleared before all have passed, so a refused player
// keeps the text.
void FeedbackPanel::SendFeedback() {
  const auto stats = FeedbackService<IPlayerStatsStorage>();
  const auto miscInfo = FeedbackService<IMiscInfoDataProvider>();
  // The value is used as a bare address; MailtoUrl adds the scheme. Without the provider it is
  // empty, which fails the check below.
  const std::string address = miscInfo ? miscInfo->GetValue<std::string>(EMiscType::FeedbackUrl) : std::string();
  // The address comes from the remote configuration: anything but one plain address could add recipients or
  // fields to the link, so the form does not send.
  if (!FeedbackMail::IsPlainAddress(address)) {
    engine::Log::Warning("[FeedbackPanel] No plain support address configured; the feedback is not sent.");
    FeedbackFailure(FeedbackTerm(ErrorFeedbackUnavailableKey));
    return;
  }
  // Read once, so the waiting time is measured against the same moment that is stored below.
  const engine::DateTime now = TimeManager::UtcNow();
  const engine::DateTime last = stats ? stats->GetStat(EPlayerStatDateTime::LastFeedbackSent) : engine::DateTime::MinValue();
  // MinValue stands for "no mail yet" and skips the wait; it is also what a missing stats service
  // yields.
  if (last != engine::DateTime::MinValue()) {
    const double elapsed = (now - last).TotalSeconds();
    // With `_delay` at 300 and a mail 120 seconds ago, 300 > 120 refuses and the timer shows the
    // remaining 180. At exactly 300 seconds the mail is allowed.
    if (_delay > elapsed) {
      const auto time = FeedbackService<ITimeProvider>();
      const float left = static_cast<float>(_delay - elapsed);
      const std::string timer = time ? time->FormatTimerString(left) : std::string();
      FeedbackFailure(engine::text::Format(engine::CultureInfo::Current(),
                                           FeedbackTerm(ErrorFeedbackTooOftenKey), timer));
      return;
    }
  }
  const std::string text = _feedbackText ? _feedbackText->text() : std::string();
  // Only a zero-length text is refused; spaces alone count as text.
  if (text.empty()) {
    FeedbackFailure(FeedbackTerm(ErrorFeedbackEmptyKey));
    return;
  }
  // The mail counts as sent from here: the success view shows and the waiting time starts before
  // the link is opened.
  if (_successView) _successView->SetActive(true);
  if (stats) stats->SetStat(EPlayerStatDateTime::LastFeedbackSent, now);
  FeedbackMail::DeviceInfo device;
  device.appVersion = engine::Application::Version();
  // 0 in the mail means that no game configuration was in use.
  device.bundleCode = GameConfigSO::inUse ? GameConfigSO::inUse->BundleCode : 0;
  if (const auto auth = FeedbackService<IUserAuthenticationController>()) device.playerId = auth->UserID();
  else device.playerId = "N/A";
  device.model = engine::Application::DeviceModel();
  device.operatingSystem = engine::Application::OperatingSystem();
  device.processor = engine::Application::ProcessorType();
  device.memoryMb = engine::Application::SystemMemoryMB();
  // The device block is joined to the text before escaping, so both travel in the one body field
  // of the link.
  engine::Application::OpenURL(FeedbackMail::MailtoUrl(address, text + FeedbackMail::DeviceBlock(device)));
  if (_feedbackText) _feedbackText->SetText("");
}

// The builder creates the whole tree, then adds the panel to the root and assigns its references.
// The methods skip null references, so a forgotten assignment shows up as a missing reaction, not
// as an error.
engine::Template FeedbackPanel::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kFeedbackSortingOrder);
        ui_nodes::Plate(ui_nodes::Stretch("Background", root.transform()), kFeedbackDim, true);
        auto& view = ui_nodes::Node("View", root.transform(), {0.5f, 0}, {0, 0}, {900, 900});
        // With pivot and anchor both at the bottom centre, the anchored y is the height of the
        // card's lower edge, which Show moves from 0 to 415.
        view.SetPivot({0.5f, 0});
        ui_nodes::Plate(view, kFeedbackCard, true);
        auto& group = view.gameObject().AddComponent<engine::ui::CanvasGroup>();
        auto& title = ui_nodes::Label("Title", view, {0.5f, 1}, {0.5f, 1}, {0, -80}, {760, 100}, 52, kFeedbackInk);
        title.fontStyle = engine::ui::FontBold;
        ui_nodes::Term(*title.gameObject().rectTransform(), TitleKey);

        auto& fieldRt = ui_nodes::Node("FeedbackText", view, {0.5f, 0.5f}, {0, 40}, {780, 420});
        ui_nodes::Plate(fieldRt, kFeedbackField, true);
        auto& input = fieldRt.gameObject().AddComponent<engine::ui::InputField>();
        auto& inputText = ui_nodes::Label("Text", fieldRt, {0, 0}, {1, 1}, {}, {}, 36, kFeedbackInk);
        inputText.enableWordWrapping = true;
        input.textComponent = &inputText;
        // Counts characters as typed, before the device block is added and escaping lengthens the
        // text: one space becomes the three characters "%20".
        input.characterLimit = 2000;

        auto& sendRt = ui_nodes::Node("SendButton", view, {0.5f, 0}, {0, 120}, {460, 130});
        auto& send = FeedbackButton(sendRt, kFeedbackGreen, SendKey, nullptr);
        auto& closeRt = ui_nodes::Node("CloseButton", view, {1, 1}, {-70, -70}, {110, 110});
        auto& close = FeedbackButton(closeRt, kFeedbackRed, nullptr, "X");

        // Stretched over the card with an opaque plate, so it hides the form when SendFeedback
        // activates it.
        auto& success = ui_nodes::Stretch("Success", view);
        ui_nodes::Plate(success, kFeedbackCard, true);
        auto& sent = ui_nodes::Label("Text", success, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {760, 200}, 44, kFeedbackInk);
        sent.enableWordWrapping = true;
        ui_nodes::Term(*sent.gameObject().rectTransform(), SentKey);
        auto& okRt = ui_nodes::Node("OkButton", success, {0.5f, 0}, {0, 120}, {360, 130});
        auto& ok = FeedbackButton(okRt, kFeedbackGreen, nullptr, "OK");
        success.gameObject().SetActive(false);

        auto& panel = root.AddComponent<FeedbackPanel>();
        panel._view = &view;
        panel._viewCanvasGroup = &group;
        panel._feedbackText = &input;
        panel._sendFeedbackButton = &send;
        panel._closeButton = &close;
        panel._okButton = &ok;
        QA_TRACE(QaId::Tag(&input, "feedback_text"));
        QA_TRACE(QaId::Tag(&send, "feedback_send"));
        QA_TRACE(QaId::Tag(&close, "feedback_close"));
        QA_TRACE(QaId::Tag(&ok, "feedback_ok"));
        panel._successView = &success.gameObject();
        // The form stays inactive until Show.
        root.SetActive(false);
      },
      true);
}
