/*
 * Runs the gang screen controller against a view provider that makes screens from registered
 * templates and can be told to throw, return nothing or withhold the character window. After
 * Initialize the load waits first for the HUD's ready flag and then for the content group's
 * result, so tests release these in steps, while ShowGangAsync and OpenDromakAsync load on demand.
 * The provider records its requests and the times of the gang screen attempts, which show what
 * view was asked for, how often and how far apart.
 */
#include "characters/gang/GangScreenController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IShardsController.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/IDromakWindowView.h"
#include "characters/windows/DromakWindowData.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace gang_screen_controller_tests {

using Lines = std::vector<std::string>;

constexpr const char* kWindowTemplate = "TestDromakWindow";

// A character window that records what it was opened with; its upgrade button has no ObservedButton, its
// rank button has one.
class FakeWindow final : public UIWindow<DromakWindowData>, public IDromakWindowView {
 public:
  bool IsRootActive() const override { return rootIsActive(); }
  engine::Event<const ScreenEvent&>& ScreenEvents() override { return OnEvent; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() override { return changed; }
  engine::Ref<engine::RectTransform> ClassIconRect() const override { return classIcon; }
  engine::Ref<engine::RectTransform> RankButtonRect() const override { return rankRect; }
  engine::Ref<engine::RectTransform> SkillsTabRect() const override { return skillsTab; }
  engine::Ref<MButton_Click> UpgradeButton() const override { return upgrade; }
  engine::Ref<engine::ui::Button> RankButton() const override { return rank; }
  void ShowWindow(bool show) override { Show(show); }
  // Records the id before the data is moved into Open, since the moved-from value should not be
  // read afterwards.
  void OpenWindow(DromakWindowData value) override {
    opened.push_back(value.dromakID);
    Open(std::move(value));
  }

  engine::Event<const Analytics::Data::DromaksDetails&> changed;
  engine::Ref<engine::RectTransform> classIcon, rankRect, skillsTab;
  engine::Ref<MButton_Click> upgrade;
  engine::Ref<engine::ui::Button> rank;
  std::vector<std::int32_t> opened;
};

// Registers the window under the name that GetByReference looks up. The builder wires the parts
// straight into the component and switches the content off last, so a new window starts with its
// content hidden.
void RegisterWindow() {
  engine::Templates::Register(kWindowTemplate, engine::Template(
                                                   kWindowTemplate,
                                                   [](engine::GameObject& root) {
                                                     auto& content = ui_nodes::Stretch("Content", root.transform());
                                                     auto& window = root.AddComponent<FakeWindow>();
                                                     window.contentRootT = &content;
                                                     window.classIcon = &ui_nodes::Stretch("Class", content);
                                                     window.skillsTab = &ui_nodes::Stretch("Skills", content);
                                                     auto& upgrade = ui_nodes::Stretch("Upgrade", content);
                                                     window.upgrade = &upgrade.gameObject().AddComponent<MButton_Click>();
                                                     auto& rank = ui_nodes::Stretch("Rank", content);
                                                     window.rankRect = &rank;
                                                     window.rank = &ui_nodes::PlainButton(rank, {1, 1, 1, 1});
                                                     // The controller is expected to return this
                                                     // ObservedButton for the rank button. The upgrade
                                                     // button gets none, so the controller's getter for
                                                     // it is expected to read null even with the window
                                                     // loaded.
                                                     rank.gameObject().AddComponent<ObservedButton>().Button = window.rank;
                                                     content.gameObject().SetActive(false);
                                                   },
                                                   true));
}

// Makes the bound views from their templates through the container; the gang screen fails as the test
// says, the window is there only once the test makes it available.
class Views final : public IViewProvider {
 public:
  explicit Views(engine::di::Container& container) : container_(container) {}

