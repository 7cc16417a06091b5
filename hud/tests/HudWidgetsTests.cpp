/*
 * Drives the HUD's boss and next-district widgets from saved district state through to slots,
 * screens and announcements, with recording fakes at the edges. A test sets the district flags,
 * calls the HUD, then releases a held view and runs frames so the waiting loads can finish; only
 * then is a widget placed and bound to its screen. The fixture constructs and initialises the HUD
 * with the same fakes the tests inspect. Those fakes keep their records for the whole test, so
 * expected call lists are cumulative unless a test clears them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "board/IMapsProvider.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "fight/BossData.h"
#include "fight/IBossDataProvider.h"
#include "fight/IBossfightScreenController.h"
#include "goals/IAnnouncementManager.h"
#include "playerdata/ModelType.h"
#include "ui/IViewProvider.h"
#include "ui/ReadinessSource.h"
#include "tests/support/Harness.h"
#include "hud/GameUI.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "ui/UIScreen.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace hud_widgets_tests {

using Lines = std::vector<std::string>;

// Slots that take one view each and note every call; a second view for a taken slot is refused.
class RecordingSlots final : public IWidgetSlotsController {
 public:
  // The attempt is noted before it is judged, so a refused second placement would still show up in
  // calls and fail a test that expects one.
  bool TryPlace(const std::string& slotId, engine::Transform* view) override {
    calls.push_back("place " + slotId);
    if (!view || placed.count(slotId)) return false;
    placed[slotId] = view;
    return true;
  }
  // Switching is kept out of calls, which therefore holds placements and removals alone, in order.
  void SetActive(const std::string& slotId, bool active) override { active_[slotId] = active; }
  void Remove(const std::string& slotId) override {
    calls.push_back("remove " + slotId);
    placed.erase(slotId);
  }
  // A slot that was never switched reads as off.
  bool Active(const std::string& slotId) const {
    const auto found = active_.find(slotId);
    return found != active_.end() && found->second;
  }
  Lines calls;
  std::map<std::string, engine::Transform*> placed;

 private:
  std::map<std::string, bool> active_;
};

// Answers one widget view per key when the test releases its load; every request of a key shares it.
class HeldWidgetViews final : public IViewProvider {
 public:
  // Works before or after the first request, since Load creates the source for whichever comes
  // first. A later release of the same key does not replace the first result.
  void Release(EHudWidget key, engine::Component* view) { Load(key).TrySetResult(view); }
  int requests = 0;

 protected:
  // Counts requests, not loads: three overlapping calls for one key raise the counter by three yet
  // wait on a single source.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    ++requests;
    const auto key = static_cast<EHudWidget>(request.id.key->value);
    return Load(key).Task();
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Nothing is ever reported as cached, so a view can only arrive through a released load.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  // The map creates the source on first use, and its references stay valid when other keys are
  // added.
  engine::TaskCompletionSource<engine::Component*>& Load(EHudWidget key) { return loads_[key]; }
  std::map<EHudWidget, engine::TaskCompletionSource<engine::Component*>> loads_;
};

class Bosses final : public IBossDataProvider {
 public:
  // At most one district has a boss; the default of -1 matches no real district index, which means
  // no boss at all.
  std::shared_ptr<const BossData> GetBossData(std::int32_t district) const override {
    return district == bossDistrict ? std::make_shared<BossData>() : nullptr;
  }
  std::int32_t bossDistrict = -1;
};

class Maps final : public IMapsProvider {
 public:
  const std::vector<std::string>* GetMapTileData(std::string_view) const override { return nullptr; }
  const std::vector<std::string>& GetMapTileData(std::int32_t) const override { return none_; }
  float GetMapTileIapModifier(std::int32_t) const override { return 1; }
  std::int32_t GetMapsCount() const override { return count; }
  // Three maps make the valid district indices 0 to 2, so 2 is the last district in these tests.
  std::int32_t count = 3;

 private:
  std::vector<std::string> none_;
};

// A screen that is ready when the test says so and notes its calls.
class Readiness : public IReadinessSource {
 public:
  // Readiness comes from the public flag, so a test changes it with MarkReady or Reset and
  // listeners hear of it through the same event.
  bool IsReady() const override { return flag.IsReady(); }
  engine::Event<>& OnReadyChanged() override { return flag.OnReadyChanged(); }
  ReadinessFlag flag;
};

class BossScreen final : public IBossfightScreenController, public Readiness {
 public:
  engine::Task<> OpenAsync() override {
    calls.push_back("boss open");
    co_return;
  }
  void Hide() override {}
  bool IsVisible() const override { return false; }
  Lines calls;
};

class CompletionScreen final : public IAreaCompletionScreenController, public Readiness {
 public:
  engine::Task<> ShowAnimatedAsync() override {
    calls.push_back("completion show");
    co_return;
  }
  engine::Task<> PreloadAsync() override {
    calls.push_back("completion preload");
    co_return;
  }
  void Hide() override {}
  bool IsVisible() const override { return false; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Event<const ScreenEvent&> events;
  Lines calls;
};

class Announcements final : public IAnnouncementManager {
 public:
  void ShowAnnouncement(std::shared_ptr<IAnnounceable> announcement) override {
    // Records the announced district index, or -1 for an announcement of another kind, so an
    // unexpected type shows up as a wrong value instead of vanishing.
    const auto* district = dynamic_cast<const DistrictUnlockAnnouncement*>(announcement.get());
    shown.push_back(district ? district->DistrictId : -1);
  }
  void ClearPendingAnnouncement() override {}
  std::vector<std::int32_t> shown;
};

// The HUD over a game root that never starts, the saved districts, and widget views that arrive when the
// test lets them.
class HudWidgetsTest : public ::testing::Test {
 protected:
  // The bindings come first because the storage is resolved from the same container, and the HUD
  // is built last because it needs the districts, the game and the fakes.
  HudWidgetsTest() {
    container.BindInstance(std::static_pointer_cast<IBossDataProvider>(bosses));
    container.BindInstance(std::static_pointer_cast<IMapsProvider>(maps));
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    // Resolved by interface, then cast to the concrete type, because the tests need its setters.
    // The single binding means other users of the container get this same object.
    districts = std::dynamic_pointer_cast<DistrictsStorage>(container.Resolve<IDistrictsStorage>());
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    // The world map's district unlock finds the districts through the locator.
    container.Install<ServiceLocatorInstaller>();
    // Resolved for its effect alone; the result is not kept.
    container.Resolve<ServiceLocator>();
    auto& root = engine::GameObject::Create("game");
    // Deactivated before the component is added, so the game does not start while the HUD can
    // still reach it through Game::inst.
    root.SetActive(false);
    game = &root.AddComponent<Game>();
    Game::inst = game;
    container.Inject(*game);
    hud = &engine::GameObject::Create("hud").AddComponent<GameUI>();
    Construct(bossScreen, completionScreen);
  }
  // Game::inst is static and would otherwise outlive the fixture. This body runs before the
  // members are destroyed, so the harness is still there.
  ~HudWidgetsTest() override { Game::Testing::Reset(); }

  // Takes the two screens as arguments so that a test can call it again with null ones. The
  // arguments are positional and most are null, so a change in either signature has to be matched
  // here slot by slot.
  void Construct(std::shared_ptr<BossScreen> boss, std::shared_ptr<CompletionScreen> completion) {
    hud->Construct(boss, nullptr, completion, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, nullptr, maps, nullptr, nullptr, nullptr, nullptr, nullptr);
    hud->Init(nullptr, nullptr, nullptr, districts, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              slots, views, nullptr, nullptr, announcements, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  // A widget view with a plain button, as the widget templates make it.
  SlotWidgetView& View(const std::string& name) {
    auto& object = engine::GameObject::CreateUI(name);
    auto& view = object.AddComponent<SlotWidgetView>();
    view._button = &object.AddComponent<engine::ui::Button>();
    return view;
  }
  // Goes straight to the click handlers and does not look at the lock, so a locked widget can be
  // tapped too.
  void Tap(SlotWidgetView& view) { view._button->onClick.Invoke(); }

  // Declared first, so it is built before the other members and destroyed after them.
  testing_support::Harness harness{0.02};
  engine::di::Container container;
  std::shared_ptr<Bosses> bosses = std::make_shared<Bosses>();
  std::shared_ptr<Maps> maps = std::make_shared<Maps>();
  std::shared_ptr<DistrictsStorage> districts;
  std::shared_ptr<RecordingSlots> slots = std::make_shared<RecordingSlots>();
  std::shared_ptr<HeldWidgetViews> views = std::make_shared<HeldWidgetViews>();
  std::shared_ptr<BossScreen> bossScreen = std::make_shared<BossScreen>();
  std::shared_ptr<CompletionScreen> completionScreen = std::make_shared<CompletionScreen>();
  std::shared_ptr<Announcements> announcements = std::make_shared<Announcements>();
  // Both point at components held by their game objects; the fixture does not delete them.
  Game* game = nullptr;
  GameUI* hud = nullptr;
};

// The boss slot needs both a boss in the district and the ready flag; the next-district slot needs
// its own flag and no waiting boss. With both flags set and a boss present, the boss wins; with
// the boss present but not ready, the next district shows.
TEST_F(HudWidgetsTest, EachSlotIsSwitchedByTheDistrictsStateAndTheWaitingBossKeepsTheNextDistrictOff) {
  struct Case {
    bool boss, bossReady, nextReady;
    bool bossOn, nextOn;
  } const cases[] = {
      {false, false, false, false, false}, {false, false, true, false, true}, {true, true, false, true, false},
      {true, true, true, true, false},     {true, false, true, false, true},  {false, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.boss << c.bossReady << c.nextReady);
    // District 0 is the one the default model stands in, so a boss there counts as the current
    // one.
    bosses->bossDistrict = c.boss ? 0 : -1;
    districts->SetReadyToStartBossFight(c.bossReady);
    districts->SetReadyEnterNewDistinct(c.nextReady);
    hud->UpdateHudWidgetsState();
    EXPECT_EQ(slots->Active(GameUI::BossSlotId), c.bossOn);
    EXPECT_EQ(slots->Active(GameUI::NextDistrictSlotId), c.nextOn);
  }
}

TEST_F(HudWidgetsTest, OverlappingRequestsPlaceEachWidgetOnceAndLaterRequestsLoadNothing) {
  engine::LogCapture log;
  bosses->bossDistrict = 0;
  districts->SetReadyToStartBossFight(true);
  hud->UpdateHudWidgetsState();
  hud->UpdateHudWidgetsState();
  hud->EnsureBossWidget();
  // No view has arrived yet, so each of the three calls asked again; the check below shows that
  // only one of them ends in a placement.
  EXPECT_EQ(views->requests, 3);
  EXPECT_FALSE(hud->bossActiveView);

  auto& boss = View("boss");
  views->Release(EHudWidget::Boss, &boss);
  // Gives the calls waiting on the load frames in which to resume and place the view.
  harness.RunFrames(2);
  EXPECT_EQ(hud->bossActiveView.get(), &boss);
  EXPECT_EQ(hud->BossWidget(), &boss);
  EXPECT_EQ(slots->calls, Lines{"place Boss"});
  EXPECT_EQ(slots->placed[GameUI::BossSlotId], &boss.transform());
  hud->UpdateHudWidgetsState();
  // Once the widget stands, an update only switches slots and the count stays at 3.
  EXPECT_EQ(views->requests, 3);

  // The boss won and the district is done: the boss slot goes off, the other widget comes.
  districts->SetReadyToStartBossFight(false);
  districts->SetReadyEnterNewDistinct(true);
  hud->UpdateHudWidgetsState();
  // Overlaps with the request the update has just made, to repeat the single-placement check for
  // the other widget.
  hud->EnsureNextDistrictWidget();
  auto& next = View("next");
  views->Release(EHudWidget::NextDistrict, &next);
  harness.RunFrames(2);
  EXPECT_EQ(hud->nextDistrictActiveView.get(), &next);
  EXPECT_EQ(slots->calls, (Lines{"place Boss", "place NextDistrict"}));
  EXPECT_FALSE(slots->Active(GameUI::BossSlotId));
  EXPECT_TRUE(slots->Active(GameUI::NextDistrictSlotId));
  // Covers the whole run: the calls that lost the race must end without logging an error.
  EXPECT_TRUE(log.Lines(engine::LogType::Error).empty()) << log.Dump();

  hud->Dispose();
  // Disposal takes both widgets out of their slots, the switched-off boss slot included.
  EXPECT_EQ(slots->calls, (Lines{"place Boss", "place NextDistrict", "remove Boss", "remove NextDistrict"}));
  EXPECT_FALSE(hud->bossActiveView);
  EXPECT_FALSE(hud->nextDistrictActiveView);
}

TEST_F(HudWidgetsTest, AWidgetIsLockedUntilItsScreenIsReadyAndItsTapOpensThatScreen) {
  bosses->bossDistrict = 0;
  districts->SetReadyToStartBossFight(true);
  hud->EnsureBossWidget();
  hud->EnsureNextDistrictWidget();
  auto& boss = View("boss");
  auto& next = View("next");
  views->Release(EHudWidget::Boss, &boss);
  views->Release(EHudWidget::NextDistrict, &next);
  harness.RunFrames(2);
  EXPECT_TRUE(boss.IsLocked());
  EXPECT_TRUE(next.IsLocked());
  // Setting up the next-district widget already preloads its screen, before any tap.
  EXPECT_EQ(completionScreen->calls, Lines{"completion preload"});

  bossScreen->flag.MarkReady();
  // No frames run in between, so the lock has to follow the flag's event at once.
  EXPECT_FALSE(boss.IsLocked());
  EXPECT_TRUE(next.IsLocked());
  completionScreen->flag.MarkReady();
  EXPECT_FALSE(next.IsLocked());
  bossScreen->flag.Reset();
  // The gate works both ways: a screen that stops being ready locks its widget again.
  EXPECT_TRUE(boss.IsLocked());

  // The boss widget is locked at this point, and the direct invoke still reaches its handler, so
  // the open call is expected.
  Tap(boss);
  Tap(next);
  EXPECT_EQ(bossScreen->calls, Lines{"boss open"});
  EXPECT_EQ(completionScreen->calls, (Lines{"completion preload", "completion show"}));

  // The gates go with the HUD.
  hud->Dispose();
  bossScreen->flag.MarkReady();
  // The boss was locked when the HUD was disposed; with the subscription gone, a ready screen no
  // longer changes that.
  EXPECT_TRUE(boss.IsLocked());
}

TEST_F(HudWidgetsTest, WithoutItsScreenAWidgetStaysLockedAndWithoutSlotsOrViewsNothingIsRequested) {
  // Replaces the fixture's screens with none, while the slots and views handed to Init stay in
  // use, so the widgets are still loaded and placed.
  Construct(nullptr, nullptr);
  hud->EnsureBossWidget();
  hud->EnsureNextDistrictWidget();
  auto& boss = View("boss");
  auto& next = View("next");
  views->Release(EHudWidget::Boss, &boss);
  views->Release(EHudWidget::NextDistrict, &next);
  harness.RunFrames(2);
  EXPECT_TRUE(boss.IsLocked());
  EXPECT_TRUE(next.IsLocked());
  // With no screen to open, both taps just have to return.
  Tap(boss);
  Tap(next);

  auto& bare = engine::GameObject::Create("bare").AddComponent<GameUI>();
  bare.Init(nullptr, nullptr, nullptr, districts, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, views, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The widgets above have already raised the counter, so the check compares against the current
  // value and not zero.
  const int before = views->requests;
  bare.EnsureBossWidget();
  EXPECT_EQ(views->requests, before);
}

TEST_F(HudWidgetsTest, ADoneDistrictIsAnnouncedWithTheNextIndexExceptTheLastOne) {
  struct Case {
    bool done;
    std::int32_t district;
    // District 0 announces 1 and district 1 announces 2. From district 2 the next index would be
    // 3, which is past the three maps, so nothing is shown.
    std::vector<std::int32_t> shown;
  } const cases[] = {{false, 0, {}}, {true, 0, {1}}, {true, 1, {2}}, {true, 2, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.district);
    // The fake is shared by all cases, so an entry left from the previous one would spoil the
    // comparison.
    announcements->shown.clear();
    districts->SetDistrictIndex(c.district);
    districts->SetReadyEnterNewDistinct(c.done);
    hud->DrawArea();
    EXPECT_EQ(announcements->shown, c.shown);
  }
}

TEST_F(HudWidgetsTest, TheNextDistrictGetsReadyUnlessTheBossWaitsAndTheLastDistrictUnlocksNothing) {
  // The boss waits: nothing changes.
  bosses->bossDistrict = 0;
  districts->SetReadyToStartBossFight(true);
  hud->ShowNewDisctinctReady();
  EXPECT_FALSE(districts->ReadyEnterNewDistinct());
  EXPECT_TRUE(announcements->shown.empty());
  EXPECT_TRUE(completionScreen->calls.empty());
  EXPECT_FALSE(districts->IsDistrictUnlocked(1));

  // No boss waits: ready to leave, announced, shown, the widget asked for and the next district unlocked.
  bosses->bossDistrict = -1;
  hud->ShowNewDisctinctReady();
  EXPECT_TRUE(districts->ReadyEnterNewDistinct());
  // The flag was still set from the first part. Without a boss in the district it did not block
  // the call, and the call cleared it.
  EXPECT_FALSE(districts->ReadyToStartBossFight());
  EXPECT_EQ(announcements->shown, std::vector<std::int32_t>{1});
  EXPECT_EQ(completionScreen->calls, Lines{"completion show"});
  EXPECT_TRUE(slots->Active(GameUI::NextDistrictSlotId));
  EXPECT_TRUE(districts->IsDistrictUnlocked(1));
  EXPECT_EQ(districts->LastUnlockedDistrict(), 1);

  // In the last district there is nothing to announce or unlock.
  announcements->shown.clear();
  districts->SetDistrictIndex(2);
  hud->ShowNewDisctinctReady();
  EXPECT_TRUE(announcements->shown.empty());
  // Still 1 from the step before, since leaving district 2 would have to unlock index 3, which
  // does not exist.
  EXPECT_EQ(districts->LastUnlockedDistrict(), 1);
  EXPECT_FALSE(districts->IsDistrictUnlocked(3));
}

}  // namespace hud_widgets_tests
