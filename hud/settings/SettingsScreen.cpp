/*
 * Draws the settings page from services it mostly looks up at the moment of use, and writes the
 * player's changes back to the stored settings. Init and Draw attach the control handlers, while
 * Start listens to the storage, so a value changed elsewhere also reaches the controls. A missing
 * service leaves its part undone or falls back to a plainer text. Showing and hiding also steer
 * the HUD state and the blocking flag, and authInProgress keeps that flag set while a sign-in has
 * the screen hidden.
 */
#include "hud/settings/SettingsScreen.h"

#include <array>
#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/IMetaProfileSyncController.h"
#include "board/IBoardHud.h"
#include "config/IMiscInfoDataProvider.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/audio/AudioListener.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "hud/settings/LanguagePanel.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/MusicManager.h"
#include "platform/signin/IAccountLocalizationProvider.h"
#include "platform/signin/ISettingsAccountAuthFacade.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IBlockingUiState.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/QuickMessageScreenArgs.h"
#include "ui/consent/IPolicyWindowController.h"
#include "ui/screens/FeedbackMail.h"
#include "ui/screens/IDevScreenController.h"
#include "ui/screens/IFeedbackPanelController.h"

namespace Settings {

namespace settings_screen {

constexpr const char* kOwner = "SettingsScreen";

void SetActive(const engine::Ref<MButton_Click>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

void ActivateParent(engine::Component* component) {
  if (!component) return;
  if (engine::Transform* parent = component->transform().parent()) parent->gameObject().SetActive(true);
}

// Without a localization service the key itself is returned, so a label reads "Main/msg.clipboard"
// instead of staying empty.
std::string Text(std::string_view key) {
  const auto localization = LocatedService<ILocalization>();
  return localization ? localization->Get(key) : std::string(key);
}

// The id is not part of the visible text. OnPointerClick gets it back from the parsed links and
// HandleLinkClick compares it with the same constants, so both sides must use one spelling.
std::string LinkText(std::string_view key, const char* linkId) {
  return "<u><link=\"" + std::string(linkId) + "\">" + Text(key) + "</link></u>";
}

void QuickMessage(const std::string& text, QuickMessageType type) {
  if (OverlayUI* overlay = OverlayUI::Current()) overlay->ShowQuickMessage(text, type);
}

// OnShow, OnHide, AuthorizeAsync and OnDestroy all go through this one id, so a close from any of
// them ends the block that OnShow opened.
void SetBlocking(bool open) {
  if (const auto blocking = LocatedService<IBlockingUiState>()) blocking->SetOpen(SettingsScreen::BlockingId, open);
}

void SetHudState(EGameUIState state) {
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(state);
}

// Over the home the HUD keeps its state: pausing it would put the home away under the screen, and the close
// would then return to the board.
bool HudAtHome() {
  // With no HUD this is false, so OnShow takes the pausing branch, where SetHudState then does
  // nothing.
  const auto hud = LocatedService<IBoardHud>();
  return hud && hud->State() == EGameUIState::Home;
}

}  // namespace settings_screen

using settings_screen::SetActive;

bool SettingsScreen::IsHttpsLink(const std::string& value) {
  constexpr std::string_view scheme = "https://";
  if (value.size() <= scheme.size()) return false;
  // tolower is undefined for negative values other than EOF, hence the cast through unsigned char.
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (static_cast<char>(std::tolower(static_cast<unsigned char>(value[i]))) != scheme[i]) return false;
  for (const char c : value) {
    // As a signed char, a byte from 0x80 up would be negative and fail the 0x20 test; unsigned,
    // the bytes of a UTF-8 name pass. 0x7F is the DEL control character.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  // A host must follow the scheme.
  return value[scheme.size()] != '/';
}

void SettingsScreen::Awake() {
  // Looked up once and kept. If it is absent here, the configured links and the support address
  // come out empty.
  miscInfoDataProvider = LocatedService<IMiscInfoDataProvider>();
  UIScreen::Awake();
}

// These subscriptions follow the stored settings, whoever changes them. Without the storage none
// is made, and the controls then change only through Draw and their own handlers.
void SettingsScreen::Start() {
  const engine::Ref<SettingsScreen> self(this);
  const auto settings = LocatedService<IUserSettingsStorage>();
  if (!settings) return;
  subscriptions_.Add(settings->OnLocaleChanged().Subscribe([self](std::int32_t) {
    if (!self || !self->languageImage) return;
    if (const auto localization = LocatedService<ILocalization>())
      self->languageImage->SetSprite(VezaDB::GetLocaleFlag(localization->CurrentLanguage()));
  }));
  subscriptions_.Add(settings->OnMusicEnabledChanged().Subscribe([self](bool on) {
    if (self) self->OnMusicSwitch(on);
  }));
  // Setting the toggle without notifying keeps its own listener from writing back the value the
  // storage has just reported. The two volume sliders below follow the same rule.
  subscriptions_.Add(settings->OnVibrationEnabledChanged().Subscribe([self](bool on) {
    if (self && self->vibrationToggle) self->vibrationToggle->SetIsOnWithoutNotify(on);
  }));
  subscriptions_.Add(settings->OnMusicVolumeChanged().Subscribe([self](float value) {
    if (self && self->musicSlider) self->musicSlider->SetValueWithoutNotify(value);
  }));
  subscriptions_.Add(settings->OnSoundVolumeChanged().Subscribe([self](float value) {
    if (self && self->soundSlider) self->soundSlider->SetValueWithoutNotify(value);
  }));
  // Sound on or off sets the listener's volume to 1 or 0 and leaves the stored sound volume alone,
  // so the slider keeps its place.
  subscriptions_.Add(settings->OnSoundEnabledChanged().Subscribe(
      [](bool on) { engine::AudioListener::SetVolume(on ? 1.0f : 0.0f); }));
}

void SettingsScreen::OnDestroy() {
  subscriptions_.Dispose();
  authSubscription_.Dispose();
  // The language subscription is a plain token that neither disposable holds, so it is given back
  // by hand. The flag tells whether a token was ever received.
  if (languageSubscribed_)
    if (const auto localization = LocatedService<ILocalization>()) localization->OnLanguageChange().Unsubscribe(languageChanged_);
  // Needed when the screen is destroyed during a sign-in: AuthorizeAsync returns early once the
  // screen is gone and leaves the flag alone.
  settings_screen::SetBlocking(false);
  UIScreen::OnDestroy();
}

// The active button is the one for the next action: pause while the music is on, play while it is
// off.
void SettingsScreen::OnMusicSwitch(bool on) {
  SetActive(playButton, !on);
  SetActive(pauseButton, on);
  if (MusicManager* music = MusicManager::inst.get()) {
    if (on)
      music->Play();
    else
      music->Pause();
  }
}

void SettingsScreen::Init() {
  UIScreen::Init();
  const engine::Ref<SettingsScreen> self(this);
  if (const auto localization = LocatedService<ILocalization>()) {
    // Draw resolves its texts when it is called, so labels already on the page would keep the old
    // language without this redraw.
    languageChanged_ = localization->OnLanguageChange().Subscribe([self] {
      if (self) self->Draw();
    });
    languageSubscribed_ = true;
  }
  if (discordButton)
    discordButton->OnClickSet([self] {
      if (self) self->OpenConfiguredLink(EMiscType::DiscordUrl);
    });
  if (telegramButton)
    telegramButton->OnClickSet([self] {
      if (self) self->OpenConfiguredLink(EMiscType::TelegramUrl);
    });
  if (supportButton)
    supportButton->OnClickSet([self] {
      if (!self) return;
      // The address is read at the tap, not when the handler is attached; an empty one copies
      // nothing and shows no message.
      const std::string email = self->GetSupportEmail();
      if (email.empty()) return;
      self->CopyToClipboard(email);
    });
  if (accountIDButton)
    accountIDButton->OnClickSet([self] {
      if (!self) return;
      const auto facade = LocatedService<ISettingsAccountAuthFacade>();
      // The button has two uses: signed out with a store sign-in on offer, it starts the sign-in;
      // otherwise it copies the account id, provided there is one.
      if (facade && facade->IsStoreAuthEntryAvailable() && !self->IsAccountSignedIn()) {
        engine::Task<> signing = self->AuthorizeAsync();
        signing.Forget();
        return;
      }
      const std::string id = self->GetAccountUserId();
      if (!id.empty()) self->CopyToClipboard(id);
    });
  const auto config = GameConfigSO::inUse;
  // The debug menu follows IAmTester and the dev button IsDevMode, two separate switches; with no
  // configuration both are hidden.
  if (debugMenu) debugMenu->SetActive(config && config->IAmTester);
  if (devButton) {
    devButton->gameObject().SetActive(config && config->IsDevMode());
    devButton->OnClickSet([] {
      if (const auto dev = LocatedService<IDevScreenController>()) dev->ShowAsync().Forget();
    });
  }
}

void SettingsScreen::CopyToClipboard(const std::string& text) const {
  engine::Application::SetClipboardText(text);
  settings_screen::QuickMessage(ClipboardMessage(), QuickMessageType::Info);
}

std::string SettingsScreen::ClipboardMessage() const {
  if (const auto texts = LocatedService<IAccountLocalizationProvider>()) return texts->MsgClipboardLocalized();
  return settings_screen::Text("Main/msg.clipboard");
}

void SettingsScreen::OpenConfiguredLink(EMiscType key) const {
  // No provider gives an empty link, which IsHttpsLink rejects, so this case ends in the same
  // warning as a malformed value.
  const std::string url = miscInfoDataProvider ? miscInfoDataProvider->GetValue<std::string>(key) : std::string();
  if (!IsHttpsLink(url)) {
    engine::Log::Warning(fmt::format("[{}] The link of {} is no absolute https link (\"{}\"); it is not opened.",
                                     settings_screen::kOwner, engine::Enum::ToString(key), url));
    return;
  }
  engine::Application::OpenURL(url);
}

void SettingsScreen::OnShow() {
  // The choice is remembered for OnHide, because the HUD's state can differ by then and only a
  // pause made here may be undone.
  pausedHud = !settings_screen::HudAtHome();
  if (pausedHud) settings_screen::SetHudState(EGameUIState::Paused);
  UIScreen::OnShow();
  settings_screen::SetBlocking(true);
  SubscribeAuthStateIfNeeded();
  Draw();
}

void SettingsScreen::OnHide() {
  if (pausedHud) settings_screen::SetHudState(EGameUIState::Vovurido);
  // Cleared so that another OnHide with no OnShow in between leaves the HUD alone.
  pausedHud = false;
  // AuthorizeAsync hides the screen while the sign-in runs. The blocking flag stays set through
  // that gap, and AuthorizeAsync clears it at its end if the screen has not come back.
  if (authInProgress)
    engine::Log::Info("[SettingsScreen] OnHide: branch=keepBlockingDuringAuth id=Settings");
  else
    settings_screen::SetBlocking(false);
  UIScreen::OnHide();
}

void SettingsScreen::SubscribeAuthStateIfNeeded() {
  if (authStateSubscribed) return;
  const auto facade = LocatedService<ISettingsAccountAuthFacade>();
  if (!facade) return;
  // Marked only once the facade is found, so a show that comes too early is made good by a later
  // one, and further shows add no second subscription.
  authStateSubscribed = true;
  const engine::Ref<SettingsScreen> self(this);
  authSubscription_.Add(facade->AuthStateChanged().Subscribe([self](engine::rx::Unit) {
    if (self) self->Draw();
  }));
}

void SettingsScreen::DrawCassette() {
  MusicManager* music = MusicManager::inst.get();
  if (!music || !cassetteNameText) return;
  const auto localization = LocatedService<ILocalization>();
  // The clip id is the pattern's single argument; without localization the bare number is shown,
  // so clip 3 reads "3".
  const std::array<engine::Value, 1> args{engine::Value(music->GetCurrentClipID())};
  cassetteNameText->SetText(localization ? localization->GetFormat("Main/sound.cassette", args)
                                         : std::to_string(music->GetCurrentClipID()));
}

void SettingsScreen::Draw() {
  const auto settings = LocatedService<IUserSettingsStorage>();
  const auto localization = LocatedService<ILocalization>();
  const auto config = GameConfigSO::inUse;
  const engine::Ref<SettingsScreen> self(this);
  // Without a configuration the number in brackets is 0, as in "v1.2 (0)".
  if (gameVersionText)
    gameVersionText->SetText(fmt::format("v{} ({})", engine::Application::Version(), config ? config->BundleCode : 0));
  if (vibrationToggle && settings) vibrationToggle->SetIsOnWithoutNotify(settings->IsVibrationEnabled());
  if (!controlsWired_) {
    // The handlers are attached once; drawing again only sets the values.
    controlsWired_ = true;
    if (musicSlider)
      musicSlider->onValueChanged.AddListener([](float value) {
        // The volume is stored before ApplyVolume, which takes no argument and so cannot be handed
        // the new value.
        if (const auto stored = LocatedService<IUserSettingsStorage>()) stored->SetMusicVolume(value);
        if (MusicManager* music = MusicManager::inst.get()) music->ApplyVolume();
      });
    if (soundSlider)
      soundSlider->onValueChanged.AddListener([](float value) {
        if (const auto stored = LocatedService<IUserSettingsStorage>()) stored->SetSoundVolume(value);
      });
    if (vibrationToggle)
      vibrationToggle->onValueChanged.AddListener([](bool on) {
        if (const auto stored = LocatedService<IUserSettingsStorage>()) stored->SetVibrationEnabled(on);
      });
  }
  // Filling the sliders without notifying keeps a redraw from passing for a player's drag and
  // saving the values again.
  if (settings) {
    if (musicSlider) musicSlider->SetValueWithoutNotify(settings->MusicVolume());
    if (soundSlider) soundSlider->SetValueWithoutNotify(settings->SoundVolume());
  }
  if (!MusicManager::inst) return;

  DrawCassette();
  if (prevCassetteButton)
    prevCassetteButton->OnClickSet([self] {
      // The name is drawn again right after the step, because the screen has no subscription that
      // reports a change of track.
      if (MusicManager* music = MusicManager::inst.get()) music->Advance(-1);
      if (self) self->DrawCassette();
    });
  if (nextCassetteButton)
    nextCassetteButton->OnClickSet([self] {
      if (MusicManager* music = MusicManager::inst.get()) music->Advance(1);
      if (self) self->DrawCassette();
    });
  if (pauseButton)
    pauseButton->OnClickSet([self] {
      if (!self) return;
      // The buttons and the music are switched here directly, so the tap works even without the
      // storage, though it is then not remembered. OnMusicSwitch sets the same state when the
      // storage reports the change.
      SetActive(self->playButton, true);
      SetActive(self->pauseButton, false);
      if (const auto stored = LocatedService<IUserSettingsStorage>()) stored->SetMusicEnabled(false);
      if (MusicManager* music = MusicManager::inst.get()) music->Pause();
    });
  if (playButton)
    playButton->OnClickSet([self] {
      if (!self) return;
      SetActive(self->playButton, false);
      SetActive(self->pauseButton, true);
      if (const auto stored = LocatedService<IUserSettingsStorage>()) stored->SetMusicEnabled(true);
      if (MusicManager* music = MusicManager::inst.get()) music->Play();
    });
  // Without the storage the music counts as off, so the play button is shown.
  const bool musicOn = settings && settings->IsMusicEnabled();
  SetActive(playButton, !musicOn);
  SetActive(pauseButton, musicOn);

  settings_screen::ActivateParent(languageButton.get());
  settings_screen::ActivateParent(vibrationToggle.get());
  settings_screen::ActivateParent(feedbackButton.get());
  if (languageButton)
    languageButton->OnClickSet([self] {
      if (self && self->languagePanel) self->languagePanel->Show();
    });
  if (feedbackButton)
    feedbackButton->OnClickSet([] {
      if (const auto feedback = LocatedService<IFeedbackPanelController>()) {
        engine::Task<> opening = feedback->ShowAsync();
        opening.Forget();
      }
    });

  if (telegramButton) {
    // The object switched is two levels above the button, so the whole entry goes and not the
    // button alone. It needs both the configuration switch and Russian as the current language:
    // with the switch on and English chosen, it is hidden.
    const bool russian = localization && localization->CurrentLanguage() == engine::SystemLanguage::Russian;
    const bool show = config && config->TelegramSupportEnabled() && russian;
    if (engine::Transform* parent = telegramButton->transform().parent())
      if (engine::Transform* entry = parent->parent()) entry->gameObject().SetActive(show);
  }
  if (yandexAuthButton) {
    const auto facade = LocatedService<ISettingsAccountAuthFacade>();
    // A missing facade hides the button, and the handler is attached only when there is a facade
    // to sign in with.
    SetActive(yandexAuthButton, facade && facade->ShowDedicatedAuthButton());
    if (facade)
      yandexAuthButton->OnClickSet([self] {
        if (!self) return;
        engine::Task<> signing = self->AuthorizeAsync();
        signing.Forget();
      });
  }
  if (languageImage && localization) languageImage->SetSprite(VezaDB::GetLocaleFlag(localization->CurrentLanguage()));
  const engine::Color green = VezaDB::Color(VezaDB::TEXT_GREEN);
  if (privacyText) {
    privacyText->SetText(settings_screen::LinkText("Main/settings.privacy_policy", PrivacyPolicyLink));
    privacyText->SetColor(green);
  }
  if (termsOfUseText) {
    termsOfUseText->SetText(settings_screen::LinkText("Main/consent.terms_of_use", TermsOfUseLink));
    termsOfUseText->SetColor(green);
  }
  if (supportEmailText) supportEmailText->SetText(GetSupportEmail());

  const bool signedIn = IsAccountSignedIn();
  // On this one store a signed-out account line is blanked and hidden. The return is needed, as
  // the lines below would switch it on again.
  if (config && config->Store() == EStore::RuStore && !signedIn) {
    if (accountIdText) accountIdText->SetText("");
    if (accountSignedImage) accountSignedImage->gameObject().SetActive(false);
    SetActive(accountIDButton, false);
    return;
  }
  if (accountSignedImage) accountSignedImage->gameObject().SetActive(true);
  SetActive(accountIDButton, true);
  const auto texts = LocatedService<IAccountLocalizationProvider>();
  if (accountIdText) {
    if (signedIn) {
      const std::string pattern = texts ? texts->TextAccountIdLocalized() : settings_screen::Text("Main/text:account_id");
      accountIdText->SetText(engine::text::Format(engine::CultureInfo::Current(), pattern, GetAccountUserId()));
    } else {
      accountIdText->SetText(texts ? texts->AccountNotSignedinLocalized() : settings_screen::Text("Main/account:not_signedin"));
    }
  }
  if (accountSignedImage) accountSignedImage->SetSprite(signedIn ? signingImage : unsigningImage);
  if (accountIDButton) {
    const auto facade = LocatedService<ISettingsAccountAuthFacade>();
    // Matches the click handler set in Init: a signed-in tap copies the id, a signed-out one
    // starts the store sign-in. With neither possible the button stays visible but cannot be
    // pressed.
    accountIDButton->SetInteractable(signedIn || (facade && facade->IsStoreAuthEntryAvailable()));
  }
}

// The click arrives for the whole screen, so both legal texts are tested in turn and the first one
// hit ends the search. A negative index means that no link of that text lies under the pointer.
void SettingsScreen::OnPointerClick(engine::ui::PointerEventData& e) {
  for (const engine::Ref<engine::ui::Text>& text : {privacyText, termsOfUseText}) {
    if (!text) continue;
    const int link = engine::ui::FindIntersectingLink(*text, e.position, nullptr);
    if (link < 0) continue;
    const auto& links = text->parsed().links;
    if (static_cast<std::size_t>(link) < links.size()) HandleLinkClick(links[static_cast<std::size_t>(link)]);
    return;
  }
}

void SettingsScreen::HandleLinkClick(const std::string& linkId) {
  // Only two ids are known. Once others are turned away, this one flag is enough to choose between
  // the two documents below.
  const bool terms = linkId == TermsOfUseLink;
  if (!terms && linkId != PrivacyPolicyLink) return;
  const auto config = GameConfigSO::inUse;
  // With external links disabled the documents open through the policy window. The return stands
  // outside the inner test, so without a window controller nothing opens and the link is not used
  // instead.
  if (config && config->ExternalLinksDisabled()) {
    if (const auto policy = LocatedService<IPolicyWindowController>()) {
      engine::Task<> window = terms ? policy->ShowTermsOfUseAsync() : policy->ShowPrivacyPolicyAsync();
      window.Forget();
    }
    return;
  }
  OpenConfiguredLink(terms ? EMiscType::TermsOfUseUrl : EMiscType::PrivacyPolicyUrl);
}

std::string SettingsScreen::GetSupportEmail() const {
  if (!miscInfoDataProvider) return {};
  // The key is named for a URL, but its value is taken as a mail address, for the label and for
  // the copy button alike.
  const std::string value = miscInfoDataProvider->GetValue<std::string>(EMiscType::FeedbackUrl);
  if (FeedbackMail::IsPlainAddress(value)) return value;
  // An empty value counts as not configured and stays out of the log, although Draw asks again at
  // each redraw.
  if (!value.empty())
    engine::Log::Warning(fmt::format("[{}] FeedbackUrl is no plain e-mail address (\"{}\"); no support address is shown.",
                                     settings_screen::kOwner, value));
  return {};
}

bool SettingsScreen::IsAccountSignedIn() const {
  const auto facade = LocatedService<ISettingsAccountAuthFacade>();
  return facade && facade->IsAccountSignedIn();
}

std::string SettingsScreen::GetAccountUserId() const {
  const auto facade = LocatedService<ISettingsAccountAuthFacade>();
  return facade ? facade->GetAccountUserId() : std::string();
}

// Hides the screen, runs the sign-in, waits for the profile reload on success and then hands over
// the result. The reference taken at the start tells, after the waits, whether the screen still
// exists; members are touched only behind that test.
engine::Task<> SettingsScreen::AuthorizeAsync() {
  const engine::Ref<SettingsScreen> self(this);
  const auto facade = LocatedService<ISettingsAccountAuthFacade>();
  if (!facade) {
    engine::Log::Error("[SettingsScreen]: ISettingsAccountAuthFacade is not initialized.");
    co_return;
  }
  engine::Log::Info(fmt::format("[{}] {}: enter authInProgress=false signedIn={}", settings_screen::kOwner,
                                "AuthorizeAsync", IsAccountSignedIn()));
  // Must precede Show(false), since OnHide reads it; the other way round the blocking flag would
  // be dropped for the length of the sign-in.
  authInProgress = true;
  bool success = false;
  try {
    Show(false);
    const auto sync = LocatedService<IMetaProfileSyncController>();
    // Announced before the sign-in begins, so that a reload arriving right after it is already
    // expected. A result without success withdraws the wait.
    if (sync) sync->BeginAwaitingPostAuthProfileReload();
    engine::Task<SettingsAccountAuthResult> signing = facade->AuthorizeAsync();
    const SettingsAccountAuthResult result = co_await signing;
    if (result.IsSuccess && sync) {
      engine::Task<> reload = sync->WaitForPostAuthProfileReloadAsync();
      co_await reload;
    } else if (sync) {
      sync->CancelAwaitingPostAuthProfileReload();
    }
    success = result.IsSuccess;
    if (self) self->HandleAuthResult(result);
  } catch (const std::exception& e) {
    engine::Log::Error("[SettingsScreen] The sign-in failed: " + engine::ExceptionFullText(e));
  }
  // A destroyed screen has already released the blocking flag in OnDestroy.
  if (!self) co_return;
  authInProgress = false;
  // HandleAuthResult shows the screen again, and then the flag has to stay. If an exception
  // skipped that call, the screen is still hidden and the flag that OnHide kept is released here.
  if (!rootIsActive()) settings_screen::SetBlocking(false);
  engine::Log::Info(fmt::format("[{}] {}: exit success={} ", settings_screen::kOwner, "AuthorizeAsync", success) +
                    fmt::format("rootIsActive={}", rootIsActive()));
}

// A result with neither success nor a failure status gives no message; the screen just returns.
void SettingsScreen::HandleAuthResult(const SettingsAccountAuthResult& result) {
  const auto texts = LocatedService<IAccountLocalizationProvider>();
  if (result.IsSuccess) {
    if (texts) settings_screen::QuickMessage(texts->AuthSuccessLocalized(result.SuccessUuid), QuickMessageType::Success);
    Draw();
  } else if (result.FailureStatus) {
    const EAccountAuthFailure status = *result.FailureStatus;
    const std::string text = texts ? texts->AuthFailedLocalized(status, result.ErrorDetail) : std::string();
    // A sign-in the player dismissed gets an informational message and no error in the log; other
    // failures get both a failure message and a log entry with the detail.
    if (IsUserDismissed(status)) {
      settings_screen::QuickMessage(text, QuickMessageType::Info);
    } else {
      engine::Log::Error(fmt::format("[{}]: auth failed: {} {}", settings_screen::kOwner, engine::Enum::ToString(status),
                                     result.ErrorDetail));
      settings_screen::QuickMessage(text, QuickMessageType::Failure);
    }
  }
  // Stands outside the branches because AuthorizeAsync has hidden the screen, whatever the result.
  Show(true);
}

}  // namespace Settings