  // Bound requests add their type name and referenced ones their runtime key, in one list in
  // request order. A screen load followed by a window load therefore leaves the window's key at
  // index 1.
  Lines asked;
  // Real-time stamps, taken before the outcome of a request is chosen, so that failed attempts are
  // counted and timed too.
  std::vector<double> gangAttempts;
  int gangFailures = 0;
  bool gangThrows = false;
  bool windowAvailable = false;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    asked.push_back(request.typeName);
    gangAttempts.push_back(engine::Time::realtimeSinceStartupAsDouble());
    // The throw is used up by a single request and is checked before gangFailures, so a throwing
    // attempt does not consume one of the empty answers.
    if (gangThrows) {
      gangThrows = false;
      return engine::Task<engine::Component*>::FromException(std::runtime_error("broken bundle"));
    }
    // An empty answer is a task that succeeds with null, which the controller has to tell apart
    // from a faulted task.
    if (gangFailures > 0) {
      --gangFailures;
      return engine::Task<engine::Component*>::FromResult(nullptr);
    }
    // The template follows the type that was requested, so the controller's own choice of variant
    // decides which screen gets made.
    const char* name =
        request.id.type == typeid(GangScreen_Shards) ? GangScreen_Shards::TemplateName : GangScreen::TemplateName;
    return engine::Task<engine::Component*>::FromResult(request.create(container_, engine::Templates::Get(name)));
  }
  // Answers null until the test allows the window, and keeps nothing from such a refusal, so a
  // later request can succeed. The window is made on the first allowed request and the same
  // instance is handed out while it lives.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference reference) override {
    asked.push_back(reference.RuntimeKey);
    if (!windowAvailable) return engine::Task<engine::Component*>::FromResult(nullptr);
    if (!window_) window_ = request.create(container_, engine::Templates::Get(kWindowTemplate));
    return engine::Task<engine::Component*>::FromResult(window_.get());
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::di::Container& container_;
  engine::Ref<engine::Component> window_;
};

// Adds nothing to its interface: the controller receives either an instance or null, and that
// presence alone selects the shards variants.
class Marker final : public IDromakShardsActiveMarker {};

class GangScreenControllerTest : public ::testing::Test {
 protected:
  // The harness is booted before anything is registered. All the templates have to be in place
  // before a test asks for a view, because Views fetches them by name at that moment.
  GangScreenControllerTest() {
    h.Boot();
    DromakCardViews::Register();
    RegisterGangScreenTemplates();
    RegisterWindow();
  }
  // The body runs before any member is destroyed, so the container is disposed while the views,
  // assets and HUD are still alive.
  ~GangScreenControllerTest() override { container.Dispose(); }

  // Controllers made in one test share the same views, assets and HUD, so recorded requests add up
  // across them unless the test clears the list.
  std::shared_ptr<GangScreenController> Make(bool shards) {
    return std::make_shared<GangScreenController>(views, assets,
                                                  shards ? std::make_shared<Marker>() : nullptr, hud);
  }

  testing_support::Harness h;
  // Declared before views, which hold a reference to it, so it is built first and destroyed after
  // the fixture lets go of them.
  engine::di::Container container;
  std::shared_ptr<Views> views = std::make_shared<Views>(container);
  std::shared_ptr<testing_support::GroupWaitAssets> assets = std::make_shared<testing_support::GroupWaitAssets>();
  std::shared_ptr<testing_support::ReadyHudStub> hud = std::make_shared<testing_support::ReadyHudStub>();
};

