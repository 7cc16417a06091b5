/*
 * Drives the settings screen, its language panel and its controller through a dependency container
 * filled with small fakes, while the settings storage and the music player are the real classes.
 * The fixture sets up process-wide state, binds the fakes and creates the screen on the first
 * Open; later calls hide and show that same screen, so it draws again from whatever the test
 * changed. Tests act by tapping buttons, moving sliders or editing a fake, then read the widgets,
 * the storage, the clipboard, the opened addresses or the calls a fake recorded. Bindings a test
 * adds itself are made before its first Open.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "core/qa/QaTrace.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/numeric/Value.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "hud/settings/LanguagePanel.h"
#include "hud/settings/SettingsInstaller.h"
#include "hud/settings/SettingsScreen.h"
#include "hud/settings/SettingsScreenController.h"
#include "platform/MusicInfoSO.h"
#include "platform/MusicManager.h"
#include "platform/UserSettingsStorage.h"
#include "platform/signin/IAccountLocalizationProvider.h"
#include "platform/signin/ISettingsAccountAuthFacade.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "ui/IBlockingUiState.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/consent/IPolicyWindowController.h"
#include "ui/qa/QaUiDump.h"
#include "ui/screens/IFeedbackPanelController.h"

namespace settings_screen_tests {

using Settings::LanguagePanel;
using Settings::SettingsScreen;
using Lines = std::vector<std::string>;

// Three languages, the terms of each a map; switching raises the change event.
class Languages final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return {}; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return language; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  // The new language is stored before the event is raised, so a handler that asks for
  // CurrentLanguage already gets it. Setting the current language again raises nothing. The
  // returned task is already complete, so a caller need not run a frame.
  engine::Task<> SetLanguage(DeviceLanguage next) override {
    if (next != language) {
      language = next;
      changed.Raise();
    }
    return engine::CompletedTask();
  }
  // The order matters: the stored locale is an index into this list, so 0 is English, 1 Russian
  // and 2 German.
  std::vector<DeviceLanguage> GetAllLanguages() override {
    return {DeviceLanguage::English, DeviceLanguage::Russian, DeviceLanguage::German};
  }
  // The result is the key with a prefix, which lets a test see both the key asked for and the
  // language. Russian gives "ru:", while German shares "en:" with English.
  std::string Get(std::string_view key) override {
    return (language == DeviceLanguage::Russian ? "ru:" : "en:") + std::string(key);
  }
  // Arguments and replacements are ignored here and below, so a formatted term comes back as its
  // prefixed key alone.
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return Get(key); }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}
  // Writing this field directly changes the language without the event, so a screen already open
  // keeps its texts until it is drawn again.
  DeviceLanguage language = DeviceLanguage::English;
  engine::Event<> changed;
};

class Misc final : public IMiscInfoDataProvider {
 public:
  // Null means the value was not set. Otherwise the pointer leads into the map, and a later Set
  // for the same type overwrites the value in place, so a held pointer then sees the new one.
  const engine::Value* GetValue(EMiscType type) const override {
    const auto found = values.find(type);
    return found == values.end() ? nullptr : &found->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) > 0; }
  void InitializeConfig() override {}
  void Set(EMiscType type, const std::string& value) { values[type] = engine::Value(value); }
  std::map<EMiscType, engine::Value> values;
};

// Keeps the open ids as a set: opening one id twice counts once, and a single close removes it.
// SetOpen does not raise allClosed, even when the last id goes.
class Blocking final : public IBlockingUiState {
 public:
  bool IsAnyOpen() const override { return !open.empty(); }
  engine::Event<>& OnAllClosed() override { return allClosed; }
  void SetOpen(std::string_view id, bool value) override {
    if (value)
      open.insert(std::string(id));
    else
      open.erase(std::string(id));
  }
  std::set<std::string> open;
  engine::Event<> allClosed;
};

// A sign-in whose result the test gives.
class Facade final : public ISettingsAccountAuthFacade {
 public:
  engine::rx::Observable<engine::rx::Unit> AuthStateChanged() const override { return changed.AsObservable(); }
  bool IsStoreAuthEntryAvailable() const override { return storeEntry; }
  bool IsAccountSignedIn() const override { return signedIn; }
  std::string GetAccountUserId() const override { return userId; }
  bool ShowDedicatedAuthButton() const override { return false; }
  // Every request gets a fresh completion source, so the sign-in stays unfinished until the test
  // sets a result on pending. A second request would replace the first one's source, leaving the
  // test able to finish just the newer one.
  engine::Task<SettingsAccountAuthResult> AuthorizeAsync() override {
    ++requests;
    pending = engine::TaskCompletionSource<SettingsAccountAuthResult>();
    return pending.Task();
  }
  bool storeEntry = false;
  bool signedIn = false;
  std::string userId;
  int requests = 0;
  engine::TaskCompletionSource<SettingsAccountAuthResult> pending;
  engine::rx::Subject<engine::rx::Unit> changed;
};

class AccountTexts final : public IAccountLocalizationProvider {
 public:
  std::string MsgClipboardLocalized() const override { return "copied"; }
  std::string AccountNotSignedinLocalized() const override { return "not signed in"; }
  // The placeholder is kept so that a test can tell a filled text from a raw id: for user U-7 the
  // screen must show "id U-7".
  std::string TextAccountIdLocalized() const override { return "id {0}"; }
  std::string AuthSuccessLocalized(const std::string& uuid) const override {
    asked.push_back("success " + uuid);
    return "welcome";
  }
  // Detail follows a space even when it is empty, so a cancelled sign-in without detail is
  // recorded as "failed CancelledByUser " with the space at its end.
  std::string AuthFailedLocalized(EAccountAuthFailure status, const std::string& detail) const override {
    asked.push_back("failed " + engine::Enum::ToString(status) + " " + detail);
    return "failed";
  }
  // Mutable because the interface's methods are const and still have to record what was asked.
  mutable Lines asked;
};

// Records which document was asked for, in call order, so a test can check both the choice and the
// sequence.
class Policy final : public IPolicyWindowController {
 public:
  engine::Task<> ShowPrivacyPolicyAsync() override {
    shown.push_back("privacy");
    return engine::CompletedTask();
  }
  engine::Task<> ShowTermsOfUseAsync() override {
    shown.push_back("terms");
    return engine::CompletedTask();
  }
  Lines shown;
};

// Counts the openings of the feedback form.
class FeedbackForm final : public IFeedbackPanelController {
 public:
  engine::Task<> ShowAsync() override {
    ++shown;
    return engine::CompletedTask();
  }
  FeedbackPanel* Panel() const override { return nullptr; }
  int shown = 0;
};

// Hands out the view the test put in, as a task that is already complete. With view left null the
// task still succeeds but carries no component, which is how a view that could not be loaded is
// played.
class Views final : public IViewProvider {
 public:
  SettingsScreen* view = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    return engine::Task<engine::Component*>::FromResult(static_cast<engine::Component*>(view));
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// The screen made from its shipped template over real settings storage, with a music player of two
// direct tracks.
class SettingsScreenTest : public ::testing::Test {
 protected:
  // The harness boots before anything touches the engine, and the config is in place before
  // SetBuild. The fakes are bound here, but nothing is resolved yet, which leaves a test free to
  // add its own bindings before Open.
  SettingsScreenTest() {
    h.Boot();
    engine::Application::Testing::Reset();
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    SetBuild(EStore::GooglePlay, true);
    misc->Set(EMiscType::PrivacyPolicyUrl, "https://t.example/privacy");
    misc->Set(EMiscType::TermsOfUseUrl, "https://t.example/terms");
    misc->Set(EMiscType::FeedbackUrl, "help@t.example");
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<IUserSettingsStorage>().FromInstance(std::static_pointer_cast<IUserSettingsStorage>(settings));
    container.Bind<IMiscInfoDataProvider>().FromInstance(std::static_pointer_cast<IMiscInfoDataProvider>(misc));
    container.Bind<IBlockingUiState>().FromInstance(std::static_pointer_cast<IBlockingUiState>(blocking));
    container.Bind<IPolicyWindowController>().FromInstance(std::static_pointer_cast<IPolicyWindowController>(policy));
    container.Bind<IAccountLocalizationProvider>().FromInstance(std::static_pointer_cast<IAccountLocalizationProvider>(texts));
    container.Bind<IViewProvider>().FromInstance(std::static_pointer_cast<IViewProvider>(views));
    Settings::SettingsInstaller().InstallBindings(container);
    auto& musicObject = engine::GameObject::Create("MusicManager");
    auto& source = musicObject.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    music = &musicObject.AddComponent<MusicManager>();
    music->audioSource = &source;
    // Both tracks have volume 0.5, so the source's expected volume is half the music slider: 0.4
    // on the slider gives 0.2.
    for (const char* name : {"a", "b"}) {
      auto track = std::make_shared<MusicInfoSO>(name);
      track->clip = engine::AudioClip::Create(name, 60);
      track->volume = 0.5f;
      music->musicList.push_back(track);
    }
    // The player's state is set by hand instead of being left to its own start-up: it stands on
    // track 0, initialised and not paused.
    music->currentMusic = music->musicList[0];
    music->didInit = true;
    music->isPaused = false;
    // No automatic switch during a test.
    music->timeLeft = 1e6f;
    MusicManager::inst = music;
  }
  // These are statics that outlive the fixture. Left set, MusicManager::inst would point at this
  // test's player, and the next test would start with this one's config, build profile and
  // application state.
  ~SettingsScreenTest() override {
    MusicManager::inst = nullptr;
    GameConfigSO::inUse.reset();
    GameConfigSO::Testing::ResetBuildProfile();
    engine::Application::Testing::Reset();
  }

  // Installs a whole new profile, and may be called in the middle of a test. A screen that is
  // already open shows the effect once it is drawn again.
  void SetBuild(EStore store, bool telegram) {
    auto profile = std::make_shared<BuildProfileBakedConfigSO>();
    profile->_store = store;
    profile->_telegramSupportEnabled = telegram;
    GameConfigSO::Testing::SetBuildProfile(profile);
  }
  // Binds the services for the run; the first Open does it.
  void Locate() {
    // The installer must run once per container, though Open calls this each time and one test
    // calls it directly.
    if (located) return;
    located = true;
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
  }
  SettingsScreen& Open() {
    Locate();
    // The screen is made once and gets one frame before it is first shown.
    if (!screen) {
      auto& root = engine::Instantiate(engine::Templates::Get(SettingsScreen::TemplateName));
      screen = root.GetComponent<SettingsScreen>();
      h.RunFrames(1);
    }
    // A visible screen is hidden first, so each call goes through a real change from hidden to
    // shown. Tests that loop over cases rely on this to see their new values drawn.
    if (screen->rootIsActive()) screen->Show(false);
    screen->Show(true);
    h.RunFrames(1);
    return *screen;
  }
  // Call this before the first Open. Tests that skip it run the screen with no sign-in facade
  // bound.
  void UseFacade() {
    container.Bind<ISettingsAccountAuthFacade>().FromInstance(std::static_pointer_cast<ISettingsAccountAuthFacade>(facade));
  }
  // Looks at the whole hierarchy, so a part under a hidden parent counts as inactive, and so does
  // a null part.
  static bool Active(const engine::Component* part) { return part && part->gameObject().activeInHierarchy(); }
  // Raises the click event directly. It does not look at whether the button is active or
  // interactable, so tests check those separately.
  static void Tap(const engine::Ref<MButton_Click>& button) { button->OnClickEvent.Invoke(); }

  // Declared first, so it is constructed before the container and the fakes and destroyed after
  // them.
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<Languages> localization = std::make_shared<Languages>();
  std::shared_ptr<UserSettingsStorage> settings = std::make_shared<UserSettingsStorage>();
  std::shared_ptr<Misc> misc = std::make_shared<Misc>();
  std::shared_ptr<Blocking> blocking = std::make_shared<Blocking>();
  std::shared_ptr<Policy> policy = std::make_shared<Policy>();
  std::shared_ptr<AccountTexts> texts = std::make_shared<AccountTexts>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Facade> facade = std::make_shared<Facade>();
  // Neither pointer owns its object: the player and the screen are components of scene objects.
  MusicManager* music = nullptr;
  SettingsScreen* screen = nullptr;
  bool located = false;
};

// The stored switch is set off before Open, so the first drawing must already offer play. The two
// buttons are then checked as opposites after each change of the switch.
TEST_F(SettingsScreenTest, PlayAndPauseFollowTheStoredMusicSwitchAndStepTheTracks) {
  settings->SetMusicEnabled(false);
  SettingsScreen& s = Open();
  EXPECT_TRUE(Active(s.playButton.get()));
  EXPECT_FALSE(Active(s.pauseButton.get()));
  EXPECT_EQ(s.cassetteNameText->text(), "en:Main/sound.cassette");
  // The screen holds its blocking id while it is shown and must give it back on hiding, which the
  // end of the test checks.
  EXPECT_TRUE(blocking->open.count("Settings"));

  Tap(s.playButton);
  EXPECT_TRUE(settings->IsMusicEnabled());
  EXPECT_FALSE(music->isPaused);
  EXPECT_FALSE(Active(s.playButton.get()));
  EXPECT_TRUE(Active(s.pauseButton.get()));

  // A change of the stored switch from elsewhere swaps the buttons and pauses the player.
  settings->SetMusicEnabled(false);
  EXPECT_TRUE(music->isPaused);
  EXPECT_TRUE(Active(s.playButton.get()));

  // With tracks 0 and 1 the steps go 0 to 1, 1 to 0 by wrapping forward, then 0 to 1 by wrapping
  // backward. They are taken with the music switched off, so stepping does not depend on playback.
  Tap(s.nextCassetteButton);
  EXPECT_EQ(music->GetCurrentClipID(), 1);
  Tap(s.nextCassetteButton);
  EXPECT_EQ(music->GetCurrentClipID(), 0) << "wraps to the first";
  Tap(s.prevCassetteButton);
  EXPECT_EQ(music->GetCurrentClipID(), 1);

  s.Show(false);
  EXPECT_FALSE(blocking->open.count("Settings"));
}

TEST_F(SettingsScreenTest, TheMusicSliderStoresAndAppliesAChangeAboveTheStoragesThreshold) {
  SettingsScreen& s = Open();
  s.musicSlider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(music->audioSource->volume, 0.5f * 0.4f);
  // The step from 0.4 is 0.00005, under the storage's threshold of 0.0001, so the stored volume
  // must stay as it was.
  s.musicSlider->SetValue(0.40005f);
  EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.4f) << "within 0.0001 of the stored value";
  s.soundSlider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(settings->SoundVolume(), 0.25f);
  EXPECT_FLOAT_EQ(music->audioSource->volume, 0.5f * 0.4f) << "the sound volume leaves the music alone";
  // The new value is the opposite of the stored one, so the toggle really changes whatever the
  // default is.
  s.vibrationToggle->SetIsOn(!settings->IsVibrationEnabled());
  EXPECT_EQ(settings->IsVibrationEnabled(), s.vibrationToggle->isOn());
}

TEST_F(SettingsScreenTest, TheTelegramEntryShowsOnlyWithItsFlagInRussian) {
  struct Case {
    bool flag;
    DeviceLanguage language;
    bool shown;
  };
  for (const Case& c : {Case{true, DeviceLanguage::English, false}, Case{false, DeviceLanguage::Russian, false},
                        Case{true, DeviceLanguage::Russian, true}}) {
    // The build flag and the language field are both changed silently; the Open that follows is
    // what draws them.
    SetBuild(EStore::GooglePlay, c.flag);
    localization->language = c.language;
    SettingsScreen& s = Open();
    // The entry to hide is the object two levels above the button. Its own flag is read, so the
    // result does not depend on the parents.
    EXPECT_EQ(s.telegramButton->transform().parent()->parent()->gameObject().activeSelf(), c.shown)
        << c.flag << " " << static_cast<int>(c.language);
  }
  // Switching the language redraws the open screen at once.
  engine::Task<> switched = localization->SetLanguage(DeviceLanguage::English);
  // The flag is still on from the last case, so the language alone hides the entry. No frame runs
  // in between: the redraw happens while the event is raised. The link id in the text is the one
  // HandleLinkClick accepts.
  EXPECT_FALSE(screen->telegramButton->transform().parent()->parent()->gameObject().activeSelf());
  EXPECT_EQ(screen->privacyText->text(), "<u><link=\"privacy_policy\">en:Main/settings.privacy_policy</link></u>");
}

TEST_F(SettingsScreenTest, WithoutAFacadeTheAccountLineIsNotSignedInAndTheSignInEndsWithItsError) {
  SettingsScreen& s = Open();
  EXPECT_EQ(s.accountIdText->text(), "not signed in");
  EXPECT_TRUE(Active(s.accountIDButton.get()));
  EXPECT_FALSE(s.accountIDButton->interactable);
  // Capturing starts after Open, so the error found must come from the sign-in attempt itself.
  engine::LogCapture log;
  engine::Task<> signing = s.AuthorizeAsync();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[SettingsScreen]: ISettingsAccountAuthFacade is not initialized."));
  EXPECT_TRUE(s.rootIsActive());
}

TEST_F(SettingsScreenTest, TheAccountLineFollowsTheStoreAndTheFacade) {
  UseFacade();
  SettingsScreen& s = Open();
  EXPECT_EQ(s.accountIdText->text(), "not signed in");
  EXPECT_FALSE(s.accountIDButton->interactable);

  // Signed out, this store's build must show an empty line and no button, where the first build
  // showed "not signed in" with a button that cannot be pressed.
  SetBuild(EStore::RuStore, true);
  s.Draw();
  EXPECT_EQ(s.accountIdText->text(), "");
  EXPECT_FALSE(Active(s.accountIDButton.get()));
  EXPECT_FALSE(Active(s.accountSignedImage.get()));

  // No Draw is called here: the facade's change alone has to refresh the line. The copied text
  // must be the bare id "U-7", not the shown "id U-7".
  facade->signedIn = true;
  facade->userId = "U-7";
  facade->changed.OnNext(engine::rx::Unit{});
  EXPECT_TRUE(Active(s.accountIDButton.get())) << "a change of the sign-in redraws";
  EXPECT_EQ(s.accountIdText->text(), "id U-7");
  EXPECT_TRUE(s.accountIDButton->interactable);
  Tap(s.accountIDButton);
  EXPECT_EQ(engine::Application::ClipboardText(), "U-7");
}

TEST_F(SettingsScreenTest, LegalLinksOpenOnlyHttpsLinksOrThePolicyWindowOnTheWebBuild) {
  SettingsScreen& s = Open();
  // Two known ids open their addresses in order, and the unknown third adds nothing to the list.
  s.HandleLinkClick("privacy_policy");
  s.HandleLinkClick("terms_of_use");
  s.HandleLinkClick("elsewhere");
  EXPECT_EQ(engine::Application::Testing::OpenedUrls(),
            (Lines{"https://t.example/privacy", "https://t.example/terms"}));

  // Each value is refused for another reason: plain http, two other schemes, https with no host,
  // and nothing at all. The log must name the setting concerned, and the later count of 2 proves
  // that none was opened.
  for (const char* bad : {"http://t.example/privacy", "javascript:alert(1)", "file:///etc/passwd", "https://", ""}) {
    misc->Set(EMiscType::PrivacyPolicyUrl, bad);
    engine::LogCapture log;
    s.HandleLinkClick("privacy_policy");
    EXPECT_TRUE(log.ContainsPart("PrivacyPolicyUrl")) << bad << log.Dump();
  }
  misc->Set(EMiscType::DiscordUrl, "intent://open");
  Tap(s.discordButton);
  EXPECT_EQ(engine::Application::Testing::OpenedUrls().size(), 2u) << "nothing unchecked was opened";

  // On this build the policy window replaces the addresses. The privacy address is still the empty
  // one left by the loop, and its window opens all the same.
  SetBuild(EStore::YandexGames, true);
  s.HandleLinkClick("terms_of_use");
  s.HandleLinkClick("privacy_policy");
  EXPECT_EQ(policy->shown, (Lines{"terms", "privacy"}));
  EXPECT_EQ(engine::Application::Testing::OpenedUrls().size(), 2u);
}

TEST_F(SettingsScreenTest, TheSupportAddressMustBeOnePlainAddress) {
  struct Case {
    const char* value;
    const char* shown;
  };
  // Only the first value is one address with text on both sides of a single at sign. The rest add
  // a second at sign, a space, query or fragment characters, a percent escape or a line break, or
  // lack a side, and must show as empty.
  for (const Case& c : {Case{"help@t.example", "help@t.example"}, Case{"a@b@t.example", ""},
                        Case{"help me@t.example", ""}, Case{"help@t.example?subject=x", ""},
                        Case{"help@t.example&cc=x@y.z", ""}, Case{"help@t.example#x", ""}, Case{"%0a@t.example", ""},
                        Case{"help@t.example\n", ""}, Case{"@t.example", ""}, Case{"help@", ""}, Case{"", ""}}) {
    misc->Set(EMiscType::FeedbackUrl, c.value);
    SettingsScreen& s = Open();
    // Capturing starts after Open has drawn the address, so the count covers the one direct call
    // below.
    engine::LogCapture log;
    EXPECT_EQ(s.GetSupportEmail(), c.shown) << c.value;
    // A refused address warns once, but an empty one counts as not set and stays silent. For
    // "help@" the shown text is empty and the first character is not zero, giving 1; for "" the
    // first character is the terminator, giving 0.
    EXPECT_EQ(log.Count(engine::LogType::Warning), std::string(c.shown).empty() && *c.value ? 1u : 0u) << c.value;
    EXPECT_EQ(s.supportEmailText->text(), c.shown);
  }
  misc->Set(EMiscType::FeedbackUrl, "help@t.example");
  Tap(Open().supportButton);
  EXPECT_EQ(engine::Application::ClipboardText(), "help@t.example");
}

TEST_F(SettingsScreenTest, TheFeedbackEntryShowsAndItsButtonOpensTheFeedbackForm) {
  const auto form = std::make_shared<FeedbackForm>();
  container.Bind<IFeedbackPanelController>().FromInstance(std::static_pointer_cast<IFeedbackPanelController>(form));
  SettingsScreen& s = Open();
  EXPECT_TRUE(Active(s.feedbackButton.get()));
  Tap(s.feedbackButton);
  EXPECT_EQ(form->shown, 1);
}

TEST_F(SettingsScreenTest, TheBlockingIdStaysOpenThroughASignInAndTheScreenComesBack) {
  UseFacade();
  // With a store entry and nobody signed in, a tap on the account button starts a sign-in.
  facade->storeEntry = true;
  SettingsScreen& s = Open();
  Tap(s.accountIDButton);
  // Stops the test if no request was made, because the steps below complete that request.
  ASSERT_EQ(facade->requests, 1);
  EXPECT_FALSE(s.rootIsActive());
  EXPECT_TRUE(s.authInProgress);
  EXPECT_TRUE(blocking->open.count("Settings")) << "held while the platform asks";
  // Finishing the task stands for the player closing the platform's dialog; the frame after it
  // lets the waiting screen carry on.
  facade->pending.TrySetResult(SettingsAccountAuthResult::Fail(EAccountAuthFailure::CancelledByUser, ""));
  h.RunFrames(1);
  EXPECT_TRUE(s.rootIsActive());
  EXPECT_FALSE(s.authInProgress);
  EXPECT_EQ(texts->asked, (Lines{"failed CancelledByUser "}));
  s.Show(false);
  EXPECT_FALSE(blocking->open.count("Settings"));
}

TEST_F(SettingsScreenTest, EachAuthResultShowsItsMessageAndBringsTheScreenBack) {
  UseFacade();
  struct Case {
    SettingsAccountAuthResult result;
    Lines asked;
    const char* error;
  };
  // Success and the two named failures ask for a message. A failure without a status asks for none
  // and logs nothing, a rejection by the user shows its message without an error, and a server
  // error does both.
  const Case cases[] = {
      {SettingsAccountAuthResult::Ok("u-1"), {"success u-1"}, nullptr},
      {SettingsAccountAuthResult::Fail(std::nullopt, "x"), {}, nullptr},
      {SettingsAccountAuthResult::Fail(EAccountAuthFailure::RejectedByUser, "no"), {"failed RejectedByUser no"}, nullptr},
      {SettingsAccountAuthResult::Fail(EAccountAuthFailure::ServerError, "503"), {"failed ServerError 503"},
       "[SettingsScreen]: auth failed: ServerError 503"},
  };
  SettingsScreen& s = Open();
  for (const Case& c : cases) {
    texts->asked.clear();
    // Hidden first, so finding the screen active afterwards proves that handling the result
    // brought it back.
    s.Show(false);
    engine::LogCapture log;
    s.HandleAuthResult(c.result);
    EXPECT_EQ(texts->asked, c.asked);
    EXPECT_TRUE(s.rootIsActive());
    if (c.error)
      EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
    else
      EXPECT_FALSE(log.ContainsPart("auth failed")) << log.Dump();
  }
}

TEST_F(SettingsScreenTest, TheLanguagePanelStoresTheIndexSwitchesAndMarksTheStoredRow) {
  settings->SetLocale(0);
  SettingsScreen& s = Open();
  Tap(s.languageButton);
  LanguagePanel& panel = *s.languagePanel;
  ASSERT_TRUE(panel.gameObject().activeSelf());
  ASSERT_EQ(panel.drawers.size(), 3u);
  EXPECT_TRUE(panel.drawers[0]->isSelected);

  // Row 0 is the stored language, so tapping it must neither close the panel nor change the
  // setting.
  panel.drawers[0]->Tap();
  EXPECT_TRUE(panel.gameObject().activeSelf()) << "the marked row does nothing";
  EXPECT_EQ(settings->Locale(), 0);

  panel.drawers[2]->Tap();
  h.RunFrames(1);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(settings->Locale(), 2) << "the index, not a code";
  EXPECT_EQ(localization->language, DeviceLanguage::German);

  panel.Show();
  EXPECT_TRUE(panel.drawers[2]->isSelected);
  EXPECT_FALSE(panel.drawers[0]->isSelected);

  // Index 5 lies beyond the three rows, so no row may be marked, including the one marked before.
  settings->SetLocale(5);
  panel.Show();
  for (auto& [index, drawer] : panel.drawers) EXPECT_FALSE(drawer->isSelected) << index;
}

TEST_F(SettingsScreenTest, AViewThatCannotLoadLeavesTheControllerNotReady) {
  // The services are bound without opening a screen, since this test begins with no view to give.
  Locate();
  auto controller = std::dynamic_pointer_cast<Settings::SettingsScreenController>(
      container.Resolve<ISettingsScreenController>());
  ASSERT_TRUE(controller);
  engine::LogCapture log;
  engine::Task<> showing = controller->ShowAsync();
  h.RunFrames(1);
  EXPECT_FALSE(controller->IsReady());
  EXPECT_FALSE(controller->IsVisible());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[SettingsScreenController] Settings screen view unavailable (offline?), not shown."));

  // The same controller is asked again once a view exists, so the earlier failure must not stop a
  // later show. The screen is hidden first so that the controller is what makes it visible.
  SettingsScreen& s = Open();
  s.Show(false);
  views->view = &s;
  engine::Task<> again = controller->ShowAsync();
  h.RunFrames(1);
  EXPECT_TRUE(controller->IsVisible());
  controller->Hide();
  EXPECT_FALSE(controller->IsVisible());
}

// Drops what the trace writes, as the test reads the UI dump instead.
void IgnoreTraceLine(const std::string&) {}

// Opened with the QA trace on, the screen's toggle, volume sliders and buttons are listed with the test ids
// they were built with, the sliders by their rows.
TEST_F(SettingsScreenTest, WithTheTraceOnItsControlsAreListedWithTheirTestIds) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the controls are tagged only with the switch";
  // Size and trace are set before Open because the test ids are given while the controls are
  // built.
  engine::Screen::SetSize(1080, 1920);
  QaTrace::Testing::Reset();
  QaTrace::Testing::SetWriter(&IgnoreTraceLine);
  QaTrace::SetEnabled(true);
  Open();
  std::vector<QaUiDump::Entry> controls, texts;
  QaUiDump::Collect("settings_", controls, texts);
  std::set<std::string> ids;
  // The id runs from just after the four characters of " qa=" to the next space. With the mark at
  // 3 and the next space at 9 the length is 9 - 3 - 4 = 2. If no space follows, the length becomes
  // huge and substr stops at the end of the line.
  for (const auto& entry : controls)
    if (const auto at = entry.Line.find(" qa="); at != std::string::npos)
      ids.insert(entry.Line.substr(at + 4, entry.Line.find(' ', at + 4) - at - 4));
  // Both are process-wide, so they are put back before the checks; the ids are already copied out.
  QaTrace::Testing::Reset();
  engine::Screen::Reset();
  for (const char* id : {"settings_screen", "settings_CloseButton", "settings_vibration", "settings_MusicVolume",
                         "settings_SoundVolume"})
    EXPECT_TRUE(ids.contains(id)) << id;
}

}  // namespace settings_screen_tests
