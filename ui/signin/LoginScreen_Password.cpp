/*
 * Collects an email and a password and passes them to OnResult with the action of the button
 * pressed. The template builds the card and fills the fields, Init connects both buttons to
 * Submit, and Submit stops at the first check that fails with a quick message. The screen neither
 * signs in nor closes itself; that is left to whoever set OnResult.
 */
#include "ui/signin/LoginScreen_Password.h"

#include <string>

#include "engine/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Email.h"
#include "engine/text/Text.h"
#include "engine/text/Utf.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"
#include "ui/screens/GameError.h"
#include "ui/screens/QuickMessageScreen.h"
#include "ui/signin/SignInCard.h"

namespace {

constexpr int kLoginSortingOrder = 1000;
const engine::Color kLoginField{1, 1, 1, 1};
const engine::Color kLoginHint{0.55f, 0.55f, 0.58f, 1};
const engine::Color kLoginRegister{0.25f, 0.52f, 0.85f, 1};

// Builds one input: a plate that holds the typed text and a placeholder. Both labels stretch over
// the plate and are 40 narrower, so 780 leaves 740 for the text. They share the same box and
// alignment, so typing starts where the hint stood.
engine::ui::InputField& LoginField(const std::string& name, engine::RectTransform& parent, float y, const char* hintTerm,
                                   engine::ui::InputField::ContentType type) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 1}, {0.5f, 1}, {0, y}, {780, 120});
  ui_nodes::Plate(rt, kLoginField, true);
  auto& input = rt.gameObject().AddComponent<engine::ui::InputField>();
  auto& text = ui_nodes::Label("Text", rt, {0, 0}, {1, 1}, {}, {-40, 0}, 42, signin_card::kInk, engine::ui::TextAlignment::Left);
  auto& hint = ui_nodes::Label("Placeholder", rt, {0, 0}, {1, 1}, {}, {-40, 0}, 42, kLoginHint,
                               engine::ui::TextAlignment::Left);
  ui_nodes::Term(*hint.gameObject().rectTransform(), hintTerm);
  input.textComponent = &text;
  input.placeholder = &hint;
  input.contentType = type;
  return input;
}

}  // namespace

bool LoginScreen_Password::IsValidEmail(std::string_view text) {
  const std::string trimmed = engine::text::Trim(text);
  if (trimmed.empty() || trimmed.back() == '.') return false;
  // The typed text, read as an address, must be the trimmed text itself: a display name, angle brackets
  // or a comment make it something else.
  return engine::text::IsEmailAddress(trimmed);
}

bool LoginScreen_Password::IsValidPassword(std::string_view text) {
  if (text.empty()) return false;
  // Length is counted in UTF-16 units, not in UTF-8 bytes: six Cyrillic letters count as 6
  // although they take 12 bytes, and an emoji outside the basic plane counts as 2. Both limits are
  // inclusive, and spaces count because the text is not trimmed.
  const std::size_t length = engine::text::Utf16Length(text);
  return length >= static_cast<std::size_t>(MinPasswordLength) && length <= static_cast<std::size_t>(MaxPasswordLength);
}

void LoginScreen_Password::Init() {
  UIScreen::Init();
  // Either button may be absent. Both lead to the same checks, so registering asks for the same
  // email and password form as signing in.
  if (signInButton) signInButton->OnClickSet([this] { Submit(AuthActionType::SignIn); });
  if (registerButton) registerButton->OnClickSet([this] { Submit(AuthActionType::Register); });
}

void LoginScreen_Password::Submit(AuthActionType action) {
  // A missing input reads as empty text and is then refused by the checks below.
  const std::string email = emailInput ? emailInput->text() : std::string();
  const std::string password = passwordInput ? passwordInput->text() : std::string();
  // The email is checked first, so when both entries are wrong the player gets one message, about
  // the email.
  if (!IsValidEmail(email)) {
    QuickMessageScreen::Error(GameError::InvalidEmailFormat);
    return;
  }
  if (!IsValidPassword(password)) {
    QuickMessageScreen::Error(GameError::InvalidPasswordFormat);
    return;
  }
  // Without a handler a valid entry has no effect.
  if (OnResult) OnResult(PasswordLoginScreenResult{email, password, action});
}

engine::Template LoginScreen_Password::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        const signin_card::Card card = signin_card::Make(root, kLoginSortingOrder, {920, 800}, TitleKey);
        auto& face = *card.face;
        auto& screen = root.AddComponent<LoginScreen_Password>();
        // The inputs are 120 high and placed 150 apart, at -220 and -370, which leaves a gap of 30
        // between them.
        screen.emailInput = &LoginField("EmailInput", face, -220, EmailKey, engine::ui::InputField::ContentType::Standard);
        screen.passwordInput =
            &LoginField("PasswordInput", face, -370, PasswordKey, engine::ui::InputField::ContentType::Password);
        // Init wires the buttons through these fields and Submit reads the inputs the same way, so
        // a control left unset here would be skipped without an error.
        screen.signInButton =
            &signin_card::Button("SignInButton", face, {-210, 100}, signin_card::kConfirm, SignInKey);
        screen.registerButton =
            &signin_card::Button("RegisterButton", face, {210, 100}, kLoginRegister, RegisterKey);
        QA_TRACE(QaId::Tag(screen.emailInput.get(), "login_email"));
        QA_TRACE(QaId::Tag(screen.passwordInput.get(), "login_password"));
        QA_TRACE(QaId::Tag(screen.signInButton.get(), "login_sign_in"));
        QA_TRACE(QaId::Tag(screen.registerButton.get(), "login_register"));
        screen.contentRootT = card.content;
      },
      true);
}

void LoginScreen_Password::RegisterTemplate() { engine::Templates::Register(TemplateName, MakeTemplate()); }
