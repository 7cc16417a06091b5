#pragma once

#include <memory>
#include <string>

#include "config/EMiscType.h"
#include "engine/Event.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "engine/ui/EventSystem.h"
#include "platform/signin/SettingsAccountAuthResult.h"
#include "ui/UIScreen.h"

class IMiscInfoDataProvider;
class MButton_Click;
namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Settings {

class LanguagePanel;

// The settings: the version line, the music player's track, play and pause, the music and sound volumes,
// vibration, the language list, the community and legal links, the support address and the account line
// with its sign-in. Every opening, language change and sign-in result redraws it.
class SettingsScreen final : public UIScreen, public engine::ui::IPointerClickHandler {
 public:
  static constexpr const char* TemplateName = "SettingsScreen";
  static constexpr const char* BlockingId = "Settings";
  static constexpr const char* TermsOfUseLink = "terms_of_use";
  static constexpr const char* PrivacyPolicyLink = "privacy_policy";

  engine::Ref<engine::ui::Text> gameVersionText;
  engine::Ref<engine::ui::Text> cassetteNameText;
  engine::Ref<MButton_Click> prevCassetteButton;
  engine::Ref<MButton_Click> nextCassetteButton;
  engine::Ref<MButton_Click> pauseButton;
  engine::Ref<MButton_Click> playButton;
  engine::Ref<engine::ui::Slider> musicSlider;
  engine::Ref<engine::ui::Slider> soundSlider;
  engine::Ref<engine::ui::Toggle> vibrationToggle;
  engine::Ref<MButton_Click> languageButton;
  engine::Ref<engine::ui::Image> languageImage;
  engine::Ref<LanguagePanel> languagePanel;
  engine::Ref<MButton_Click> feedbackButton;
  engine::Ref<MButton_Click> yandexAuthButton;
  engine::Ref<MButton_Click> discordButton;
  engine::Ref<MButton_Click> telegramButton;
  engine::Ref<MButton_Click> supportButton;
  engine::Ref<engine::ui::Text> supportEmailText;
  engine::Ref<engine::ui::Text> privacyText;
  engine::Ref<engine::ui::Text> termsOfUseText;
  engine::Ref<engine::ui::Text> accountIdText;
  engine::Ref<MButton_Click> accountIDButton;
  engine::Ref<engine::ui::Image> accountSignedImage;
  std::shared_ptr<engine::Sprite> signingImage;
  std::shared_ptr<engine::Sprite> unsigningImage;
  engine::Ref<engine::GameObject> debugMenu;
  engine::Ref<MButton_Click> devButton;

  bool authStateSubscribed = false;
  bool authInProgress = false;
  // Whether this show paused the HUD, so its hide returns it to the board.
  bool pausedHud = false;

  void Draw();
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void HandleLinkClick(const std::string& linkId);
  // The support address of the remote configuration when it is one plain address; else empty, with a
  // warning for a value that is not.
  std::string GetSupportEmail() const;
  bool IsAccountSignedIn() const;
  std::string GetAccountUserId() const;
  // Started and not awaited.
  engine::Task<> AuthorizeAsync();
  void HandleAuthResult(const SettingsAccountAuthResult& result);
  void SubscribeAuthStateIfNeeded();

  // Whether `value` is an absolute https link.
  static bool IsHttpsLink(const std::string& value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Init() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void DrawCassette();
  void OnMusicSwitch(bool on);
  // Opens the link of `key` only when it is an absolute https link; else warns naming the key.
  void OpenConfiguredLink(EMiscType key) const;
  void CopyToClipboard(const std::string& text) const;
  std::string ClipboardMessage() const;

  std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider;
  engine::rx::CompositeDisposable subscriptions_;
  engine::rx::CompositeDisposable authSubscription_;
  engine::SubscriptionToken languageChanged_ = 0;
  bool languageSubscribed_ = false;
  bool controlsWired_ = false;
};

// Registers the screen's template.
void RegisterSettingsScreenTemplate();

}  // namespace Settings
