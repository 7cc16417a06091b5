/*
 * Runs the App object frame by frame in a test harness and checks what it raises, starts, blocks
 * and logs. The AppTest fixture binds small fakes for the services App uses and keeps shared
 * pointers to them, so a test can steer them and count the calls. A test first sets up what App
 * should find, such as a registered corruption, then calls CreateApp and advances frames. App, the
 * black box and the engine's application object hold static state that outlives a fixture, so
 * destructors and closing lines of tests reset it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/IRemoteConfigs.h"
#include "config/RemoteConfigsProvider.h"
#include "core/ServiceLocator.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "playerdata/IEncryption.h"
#include "startup/App.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/ModalPopupController.h"
#include "ui/modal/AlertPopupInstaller.h"

namespace app_lifecycle_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::Harness;

// Corruption that a test can register before App exists or while it runs. HasCorruption turns true
// with the first Register and never goes back.
class TestCorruptionReport : public ISaveCorruptionReport {
 public:
  engine::Event<>& OnCorruptionRegistered() override { return _registered; }
  const std::vector<CorruptSaveEntry>& Entries() const override { return _entries; }
  bool HasCorruption() const override { return !_entries.empty(); }
  void Register(const std::string& model) {
    _entries.push_back({model, "JsonReaderException: bad"});
    // Raised after the entry is stored, so a handler that reads Entries finds the model that
    // caused the call.
    _registered.Raise();
  }

 private:
  engine::Event<> _registered;
  std::vector<CorruptSaveEntry> _entries;
};

// The full id and its shortened display form differ, so a test can tell which of them App used:
// the popup shows the short one, while the clipboard and the log get the full one. The id is
// public so that a test can turn on the device fallback flag.
class FixedAccountId : public IAccountIdProvider {
 public:
  AccountId Current() const override { return id; }
  AccountId id{"user-0123456789abcdef", "user-0\u2026cdef", false};
};

// Counts Stop only; Pause and Resume keep the base class's empty bodies.
class CountingWatchdog : public StartupWatchdog {
 public:
  void Stop() override { ++stops; }
  int stops = 0;
};

// Resolving returns an already completed task, so the route never holds the start-up back in these
// tests.
class CountingRouteResolver : public ICdnRouteResolver {
 public:
  ECdnProvider CurrentProvider() const override { return ECdnProvider::Yandex; }
  engine::Task<> ResolveAsync() override {
    ++calls;
    return engine::CompletedTask();
  }
  ECdnProvider SwitchToNextProvider() override { return ECdnProvider::Yandex; }
  int calls = 0;
};

// Keeps the triggers in order and with repeats, so comparing the whole list also shows that
// nothing else was published.
class CountingTriggers : public IEventTriggersController {
 public:
  void PublishTrigger(ETriggerType type) override { published.push_back(type); }
  std::vector<ETriggerType> published;
};

// Returns its input unchanged in both directions, so a RemoteConfigsProvider can be built without
// any key.
class PlainEncryption : public IEncryption {
 public:
  std::string Encrypt(std::string_view text) override { return std::string(text); }
  std::string Decrypt(std::string_view text) override { return std::string(text); }
  engine::Bytes Encrypt(engine::ByteView plain) override { return engine::Bytes(plain.begin(), plain.end()); }
  engine::Bytes Decrypt(engine::ByteView cipher) override {
    return engine::Bytes(cipher.begin(), cipher.end());
  }
};

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    // The black box is static and would otherwise bring the crumbs of an earlier test into this
    // one.
    StartupBlackBox::Testing::Reset();
    // Quit requests are recorded, so a test can go on after one and read the count and the exit
    // code.
    h.SetQuitMode(engine::Player::QuitMode::Record);
    h.Boot();
    container.Bind<IEventTriggersController>().FromInstance(triggers);
    container.Bind<IStartupWatchdog>().FromInstance(watchdog);
    container.Bind<ICdnRouteResolver>().FromInstance(routes);
    container.Bind<ISaveCorruptionReport>().FromInstance(report);
    container.Bind<IAccountIdProvider>().FromInstance(accounts);
    // The game's modal popups, answered by taps on their buttons.
    container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
    // The shipped visual providers without their icon sets: amount rows and event icons are left out.
    container.Bind<ICurrencyVisualProvider>().FromInstance(
        std::make_shared<CurrencyVisualProvider>(AssetReference(), nullptr, nullptr, nullptr));
    container.Bind<IEventVisualProvider>().FromInstance(
        std::make_shared<EventVisualProvider>(AssetReference(), nullptr, nullptr));
    container.Install<AlertPopupInstaller>();
    container.Bind<StartupProcesses>().AsSingle();
    // Both types lead to one single App, made from the template. CreateApp resolves it, which
    // leaves a test time to prepare the fakes first.
    container.Bind<App, IAppLifecycleEvents>().FromNewTemplate<App>(App::MakeTemplate()).AsSingle();
  }
  ~AppTest() override {
    // A test may have installed a lambda that captures a local of its body. That local is gone by
    // now, so the static must let go of the lambda.
    App::Testing::SetGameIsReady(nullptr);
    // An App left alive would make the next test's App the second one, which removes itself.
    if (App::Instance()) engine::Object::DestroyImmediate(&App::Instance()->gameObject());
    StartupBlackBox::Testing::Reset();
  }

  // Also fills `popups`, which is null until then. The cast requires that the bound
  // IModalPopupController really is a ModalPopupController, as nothing checks it at run time.
  App& CreateApp() {
    popups = std::static_pointer_cast<ModalPopupController>(container.Resolve<IModalPopupController>());
    return *container.Resolve<App>();
  }

  // Members are built from the top down and destroyed in reverse: the data folder and the log
  // capture outlast the harness and the container, and `input` needs `h` to exist already.
  engine::TestDataFolder folder;
  engine::LogCapture log;
  Harness h;
  engine::di::Container container;
  std::shared_ptr<CountingTriggers> triggers = std::make_shared<CountingTriggers>();
  std::shared_ptr<CountingWatchdog> watchdog = std::make_shared<CountingWatchdog>();
  std::shared_ptr<CountingRouteResolver> routes = std::make_shared<CountingRouteResolver>();
  std::shared_ptr<TestCorruptionReport> report = std::make_shared<TestCorruptionReport>();
  std::shared_ptr<FixedAccountId> accounts = std::make_shared<FixedAccountId>();
  std::shared_ptr<ModalPopupController> popups;
  testing_support::ModalPopupInput input{h};
};

TEST_F(AppTest, EngineCallbacksBecomeTheSixEventsAndSubscriptionsCountFromTheNextRaise) {
  App& app = CreateApp();
  IAppLifecycleEvents& events = app;
  std::vector<std::string> seen;
  h.RunFrames(1);  // with nobody subscribed a frame raises nothing and does not fail

  events.TickEvent().Subscribe([&] { seen.push_back("tick"); });
  events.LateTickEvent().Subscribe([&] { seen.push_back("late"); });
  events.FixedTickEvent().Subscribe([&] { seen.push_back("fixed"); });
  events.AppPauseEvent().Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  events.AppFocusEvent().Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  events.AppExitEvent().Subscribe([&] { seen.push_back("exit"); });

  // A tick handler that adds a second tick handler and removes itself: both changes apply next frame.
  engine::SubscriptionToken self = 0;
  // The handler captures `self` by reference because the token is assigned only after Subscribe
  // returns; a copy would hold 0 and unsubscribe nothing of its own.
  self = events.TickEvent().Subscribe([&] {
    seen.push_back("tick-once");
    events.TickEvent().Unsubscribe(self);
    events.TickEvent().Subscribe([&] { seen.push_back("tick-added"); });
  });

  // With this step each of the next two frames holds one fixed tick, as the exact lists below
  // require.
  h.SetStep(0.02);
  h.RunFrames(1);
  EXPECT_THAT(seen, ElementsAre("fixed", "tick", "tick-once", "late"));
  seen.clear();
  h.RunFrames(1);
  EXPECT_THAT(seen, ElementsAre("fixed", "tick", "tick-added", "late"));

  seen.clear();
  h.Background(5.0);
  // Only the order of leaving is pinned: blur, then pause. Ticks may be mixed in with the return,
  // so resume and focus are merely looked for.
  EXPECT_THAT(std::vector<std::string>(seen.begin(), seen.begin() + 2), ElementsAre("blur", "pause"));
  EXPECT_THAT(seen, ::testing::Contains("resume"));
  EXPECT_THAT(seen, ::testing::Contains("focus"));

  seen.clear();
  // Replaces the fixture's recording mode, so that the request leads to the exit event.
  h.SetQuitMode(engine::Player::QuitMode::Exit);
  h.player().RequestQuit();
  h.RunFrames(1);
  EXPECT_THAT(seen, ::testing::Contains("exit"));
  // GameEnter came once in the whole test; the trip to the background and back published no second
  // one.
  EXPECT_EQ(triggers->published, std::vector<ETriggerType>{ETriggerType::GameEnter});
}

TEST_F(AppTest, FirstFrameStartsTheRouteAndAWaitingFreshConfigsProcess) {
  // Bound as a single object, so this is the same instance whose FreshConfigs App fills.
  auto processes = container.Resolve<StartupProcesses>();
  App& app = CreateApp();
  EXPECT_EQ(App::Instance(), &app);
  EXPECT_EQ(routes->calls, 0) << "nothing runs before the first frame";
  h.RunFrames(3);
  EXPECT_EQ(routes->calls, 1);
  ASSERT_NE(processes->FreshConfigs, nullptr);
  EXPECT_EQ(processes->FreshConfigs->Id(), "fresh_configs");
  // StartupProcess raises its attempt counter only after the precondition holds, so 0 proves that
  // no fetch was tried.
  EXPECT_EQ(processes->FreshConfigs->Attempt(), 0) << "waits for the game to be ready";
  // Crumbs are checked through the log, where they appear behind the black box's tag.
  EXPECT_TRUE(log.ContainsPart("[BlackBox] app_start"));
  EXPECT_TRUE(log.ContainsPart("[BlackBox] bg_fresh_configs_waiting"));
  // App now listens for corruption that turns up later; a start that is blocked at once does not
  // subscribe.
  EXPECT_EQ(report->OnCorruptionRegistered().SubscriberCount(), 1u);

  // A second app object removes itself; the first stays.
  engine::Ref<App> second(container.InstantiateTemplate<App>(App::MakeTemplate()));
  // The Ref tests false once its object is destroyed, so it can still be asked after the frame in
  // which the second app goes away.
  h.RunFrames(1);
  EXPECT_EQ(App::Instance(), &app);
  EXPECT_FALSE(second) << "the second app object destroyed itself";
}

TEST_F(AppTest, FreshConfigsFetchesOnceTheGameIsReadyAndRetriesAFailedFetch) {
  auto processes = container.Resolve<StartupProcesses>();
  auto settings = std::make_shared<RemoteConfigsSettings>();
  container.Bind<RemoteConfigsSettings>().FromInstance(settings);
  bool ready = false;
  App::Testing::SetGameIsReady([&] { return ready; });
  CreateApp();
  h.RunFrames(5);
  EXPECT_EQ(processes->FreshConfigs->Attempt(), 0);

  // No remote configuration yet: the attempt fails and is retried after the first pause.
  ready = true;
  // The waiting process tests its precondition again as frames pass, so one frame is enough to
  // begin attempt 1.
  h.RunFrames(1);
  EXPECT_EQ(processes->FreshConfigs->Attempt(), 1);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] bg_fresh_configs_error attempt:1 InvalidOperationException"));

  auto config = std::make_shared<GameConfigSO>();
  config->FetchRemoteConfigs = false;
  // With FetchRemoteConfigs off, the provider can serve a table only from its cache or a baked
  // payload.
  RemoteConfigsProvider provider(std::make_shared<PlainEncryption>(), {}, config);
  // A table with neither cache nor baked payload: the fetch reports failure and the attempt fails with it.
  settings->_remoteConfigs = {ERemoteConfigs::Misc};
  // The default pause is 1 s after attempt 1 and 1 s x 2 = 2 s after attempt 2, so the test runs
  // until the expected change, with 200 as its limit.
  ASSERT_TRUE(h.RunUntil([&] { return processes->FreshConfigs->Attempt() == 2; }, 200));
  // The counter rises before the attempt's work runs, so one more frame gives the failure time to
  // reach the log.
  h.RunFrames(1);
  EXPECT_TRUE(
      log.ContainsPart("failed: InvalidOperationException: RemoteConfigs fetch failed (the build does not "
                       "fetch and a table has "
                       "no baked configuration)"))
      << log.Dump();
  // A process has no failed state: it stays Running through any number of failures, until a result
  // is accepted.
  EXPECT_EQ(processes->FreshConfigs->State(), EStartupProcessState::Running);

  // Added while the process pauses between attempts, so attempt 3 is the first to find a baked
  // table and the first to succeed.
  settings->_bakedFallbacks.push_back({ERemoteConfigs::Misc, ConfigAsset::FromText("Misc", "[]")});
  ASSERT_TRUE(
      h.RunUntil([&] { return processes->FreshConfigs->State() == EStartupProcessState::Succeeded; }, 200));
  EXPECT_EQ(processes->FreshConfigs->Attempt(), 3);
  EXPECT_TRUE(processes->FreshConfigs->Result());
  EXPECT_EQ(provider.OnFetchDone().SubscriberCount(), 0u) << "the handler removed itself";
}

TEST_F(AppTest, TheConsoleObjectFollowsTheBuildConfiguration) {
  struct Case {
    bool hasConfig;
    bool consoleEnabled;
    bool activeAfter;
  };
  // With a configuration the console follows ConsoleEnabled; without one it stays active.
  for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.hasConfig << c.consoleEnabled);
    auto& console = engine::GameObject::Create("Console");
    engine::Ref<engine::GameObject> ref(&console);
    auto config = c.hasConfig ? std::make_shared<GameConfigSO>() : nullptr;
    if (config) config->ConsoleEnabled = c.consoleEnabled;
    engine::Template withConsole("App", [ref, config](engine::GameObject& root) {
      auto& app = root.AddComponent<App>();
      app.gameConfig = config;
      app.debugConsole = ref;
    });
    App* app = container.InstantiateTemplate<App>(withConsole);
    ASSERT_NE(app, nullptr);
    // No frame has run yet, so App must have switched the console while the template was
    // instantiated.
    EXPECT_EQ(console.activeSelf(), c.activeAfter);
    // Each round needs its own first App; one left over would make the next a duplicate.
    engine::Object::DestroyImmediate(&app->gameObject());
    engine::Object::DestroyImmediate(&console);
  }
}

// One language and id kind with the exact popup text they must give. `name` becomes the suffix of
// the test's name.
struct BlockCase {
  const char* name;
  engine::SystemLanguage language;
  bool deviceFallback;
  const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const BlockCase& c, std::ostream* os) {
  *os << c.name;
}

class CorruptSaveBlock : public AppTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(CorruptSaveBlock, CorruptionKnownBeforeTheFirstFrameBlocksWithThePopup) {
  const auto& c = GetParam();
  engine::Application::Testing::SetLanguage(c.language);
  accounts->id.IsDeviceFallback = c.deviceFallback;
  // Both models are registered before App exists, so one block must name the two of them.
  report->Register("HeroModel");
  report->Register("QuestsModel");
  auto processes = container.Resolve<StartupProcesses>();
  CreateApp();
  h.RunFrames(2);

  using Which = testing_support::ModalPopupInput::Which;
  ModalSubview* shown = testing_support::ModalPopupInput::Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(testing_support::ModalPopupInput::IsVisible(Which::Confirm));
  EXPECT_FALSE(testing_support::ModalPopupInput::IsVisible(Which::Cancel));
  EXPECT_EQ(shown, testing_support::ModalPopupInput::View()->_modalSubviewSmall.get());
  EXPECT_EQ(testing_support::ModalPopupInput::Description(), c.expected);
  // Corruption found at the first frame ends the start-up there: no route is resolved, no
  // background fetch is launched and nothing listens for further corruption.
  EXPECT_EQ(routes->calls, 0);
  EXPECT_EQ(processes->FreshConfigs, nullptr);
  EXPECT_EQ(report->OnCorruptionRegistered().SubscriberCount(), 0u);
  // One stop for two corrupt models, as the block is entered once.
  EXPECT_EQ(watchdog->stops, 1);
  EXPECT_TRUE(
      log.ContainsPart("[BlackBox] save_corrupt_blocked HeroModel,QuestsModel id=user-0123456789abcdef"));
  // This log line is the same for all three cases; only the popup's text follows the language.
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "[App] Сейв повреждён (HeroModel,QuestsModel) у user-0123456789abcdef — вход в игру "
                   "заблокирован"));
  // The language set above belongs to the engine's application object and would carry over into
  // later tests.
  engine::Application::Testing::Reset();
}

// German has no text of its own here and gets the English one. The flag changes only the label
// before the id, from "Your ID" to "Device ID" in English.
INSTANTIATE_TEST_SUITE_P(
    Languages, CorruptSaveBlock,
    ::testing::Values(
        BlockCase{
            "English", engine::SystemLanguage::English, false,
            "Your save data is corrupted, and the game can't continue without risking your progress. Please "
            "contact support.\nYour ID: <u><link=\"copy_account_id\">user-0\u2026cdef</link></u> \u2014 tap "
            "to copy."},
        BlockCase{
            "German", engine::SystemLanguage::German, true,
            "Your save data is corrupted, and the game can't continue without risking your progress. Please "
            "contact support.\nDevice ID: <u><link=\"copy_account_id\">user-0\u2026cdef</link></u> \u2014 "
            "tap to copy."},
        BlockCase{
            "Russian", engine::SystemLanguage::Russian, true,
            "Сохранение повреждено, и игра не может продолжиться без риска потерять прогресс. Пожалуйста, "
            "обратитесь в поддержку.\nID устройства: "
            "<u><link=\"copy_account_id\">user-0\u2026cdef</link></u> "
            "\u2014 нажмите, чтобы скопировать."}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// Without a window nobody can answer the popup: the blocked run logs the support message with the id and
// ends with a failure status, whether the corruption was known at the first frame or came later.
class HeadlessCorruptSaveBlock : public AppTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The flag is static on App; clearing it in the destructor also covers a test that stops early.
  ~HeadlessCorruptSaveBlock() override { App::SetHeadless(false); }
};

TEST_P(HeadlessCorruptSaveBlock, LogsTheSupportMessageAndExitsWithAFailure) {
  const bool beforeTheFirstFrame = GetParam();
  App::SetHeadless(true);
  if (beforeTheFirstFrame) report->Register("HeroModel");
  CreateApp();
  h.RunFrames(2);
  if (!beforeTheFirstFrame) {
    // Two frames without corruption must not ask to quit, so the single request counted below
    // comes from the Register that follows.
    EXPECT_EQ(h.player().QuitRequestCount(), 0);
    report->Register("HeroModel");
    h.RunFrames(1);
  }
  EXPECT_EQ(h.player().QuitRequestCount(), 1);
  EXPECT_EQ(h.player().ExitCode(), App::CorruptSaveExitCode);
  EXPECT_EQ(testing_support::ModalPopupInput::Shown(), nullptr) << "no popup that nobody can answer";
  // The log form of the popup's message: no link markup, no hint to tap, a space where the popup
  // breaks the line, and the full id in place of the short one.
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[App] Your save data is corrupted, and the game can't continue without risking "
                           "your progress. Please contact support. Your ID: user-0123456789abcdef"))
      << log.Dump();
  engine::Application::Testing::Reset();
}

INSTANTIATE_TEST_SUITE_P(KnownAt, HeadlessCorruptSaveBlock, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TheFirstFrame" : "ALaterFrame"; });

TEST_F(AppTest, RuntimeCorruptionBlocksOnceAndConfirmingQuitsThenTheBlockComesBack) {
  using testing_support::ModalPopupInput;
  using Which = ModalPopupInput::Which;
  CreateApp();
  h.RunFrames(2);
  EXPECT_EQ(ModalPopupInput::Shown(), nullptr);

  report->Register("HeroModel");
  // The first Register already raised the event when Entries held one model, so the crumb lists
  // HeroModel alone. The second one neither adds to it nor queues another popup.
  report->Register("EnergyModel");
  h.RunFrames(1);
  ASSERT_NE(ModalPopupInput::Shown(), nullptr);
  EXPECT_EQ(popups->QueuedCount(), 0u) << "one block however many models fail";
  EXPECT_TRUE(log.ContainsPart("save_corrupt_blocked HeroModel id="));

  // A tap on the id link copies the full id; a tap elsewhere on the text does nothing.
  ASSERT_TRUE(h.RunUntil([] { return ModalPopupInput::Settled(); }, 120));
  // Taken only once the popup has settled, so that the positions still fit when the taps arrive.
  // Either point may be missing, hence the check before they are dereferenced.
  const auto beside = ModalPopupInput::DescriptionPoint("");
  const auto link = ModalPopupInput::DescriptionPoint(App::CopyAccountIdLinkId);
  ASSERT_TRUE(beside && link);
  // The tap beside the link has to come first: after the link has filled the clipboard, this check
  // could not show that the plain text copies nothing.
  input.TapAt(*beside);
  EXPECT_EQ(engine::Application::ClipboardText(), "");
  input.TapAt(*link);
  EXPECT_EQ(engine::Application::ClipboardText(), "user-0123456789abcdef");

  EXPECT_FALSE(ModalPopupInput::IsVisible(Which::Cancel)) << "the popup has no cancel button";
  ASSERT_TRUE(input.Tap(Which::Confirm));
  // Confirming hides the popup first and then asks to quit, so the request arrives some frames
  // after the tap.
  ASSERT_TRUE(h.RunUntil([&] { return h.player().QuitRequestCount() == 1; }, 60)) << "quits once it hid";
  EXPECT_EQ(ModalPopupInput::Shown(), nullptr);
  // The quit is only recorded and the app lives on, which lets the test see that a corrupt save
  // stays blocked even when quitting has no effect.
  h.RunFrames(2);
  ASSERT_NE(ModalPopupInput::Shown(), nullptr) << "still running one frame later: shown again";
  EXPECT_EQ(popups->QueuedCount(), 0u);
  engine::Application::Testing::Reset();
}

}  // namespace app_lifecycle_test
