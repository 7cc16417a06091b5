#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"
#include "ui/signin/PasswordLoginScreenResult.h"

namespace engine::ui {
class InputField;
}
class MButton_Click;

// An e-mail and password screen: its sign-in and register buttons check both inputs, show the error of
// the first one that is not valid, else hand the inputs as typed, with the action, to the opener's
// OnResult. The screen stays open either way.
class LoginScreen_Password : public UIScreen {
 public:
  static constexpr const char* TemplateName = "LoginScreen_Password";
  static constexpr const char* TitleKey = "Main/auth:login_title";
  static constexpr const char* EmailKey = "Main/auth:login_email";
  static constexpr const char* PasswordKey = "Main/auth:login_password";
  static constexpr const char* SignInKey = "Main/auth:login_sign_in";
  static constexpr const char* RegisterKey = "Main/auth:login_register";
  static constexpr int MinPasswordLength = 4;
  static constexpr int MaxPasswordLength = 16;

  // Set by the view's template.
  engine::Ref<engine::ui::InputField> emailInput;
  engine::Ref<engine::ui::InputField> passwordInput;
  engine::Ref<MButton_Click> signInButton;
  engine::Ref<MButton_Click> registerButton;
  // Set by the opener.
  std::function<void(const PasswordLoginScreenResult&)> OnResult;

  // The text, trimmed of white space at both ends, is one plain address (no display name, no angle
  // brackets) and does not end with a full stop.
  static bool IsValidEmail(std::string_view text);
  // Not empty, and 4 to 16 characters long.
  static bool IsValidPassword(std::string_view text);

  // The check the buttons run with their action.
  void Submit(AuthActionType action);

  static engine::Template MakeTemplate();
  // Registers the template the content reference "login_password_view" names.
  static void RegisterTemplate();

 protected:
  void Init() override;
};