TEST_F(GangScreenControllerTest, TheGangScreenLoadsOnceTheGameIsUpAndItsContentIsThereThenStaysReady) {
  auto controller = Make(true);
  int readyChanges = 0;
  controller->OnReadyChanged().Subscribe([&] { ++readyChanges; });
  // Hiding before any load neither loads nor fails.
  engine::Task<> hide = controller->ShowGangAsync(false);
  EXPECT_TRUE(hide.IsSucceeded());
  // With no screen loaded, hiding, drawing and prewarming must do nothing, and the queries below
  // must read false or null.
  controller->HideGang();
  controller->DrawGang();
  controller->PrewarmGangPools();
  EXPECT_FALSE(controller->IsGangVisible());
  EXPECT_FALSE(controller->DromakFuseButton());
  EXPECT_FALSE(controller->GetDromakCard("1"));

  controller->Initialize();
  h.RunFrames(5);
  EXPECT_TRUE(assets->waited.empty()) << "the content is awaited once the game is up";
  // The two gates open in order: a ready HUD makes the controller wait for the content group, and
  // the group's result then lets it request the screen. That is why nothing has been asked for in
  // between and the controller is not ready yet.
  hud->ready = true;
  h.RunFrames(2);
  EXPECT_EQ(assets->waited, (std::vector<std::string>{"feature_gang"}));
  EXPECT_TRUE(views->asked.empty());
  EXPECT_FALSE(controller->IsReady());
  assets->group.TrySetResult();
  h.RunFrames(2);
  EXPECT_TRUE(controller->IsReady());
  // The subscription was made before the early calls on the missing screen, so a count of 1 also
  // shows that none of them raised the event.
  EXPECT_EQ(readyChanges, 1);
  ASSERT_NE(controller->Gang(), nullptr);
  // Ready means loaded, not shown: the screen stays hidden until it is asked for.
  EXPECT_FALSE(controller->IsGangVisible());

  engine::Task<> show = controller->ShowGangAsync(true);
  EXPECT_TRUE(show.IsSucceeded());
  EXPECT_TRUE(controller->IsGangVisible());
  EXPECT_EQ(views->asked.size(), 1u) << "the loaded screen is kept";
  EXPECT_EQ(controller->DromakFuseButton().get(), controller->Gang()->dromakFuseButton.get());
  controller->HideGang();
  EXPECT_FALSE(controller->IsGangVisible());
}

TEST_F(GangScreenControllerTest, BothViewsAreTheShardsVariantsExactlyWhileTheMarkerIsBound) {
  const struct {
    bool marker;
    bool shardsScreen;
    const char* windowKey;
  } cases[] = {{true, true, "dromak_window_view_shards"}, {false, false, "dromak_window_view"}};
  for (const auto& c : cases) {
    // Both cases use one provider, so the list is cleared to make index 1 below this case's window
    // request.
    views->asked.clear();
    views->windowAvailable = true;
    auto controller = Make(c.marker);
    // Initialize is not called here, so this call loads the screen itself, without the preload.
    engine::Task<> show = controller->ShowGangAsync(true);
    ASSERT_TRUE(show.IsSucceeded());
    ASSERT_NE(controller->Gang(), nullptr);
    // The controller returns the screen through its base type, and the cast tells the two variants
    // apart.
    EXPECT_EQ(dynamic_cast<GangScreen_Shards*>(controller->Gang()) != nullptr, c.shardsScreen);
    engine::Task<> open = controller->OpenDromakAsync(DromakWindowData{});
    ASSERT_TRUE(open.IsSucceeded());
    ASSERT_EQ(views->asked.size(), 2u);
    EXPECT_EQ(views->asked[1], c.windowKey);
    controller->HideGang();
  }
}

