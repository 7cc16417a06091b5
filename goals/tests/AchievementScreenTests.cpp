/*
 * Opens the achievement details screen through its controller and checks when the view is loaded,
 * which events are relayed and how the badge is picked and coloured. An opening passes the content
 * loader first and the view provider second; the window then asks for its badge database, and that
 * load stays held until the test answers it. The provider and the tests share the window through
 * `views->made`, so a test that destroys the window must also clear that pointer.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Graphic.h"
#include "goals/achievements/AchievementScreenController.h"
#include "goals/quests/AchievementScreenView.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/UIScreen.h"

namespace achievement_screen_tests {

// Runs each opening at once, unless the content cannot be made ready.
class Loader final : public IDemandLoader {
 public:
  std::vector<std::vector<std::string>> asked;
  bool contentFails = false;
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  // The labels are recorded before the failure switch is read, so refused openings are counted
  // too. A failure ends quietly: `open` is not run and nothing is thrown.
  engine::Task<> OpenGuardedAsync(std::vector<std::string> labels, std::function<engine::Task<>()> open) override {
    asked.push_back(std::move(labels));
    if (contentFails) co_return;
    engine::Task<> opening = open();
    co_await opening;
  }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()>,
                                         std::function<void()>) override {
    co_return;
  }
};

// A window of the parts the badge needs: a content root and a picture, hidden until a badge shows.
AchievementScreenView& MakeWindow() {
  auto& root = engine::GameObject::CreateUI("AchievementScreen");
  auto& content = engine::GameObject::CreateUI("Content", &root.transform());
  content.SetActive(false);
  auto& picture = engine::GameObject::CreateUI("Picture", &content.transform());
  auto& image = picture.AddComponent<engine::ui::Image>();
  picture.SetActive(false);
  auto& view = root.AddComponent<AchievementScreenView>();
  view.contentRootT = content.rectTransform();
  view.questImage = &image;
  // The same name appears in BadgeDatabase and in the loads and releases the tests expect.
  view.questEventImagesAssetRef = AssetReference("achievement_images_db");
  return view;
}

// Gives one window, or none while `giveNone` is set; counts the requests.
class Views final : public IViewProvider {
 public:
  int requests = 0;
  bool giveNone = false;
  AchievementScreenView* made = nullptr;

 protected:
  // Requests are counted even when no view is given. The window is built on the first request that
  // succeeds and reused for later ones.
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++requests;
    if (giveNone) return engine::Task<engine::Component*>::FromResult(nullptr);
    if (!made) made = &MakeWindow();
    return engine::Task<engine::Component*>::FromResult(made);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    // Forwarding keeps one count for both kinds of request.
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return made; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

using HeldBadges = testing_support::HeldDataLoads;

// A badge database of the given badges, as a held load is answered.
std::shared_ptr<engine::Object> BadgeDatabase(const std::vector<std::string>& badges) {
  auto database = std::make_shared<AchievementImagesDB>("achievement_images_db");
  // Sprites are fetched by name, so a test can tell which badge was chosen from the sprite's name.
  for (const auto& name : badges) database->badges.push_back(engine::Sprites::Get(name));
  return database;
}

// The controller over a window of the test's own, with the content loader, the view provider and the badge
// database loads the test steers.
class AchievementScreenTest : public ::testing::Test {
 protected:
  // The asset manager is bound before the service locator is resolved. The resolve is done for its
  // effect, and its result is dropped. The event listener is attached before any view exists, so
  // it hears the Init event of the first loading.
  AchievementScreenTest() {
    h.Boot();
    container.Bind<IRemoteAssetsManager>().FromInstance(assets);
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
    controller = std::make_shared<AchievementScreenController>(views, loader);
    controller->OnEvent().Subscribe(this, [this](const ScreenEvent& e) { events.push_back(e.type); });
  }

  // The goal is fixed, so progress and image are the only inputs that differ between tests.
  static ScreenWithRewardsData Data(float progress, std::string image = "badge_a") {
    ScreenWithRewardsData data;
    data.Id = "A07_1";
    data.eventType = EEventTrackerType::GetKiosk;
    data.goal = 1;
    data.goalValue = 1;
    data.progress = progress;
    data.image = std::move(image);
    return data;
  }
  // Runs frames until the opening finishes, within a limit, and then two more for what follows it.
  // A failed assertion in here leaves this helper alone, not the calling test.
  void Open(ScreenWithRewardsData data) {
    engine::Task<> open = controller->OpenAsync(std::move(data));
    ASSERT_TRUE(h.RunUntil([&] { return open.IsCompleted(); }, 60));
    open.Result();
    h.RunFrames(2);
  }
  // Valid only after an opening that produced a window, because it dereferences `made`.
  engine::ui::Image& Badge() const { return *views->made->questImage; }

  testing_support::Harness h{0.05};
  engine::di::Container container;
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<HeldBadges> assets = std::make_shared<HeldBadges>();
  std::shared_ptr<AchievementScreenController> controller;
  std::vector<ScreenEventType> events;
};

TEST_F(AchievementScreenTest, BeforeAnyOpeningTheScreenIsNotVisibleAndHideDoesNothing) {
  EXPECT_FALSE(controller->IsVisible());
  controller->Hide();
  // Hiding must not load a view merely to hide it.
  EXPECT_EQ(views->requests, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(AchievementScreenTest, TwoOpeningsLoadTheViewOnceBehindItsLabelAndRelayEachEventOnce) {
  using E = ScreenEventType;
  Open(Data(0.5f));
  ASSERT_TRUE(controller->IsVisible());
  EXPECT_EQ(controller->View(), views->made);
  EXPECT_EQ(events, (std::vector<E>{E::Init, E::BeforeOpen, E::AfterOpen}));
  // Cleared so that the next list starts with the closing events. It holds no second Init, because
  // the view is reused.
  events.clear();
  controller->Hide();
  h.RunFrames(2);
  EXPECT_FALSE(controller->IsVisible());

  Open(Data(0.5f));
  EXPECT_TRUE(controller->IsVisible());
  EXPECT_EQ(views->requests, 1);
  EXPECT_EQ(events, (std::vector<E>{E::BeforeClose, E::AfterClose, E::BeforeOpen, E::AfterOpen}))
      << "one relay, however often the screen opens";
  // The content label is checked at each opening, although the view is requested once.
  EXPECT_EQ(loader->asked, (std::vector<std::vector<std::string>>{{"feature_achievement"}, {"feature_achievement"}}));
}

TEST_F(AchievementScreenTest, NoViewOrContentThatCannotBeReadyOpensNothingAndTheNextOpeningAsksAgain) {
  // The three openings fail at different steps: the content stops the first before the provider is
  // asked, a null view stops the second after one request, and the third succeeds with a second
  // request. A failed opening is therefore not remembered.
  loader->contentFails = true;
  Open(Data(1));
  EXPECT_EQ(views->requests, 0);
  EXPECT_FALSE(controller->IsVisible());

  loader->contentFails = false;
  views->giveNone = true;
  Open(Data(1));
  EXPECT_EQ(views->requests, 1);
  EXPECT_FALSE(controller->View());

  views->giveNone = false;
  Open(Data(1));
  EXPECT_EQ(views->requests, 2);
  EXPECT_TRUE(controller->IsVisible());
}

TEST_F(AchievementScreenTest, TheBadgeNamedByTheImageIsWhiteOnceCompletedAndTintedBefore) {
  const struct {
    float progress;
    const char* image;
    bool completedColour;
  } cases[] = {{1, "badge_b", true}, {0.5f, "badge_a", false}, {0.999f, "badge_b", false}};
  bool answered = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image + std::string(" at ") + std::to_string(c.progress));
    Open(Data(c.progress, c.image));
    // Only the first opening leaves a load to answer; later rounds use the database that is
    // already there.
    if (!answered) {
      ASSERT_EQ(assets->pending.size(), 1u);
      assets->Answer(BadgeDatabase({"badge_a", "badge_b"}));
      answered = true;
      h.RunFrames(2);
    }
    AchievementScreenView& view = *views->made;
    ASSERT_TRUE(Badge().sprite());
    EXPECT_EQ(Badge().sprite()->name(), c.image);
    EXPECT_TRUE(Badge().gameObject().activeSelf());
    EXPECT_EQ(Badge().color(),
              c.completedColour ? view._completedAchievmentIconColor : view._notCompletedAchievmentIconColor);
  }
  EXPECT_EQ(assets->loads, (std::vector<std::string>{"achievement_images_db"})) << "the database is loaded once";
  // If the two colours were equal, the colour checks in the loop would pass whichever one was
  // used.
  EXPECT_NE(views->made->_completedAchievmentIconColor, views->made->_notCompletedAchievmentIconColor);
}

TEST_F(AchievementScreenTest, AScreenGoneWhileItsBadgesLoadKeepsNothingAndLogsNoError) {
  Open(Data(1));
  ASSERT_EQ(assets->pending.size(), 1u);
  // Capture starts before the window is destroyed, so it covers both the destruction and the late
  // answer.
  engine::LogCapture log;
  engine::Object::DestroyImmediate(&views->made->gameObject());
  views->made = nullptr;
  // The answer arrives for a window that no longer exists, so the loaded database has to be
  // released again.
  assets->Answer(BadgeDatabase({"badge_a"}));
  h.RunFrames(2);
  EXPECT_EQ(assets->released, (std::vector<std::string>{"achievement_images_db"}));
  EXPECT_TRUE(log.Lines(engine::LogType::Error).empty()) << log.Dump();
}

}  // namespace achievement_screen_tests
