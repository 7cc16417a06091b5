/*
 * Tests the consent popup and the window that shows the policy texts, with small doubles standing
 * in for the services around them. A test asks for the consent message, the popup double keeps
 * that request unanswered, and the test then answers it or calls the link action stored in it, as
 * a tap would. The window tests use a real view built from its registered template and a provider
 * double that counts how often the view is requested. Store profile, configuration in use and
 * opened addresses are process-wide, so the tests clear the first two and measure the third from a
 * mark.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "core/ILocalization.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/TolerantFormat.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IModalPopupController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/consent/IPolicyWindowController.h"
#include "ui/consent/PolicyWindowController.h"
#include "ui/consent/PolicyWindowView.h"
#include "ui/consent/ShowConsentController.h"

namespace consent_tests {

// Terms by key; formats fill "{0}", "{1}"... with the arguments.
class Terms final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  // An unknown key comes back wrapped, for example "a.b" as "#a.b#", so a wrong key shows up in a
  // text comparison instead of passing as an empty string.
  std::string Get(std::string_view key) override {
    const auto found = terms.find(std::string(key));
    return found == terms.end() ? "#" + std::string(key) + "#" : found->second;
  }
  // The pattern goes through Get, so an unknown key is formatted as its "#key#" form rather than
  // failing here.
  std::string GetFormat(std::string_view key, std::span<const engine::Value> args) override {
    return FormatTolerant(engine::CultureInfo::Invariant(), Get(key), args, key);
  }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}

  // The placeholder order fixes what the first test expects: {0} is the agreement's label, {1} the
  // terms link and {2} the privacy link.
  std::map<std::string, std::string> terms{{"Main/consent.text", "Tap {0}: {1} / {2}"},
                                           {"Main/consent_agree", "Agree"},
                                           {"Main/consent.terms_of_use", "Terms of Use"},
                                           {"Main/consent.privacy_policy", "Privacy Policy"}};
  engine::Event<> changed;
};

class Misc final : public IMiscInfoDataProvider {
 public:
  // Returns null for an absent type, otherwise a pointer into the map. Assigning a new value to an
  // existing entry changes what that pointer shows; erasing the entry would leave it dangling.
  const engine::Value* GetValue(EMiscType type) const override {
    const auto found = values.find(type);
    return found == values.end() ? nullptr : &found->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) > 0; }
  void InitializeConfig() override {}
  std::map<EMiscType, engine::Value> values{{EMiscType::TermsOfUseUrl, engine::Value(std::string("https://t.example/terms"))},
                                            {EMiscType::PrivacyPolicyUrl, engine::Value(std::string("https://t.example/privacy"))}};
};

// Each request waits for the test's answer; the last request is kept.
class Modal final : public IModalPopupController {
 public:
  // Puts in a fresh completion source before returning its task, so each request waits on its own
  // answer and modal->answer refers to the latest request. Without that, a repeated request would
  // get a task that is already completed.
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode viewMode, EModalPopupSize popupSize) override {
    ++shown;
    last = std::move(data);
    mode = viewMode;
    size = popupSize;
    answer = {};
    return answer.Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  // Whoever awaits the answer continues inside this call. The controller may therefore have called
  // ShowModal again, and replaced the source, by the time ForceClose returns; the closed-popup
  // test relies on it.
  void ForceClose() override { answer.TrySetResult(false); }
  int shown = 0;
  ModalPopupParams last;
  // Mode and size start with values other than those the first test expects, so its checks hold
  // only if the request really passed them.
  EModalViewMode mode = EModalViewMode::HaveChoiceMode;
  EModalPopupSize size = EModalPopupSize::TitleAndDescription;
  engine::TaskCompletionSource<bool> answer;
};

// Records which document was asked for, in call order, and completes at once, so a link test needs
// no frames to see the result.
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
  std::vector<std::string> shown;
};

class ConsentTest : public ::testing::Test {
 protected:
  // The addresses opened since the last call.
  std::vector<std::string> Opened() {
    // The application's list only grows here, so the result is cut at the mark: with opened at 3
    // and five addresses in the list, the last two are returned and the mark becomes 5. A second
    // call in a row returns nothing, which is why tests also call this just to discard earlier
    // entries.
    const std::vector<std::string> all = engine::Application::Testing::OpenedUrls();
    std::vector<std::string> since(all.begin() + static_cast<std::ptrdiff_t>(opened), all.end());
    opened = all.size();
    return since;
  }
  std::size_t opened = 0;

  ConsentTest() {
    // The one preset in the bundle is pure red, and it is the source of the #FF0000 in the
    // expected link markup.
    bundle->_mainColorPresets.push_back(MainColorPreset{});
    bundle->_mainColorPresets.back()._colorType = EMainColors::Belomor;
    bundle->_mainColorPresets.back().mainColorValue = engine::Color{1, 0, 0, 1};
    // Addresses opened by earlier tests in the same process stay in the list; starting the mark
    // here keeps them out of this test's results.
    opened = engine::Application::Testing::OpenedUrls().size();
  }
  // The configuration in use is static and would otherwise carry over into the next test.
  ~ConsentTest() override { GameConfigSO::inUse = nullptr; }

  std::shared_ptr<ColorPresetBundle> bundle = std::make_shared<ColorPresetBundle>();
  std::shared_ptr<Terms> terms = std::make_shared<Terms>();
  std::shared_ptr<Modal> modal = std::make_shared<Modal>();
  std::shared_ptr<Policy> policy = std::make_shared<Policy>();
  std::shared_ptr<Misc> misc = std::make_shared<Misc>();
  // Must stay below the doubles: members are initialised in declaration order and this one is
  // given their pointers. It is built before the constructor body adds the colour preset, which
  // works because the lazy getter hands out the same shared bundle.
  ShowConsentController consent{engine::di::Lazy<ColorPresetBundle>([this] { return bundle; }), terms, modal, policy,
                                misc};
};

TEST_F(ConsentTest, TheMessageFillsTheAgreementAndTheTwoColouredUnderlinedLinksInOrder) {
  // The task is kept in a variable because the message stays pending until the test answers the
  // popup.
  auto showing = consent.ShowConsentMessage();
  ASSERT_EQ(modal->shown, 1);
  // Each link's words are joined by no-break spaces: a wrapped message keeps a link on one line.
  EXPECT_EQ(modal->last.DescriptionText,
            "Tap Agree: <color=#FF0000><u><link=\"terms_of_use\">Terms\u00A0of\u00A0Use</link></u></color> / "
            "<color=#FF0000><u><link=\"privacy_policy\">Privacy\u00A0Policy</link></u></color>");
  // The button gets the localization key, while the message above contains the translated label
  // "Agree".
  EXPECT_EQ(modal->last.ConfirmationKey, "Main/consent_agree");
  EXPECT_EQ(modal->mode, EModalViewMode::OnlyConfirmMode);
  EXPECT_EQ(modal->size, EModalPopupSize::OnlyDescription);
  EXPECT_FALSE(showing.IsCompleted());
  modal->answer.TrySetResult(true);
  EXPECT_TRUE(showing.IsCompleted());
}

// Only the agreement completes the message: a popup closed any other way comes back.
TEST_F(ConsentTest, AClosedPopupWithoutTheAgreementIsShownAgain) {
  auto showing = consent.ShowConsentMessage();
  // Answers the first request with false. The controller asks again before this returns, so the
  // count is 2 on the next lines and the later answer reaches the second request.
  modal->ForceClose();
  EXPECT_FALSE(showing.IsCompleted());
  EXPECT_EQ(modal->shown, 2);
  modal->answer.TrySetResult(true);
  EXPECT_TRUE(showing.IsCompleted());
  EXPECT_EQ(modal->shown, 2);
}

TEST_F(ConsentTest, ALinkOpensItsPageOrThePolicyWindowWhereOutgoingLinksAreDisabled) {
  // One row per situation: what is configured, then the addresses and the policy windows expected
  // after all three link taps.
  const struct {
    const char* name;
    EStore store;
    bool configSet;
    std::vector<std::string> urls;
    std::vector<std::string> windows;
  } cases[] = {
      {"store build", EStore::GooglePlay, true, {"https://t.example/terms", "https://t.example/privacy"}, {}},
      {"before the game's configuration", EStore::GooglePlay, false,
       {"https://t.example/terms", "https://t.example/privacy"}, {}},
      {"web games store", EStore::YandexGames, true, {}, {"terms", "privacy"}},
  };
  // A single popup serves all rows. The profile and the configuration change after it is shown, so
  // the rows pass only if the controller looks them up at the time of the tap.
  auto showing = consent.ShowConsentMessage();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Opened();
    policy->shown.clear();
    GameConfigSO::Testing::ResetBuildProfile();
    auto config = std::make_shared<GameConfigSO>();
    // The middle row leaves no configuration in use, and its links are still expected to open as
    // addresses.
    GameConfigSO::inUse = c.configSet ? config : nullptr;
    auto profile = std::make_shared<BuildProfileBakedConfigSO>();
    profile->_store = c.store;
    GameConfigSO::Testing::SetBuildProfile(profile);
    modal->last.linkAction("terms_of_use");
    modal->last.linkAction("privacy_policy");
    // An id that is neither of the two links must open nothing, so the expected lists hold two
    // entries, not three.
    modal->last.linkAction("somewhere_else");
    EXPECT_EQ(Opened(), c.urls);
    EXPECT_EQ(policy->shown, c.windows);
    // The popup stays.
    EXPECT_EQ(modal->shown, 1);
    EXPECT_FALSE(showing.IsCompleted());
  }
  GameConfigSO::Testing::ResetBuildProfile();
}

// The addresses are remote values: only https ones are opened.
TEST_F(ConsentTest, OnlyHttpsAddressesAreOpened) {
  for (const char* url : {"http://t.example/terms", "javascript:alert(1)", "file:///etc/passwd", ""}) {
    SCOPED_TRACE(url);
    Opened();
    // Replaced after the controller was built, so the check has to use the value as it is when the
    // link is tapped.
    misc->values[EMiscType::TermsOfUseUrl] = engine::Value(std::string(url));
    // A new capture for each address keeps the message logged for one from satisfying the check
    // for the next.
    engine::LogCapture log;
    consent.OnLinkClicked("terms_of_use");
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(log.ContainsPart("[ShowConsentController] Not an https address, not opened"));
  }
}

// Answers the policy window it was given, or fails every request.
class Views final : public IViewProvider {
 public:
  int requests = 0;
  // Not owned: it points to the component on the instantiated window object.
  PolicyWindowView* view = nullptr;
  bool fail = false;

 protected:
  // Other view types get null and are not counted. The count goes up before the failure branch, so
  // a failed request is counted as well; the last test depends on that.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    if (request.id.type != typeid(PolicyWindowView)) return engine::Task<engine::Component*>::FromResult(nullptr);
    ++requests;
    if (fail) return engine::Task<engine::Component*>::FromException(std::runtime_error("no such content"));
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Reports nothing as cached, so when a second opening makes no new request, it is the controller
  // that has kept the window.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

class PolicyWindowTest : public ::testing::Test {
 protected:
  // The order matters: the harness boots first, and the template must be registered before Find
  // can return it for instantiation.
  PolicyWindowTest() {
    h.Boot();
    PolicyWindowView::RegisterTemplate();
    views->view = engine::Instantiate(engine::Templates::Find(PolicyWindowView::TemplateName))
                      .GetComponent<PolicyWindowView>();
    terms->terms["Main/terms_of_use.header"] = "Terms title";
    terms->terms["Main/terms_of_use.information"] = "Terms body";
    terms->terms["Main/policy.header"] = "Privacy title";
    terms->terms["Main/policy.information"] = "Privacy body";
    h.RunFrames(1);
  }

  // Declared first and so destroyed last, after the controller and the doubles that were used with
  // it.
  testing_support::Harness h;
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Terms> terms = std::make_shared<Terms>();
  PolicyWindowController controller{views, terms};
};

TEST_F(PolicyWindowTest, ShowsTheAskedDocumentInOneWindowLoadedOnceAndClosesFromItsButton) {
  PolicyWindowView& view = *views->view;
  ASSERT_TRUE(view._root && view._titleText && view._bodyText && view._closeButton);
  auto terms = controller.ShowTermsOfUseAsync();
  ASSERT_TRUE(terms.IsSucceeded());
  EXPECT_TRUE(view.IsShown());
  EXPECT_EQ(view._titleText->text(), "Terms title");
  EXPECT_EQ(view._bodyText->text(), "Terms body");
  // Asked for while the terms are still on screen: the same window changes its title and body, and
  // the request count stays at 1.
  auto privacy = controller.ShowPrivacyPolicyAsync();
  ASSERT_TRUE(privacy.IsSucceeded());
  EXPECT_EQ(view._titleText->text(), "Privacy title");
  EXPECT_EQ(view._bodyText->text(), "Privacy body");
  EXPECT_EQ(views->requests, 1);
  // The button hides the window without destroying it, so the next opening shows the same view and
  // completes at once.
  view._closeButton->onClick.Invoke();
  EXPECT_FALSE(view.IsShown());
  engine::Task<> termsShown = controller.ShowTermsOfUseAsync();
  EXPECT_TRUE(view.IsShown());
  EXPECT_EQ(views->requests, 1);
  EXPECT_TRUE(termsShown.IsSucceeded()) << "the window already loaded opens at once";
}

// A window that cannot load fails its own request only: the consent popup stays up, still waiting.
TEST_F(PolicyWindowTest, AWindowThatFailsToLoadLeavesTheConsentPopupUp) {
  views->fail = true;
  // A direct caller sees the failure in the returned task. This is the first of the two requests
  // counted below.
  EXPECT_TRUE(controller.ShowPrivacyPolicyAsync().IsFailed());

  auto bundle = std::make_shared<ColorPresetBundle>();
  auto modal = std::make_shared<Modal>();
  auto policy = std::make_shared<PolicyWindowController>(views, terms);
  ShowConsentController consent(engine::di::Lazy<ColorPresetBundle>([bundle] { return bundle; }), terms, modal, policy,
                                std::make_shared<Misc>());
  // This store, together with a configuration in use, sends the link to the policy window rather
  // than to an outside address; the failing load is reached only that way.
  auto profile = std::make_shared<BuildProfileBakedConfigSO>();
  profile->_store = EStore::YandexGames;
  GameConfigSO::Testing::SetBuildProfile(profile);
  GameConfigSO::inUse = std::make_shared<GameConfigSO>();
  auto showing = consent.ShowConsentMessage();
  modal->last.linkAction("terms_of_use");
  // Gives a failure that surfaces on a later frame the time to disturb the popup before the
  // checks.
  h.RunFrames(2);
  EXPECT_EQ(modal->shown, 1);
  EXPECT_FALSE(showing.IsCompleted());
  // The link did ask for the window.
  EXPECT_EQ(views->requests, 2);
  // This fixture has no destructor that clears the static configuration, so the test does it
  // itself.
  GameConfigSO::inUse = nullptr;
  GameConfigSO::Testing::ResetBuildProfile();
  // Completes the waiting message while the local controller still exists.
  modal->answer.TrySetResult(true);
}

}  // namespace consent_tests