TEST_F(GangScreenControllerTest, AnUnavailableWindowLogsAndALaterOpeningLoadsItAndRelaysItsEventsOnce) {
  auto controller = Make(true);
  // Without a window every part reads null.
  EXPECT_FALSE(controller->IsDromakVisible());
  EXPECT_FALSE(controller->DromakRankButtonRect());
  EXPECT_FALSE(controller->DromakClassIconRect());
  EXPECT_FALSE(controller->DromakSkillsTabRect());
  EXPECT_FALSE(controller->DromakUpgradeButton());
  EXPECT_FALSE(controller->DromakRankButton());
  controller->HideDromak();

  DromakWindowData data;
  data.dromakID = 7;
  {
    engine::LogCapture log;
    engine::Task<> open = controller->OpenDromakAsync(data);
    // The task succeeds although no window came: an absent window is reported by a warning, not by
    // a failed task.
    EXPECT_TRUE(open.IsSucceeded());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[GangScreenController] Dromak window view unavailable (offline?), window not opened."))
        << log.Dump();
    EXPECT_FALSE(controller->IsDromakVisible());
  }

  views->windowAvailable = true;
  std::vector<ScreenEventType> events;
  int changes = 0;
  // Both handlers are attached to the controller before it has a window, so they are reached only
  // if the controller passes on the events of the window it loads afterwards.
  controller->OnDromakEvent().Subscribe([&](const ScreenEvent& e) { events.push_back(e.type); });
  controller->OnDromakChanged().Subscribe([&](const Analytics::Data::DromaksDetails&) { ++changes; });
  engine::Task<> open = controller->OpenDromakAsync(data);
  ASSERT_TRUE(open.IsSucceeded());
  auto* window = dynamic_cast<FakeWindow*>(controller->Dromak());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->opened, (std::vector<std::int32_t>{7}));
  EXPECT_TRUE(controller->IsDromakVisible());
  EXPECT_EQ(controller->DromakRankButtonRect().get(), window->rankRect.get());
  EXPECT_EQ(controller->DromakClassIconRect().get(), window->classIcon.get());
  EXPECT_EQ(controller->DromakSkillsTabRect().get(), window->skillsTab.get());
  EXPECT_FALSE(controller->DromakUpgradeButton()) << "its upgrade button has no ObservedButton";
  // The controller hands out the ObservedButton sitting on the rank button's object, not the
  // Button the window itself returns.
  EXPECT_EQ(controller->DromakRankButton().get(), window->rank->gameObject().GetComponent<ObservedButton>());

  // A second opening reuses the window, which stays subscribed once.
  data.dromakID = 8;
  engine::Task<> again = controller->OpenDromakAsync(data);
  ASSERT_TRUE(again.IsSucceeded());
  EXPECT_EQ(window->opened, (std::vector<std::int32_t>{7, 8}));
  // Drops whatever the two openings relayed, so that the event raised next is the sole entry.
  events.clear();
  window->OnEvent.Raise(ScreenEvent(ScreenEventType::AfterClose));
  window->changed.Raise(Analytics::Data::DromaksDetails{});
  // Had the second opening subscribed again, this list would hold AfterClose twice and the change
  // count would be 2.
  EXPECT_EQ(events, (std::vector<ScreenEventType>{ScreenEventType::AfterClose}));
  EXPECT_EQ(changes, 1);
  controller->HideDromak();
  EXPECT_FALSE(controller->IsDromakVisible());
}

TEST_F(GangScreenControllerTest, AFailedPreloadLoadsAgainOnTheRealTimeBackoffUntilTheScreenComes) {
  auto controller = Make(false);
  hud->ready = true;
  assets->group.TrySetResult();
  // One throwing load and four empty ones, then the screen.
  views->gangThrows = true;
  // The throw is answered first and leaves this number alone, so attempts 2 to 6 come back empty
  // and the seventh brings the screen.
  views->gangFailures = 5;
  engine::LogCapture log;
  controller->Initialize();
  ASSERT_TRUE(h.RunUntil([&] { return views->gangAttempts.size() >= 5; }, 100'000));
  EXPECT_FALSE(controller->IsReady()) << "the gang button stays dead while the screen is missing";
  // The fifth attempt starts a wait of 8 s; coming back to the app ends it and the next wait is 1 s again.
  h.RunFor(2.0);
  h.SetFocus(false);
  h.SetFocus(true);
  ASSERT_TRUE(h.RunUntil([&] { return controller->IsReady(); }, 100'000));
  ASSERT_EQ(views->gangAttempts.size(), 7u);
  // Wait i lies between attempts i and i + 1, so these four cover the first five attempts, all
  // made before the focus change.
  const std::vector<double> waits = {1, 2, 4, 8};
  for (std::size_t i = 0; i < waits.size(); ++i) {
    const double gap = views->gangAttempts[i + 1] - views->gangAttempts[i];
    // The lower bound allows for floating-point error alone; the upper one leaves half a second
    // for the frame on which the end of the wait is noticed.
    EXPECT_GE(gap, waits[i] - 1e-6) << "wait " << i;
    EXPECT_LE(gap, waits[i] + 0.5) << "wait " << i;
  }
  EXPECT_LT(views->gangAttempts[5] - views->gangAttempts[4], 8.0) << "focus cut the wait short";
  // The sixth attempt is still empty, which is what leaves a wait to measure after the focus
  // change: about 1 s, where a backoff that had not started over would take longer.
  EXPECT_LE(views->gangAttempts[6] - views->gangAttempts[5], 1.5) << "and the next wait starts over";
  EXPECT_NE(controller->Gang(), nullptr);
}

}  // namespace gang_screen_controller_tests
