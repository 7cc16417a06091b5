/*
 * Checks when AnnouncementManager draws an announcement, holds it as pending or drops it.
 * Hand-written fakes stand in for the screens, the jail, the HUD and the banner; a test covers or
 * frees the board by writing their public fields, which raises no event by itself. The fixture
 * wires the fakes into one manager and initializes it, and the tests then read the outcome from
 * the banner's record and from PendingAnnouncement(). Two ways of retrying a pending announcement
 * are told apart: a HUD state change shows it during the event, while a screen's AfterClose shows
 * it one frame later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/IJailController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "goals/IAnnouncementManager.h"
#include "goals/achievements/IAchievementScreenController.h"
#include "goals/announcements/AnnouncementManager.h"
#include "goals/announcements/IAnnouncementBanner.h"
#include "goals/tests/QuestWorld.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/Harness.h"
#include "ui/IGangScreenController.h"
#include "ui/UIScreen.h"
#include "ui/screens/IProfileScreenController.h"
#include "worldmap/IAreaCompletionScreenController.h"

namespace announcement_manager_tests {

// Records what it is told to draw instead of showing it. IsActive() stays false, so an earlier
// drawing is not reported as still on screen.
class Banner final : public IAnnouncementBanner {
 public:
  void Draw(std::shared_ptr<IAnnounceable> announcement) override { drawn.push_back(std::move(announcement)); }
  void ClearCurrentAnnouncement() override { ++cleared; }
  bool IsActive() const override { return false; }
  // Kept in call order and with shared ownership, so a test can still inspect an announcement
  // after the manager has let go of it.
  std::vector<std::shared_ptr<IAnnounceable>> drawn;
  int cleared = 0;
};

// A change of visible is silent: a test that wants the manager to hear of a close must also raise
// events.
class Profile final : public IProfileScreenController {
 public:
  bool visible = false;
  engine::Event<> ready;
  engine::Event<const ScreenEvent&> events;
  bool IsVisible() const override { return visible; }
  bool IsReady() const override { return true; }
  engine::Event<>& OnReadyChanged() override { return ready; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> ShowAsync() override { co_return; }
  void Hide() override {}
  void Draw() override {}
  void DrawPremium() override {}
};

// Works like the profile fake: visible is what a query sees, events is what a listener hears, and
// a test drives the two separately.
class Area final : public IAreaCompletionScreenController {
 public:
  bool visible = false;
  engine::Event<const ScreenEvent&> events;
  bool IsVisible() const override { return visible; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> ShowAnimatedAsync() override { co_return; }
  engine::Task<> PreloadAsync() override { co_return; }
  void Hide() override {}
};

// Only the character card can be opened here. IsGangVisible() stays false, so whatever this fake
// blocks comes from cardOpen through IsDromakVisible().
class Gang final : public IGangScreenController {
 public:
  bool cardOpen = false;
  engine::Event<const ScreenEvent&> events;
  engine::Event<const Analytics::Data::DromaksDetails&> changed;
  bool IsGangVisible() const override { return false; }
  engine::Ref<engine::ui::Button> DromakFuseButton() const override { return {}; }
  engine::Task<> ShowGangAsync(bool) override { co_return; }
  void HideGang() override {}
  void DrawGang() override {}
  void UpdateGangDrawers() override {}
  void PrewarmGangPools() override {}
  engine::Ref<DromakCardDrawer> GetDromakCard(const std::string&) const override { return {}; }
  bool IsDromakVisible() const override { return cardOpen; }
  engine::Event<const ScreenEvent&>& OnDromakEvent() override { return events; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() override { return changed; }
  engine::Ref<engine::RectTransform> DromakRankButtonRect() const override { return {}; }
  engine::Ref<engine::RectTransform> DromakClassIconRect() const override { return {}; }
  engine::Ref<engine::RectTransform> DromakSkillsTabRect() const override { return {}; }
  engine::Ref<ObservedButton> DromakUpgradeButton() const override { return {}; }
  engine::Ref<ObservedButton> DromakRankButton() const override { return {}; }
  engine::Task<> OpenDromakAsync(const DromakWindowData&) override { co_return; }
  void HideDromak() override {}
};

class Achievements final : public IAchievementScreenController {
 public:
  // Although this screen's visibility blocks nothing, its AfterClose still counts as a reason to
  // retry, which the last case of the screen-close test relies on.
  engine::Event<const ScreenEvent&> events;
  bool IsVisible() const override { return true; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> OpenAsync(ScreenWithRewardsData) override { co_return; }
  void Hide() override {}
};

// The locked flag is the whole jail condition; the release calls do nothing, so a test lifts the
// block by clearing the flag.
class Jail final : public IJailController {
 public:
  bool locked = false;
  bool IsPlayerInJailWithoutEscape() override { return locked; }
  void OnDoubleDiceRelease(std::int32_t) override {}
  Currency ReleaseByPay() override { return {}; }
};

// The HUD's tile windows, each open while its content is active.
class Windows final : public testing_support::BoardHudStub {
 public:
  // Non-owning pointers, filled in by the fixture before the manager is built.
  UIScreen* kiosk = nullptr;
  UIScreen* business = nullptr;
  UIScreen* KioskWindow() const override { return kiosk; }
  UIScreen* BusinessWindow() const override { return business; }
};

// The state can be changed in two ways. Set() also notifies listeners, which triggers the retry;
// writing the state field directly changes only what queries return, which the case tables use to
// cover the board without causing a retry.
class Hud final : public IHudState {
 public:
  // When false, the HUD is gone as a whole: IsState() is false even for the stored state, and both
  // StateChanged() and HudObject() return null.
  bool exists = true;
  EGameUIState state = EGameUIState::Vovurido;
  engine::Event<EGameUIState> changed;
  engine::Object* object = nullptr;
  // The state is stored before the event goes out, so a listener that asks IsState() while
  // handling it already sees the new state.
  void Set(EGameUIState next) {
    state = next;
    changed.Raise(next);
  }
  bool IsGameReady() const override { return exists; }
  bool HudExists() const override { return exists; }
  bool IsState(EGameUIState s) const override { return exists && state == s; }
  // Returns a pointer because there is nothing to subscribe to without a HUD. The fixture leaves
  // exists at true while it initializes the manager.
  engine::Event<EGameUIState>* StateChanged() override { return exists ? &changed : nullptr; }
  engine::Object* HudObject() const override { return exists ? object : nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
};

class AnnouncementManagerTest : public ::testing::Test {
 public:
  // The HUD object and both windows have to be in place before the manager is created and
  // initialized with them. The frame run at the end lets work deferred to the next frame happen
  // before the test body starts, so it cannot mix with the frames a test counts.
  AnnouncementManagerTest() {
    hud->object = &engine::GameObject::Create("HUD");
    windows->kiosk = &Window("KioskWindow");
    windows->business = &Window("BusinessWindow");
    manager = std::make_shared<AnnouncementManager>(area, gang, achievements, profile, jail, hud, windows, banner);
    manager->Initialize();
    harness.RunFrames(1);
  }
  // The destructor body runs before the members are destroyed, so Dispose() still finds the fakes
  // and the harness alive.
  ~AnnouncementManagerTest() override { manager->Dispose(); }

  // Builds a closed window. The object is inactive while the component is added and contentRootT
  // is assigned, and is activated last, so the screen does not become active with its content root
  // unset. The content itself stays inactive, which is what closed means here.
  static UIScreen& Window(const std::string& name) {
    auto& object = engine::GameObject::CreateUI(name);
    object.SetActive(false);
    auto& content = engine::GameObject::CreateUI("Content", &object.transform());
    content.SetActive(false);
    auto& screen = object.AddComponent<UIScreen>();
    screen.contentRootT = static_cast<engine::RectTransform*>(&content.transform());
    object.SetActive(true);
    return screen;
  }
  // Switches the content, not the window object, which stays active whether the window is open or
  // closed. No screen event is raised.
  static void Open(UIScreen* window, bool open) { window->contentRootT->gameObject().SetActive(open); }
  // The id serves as a label: the tests give different numbers to tell which announcement was
  // drawn.
  static std::shared_ptr<IAnnounceable> District(int id) { return std::make_shared<DistrictUnlockAnnouncement>(id); }
  // A wrong index or another announcement type throws from at() or from the reference cast, which
  // fails the test instead of reading a wrong object.
  int DrawnDistrict(std::size_t at) const {
    return dynamic_cast<const DistrictUnlockAnnouncement&>(*banner->drawn.at(at)).DistrictId;
  }

  // Declared first, so it exists before the constructor body creates game objects and is destroyed
  // after the other members.
  testing_support::Harness harness;
  std::shared_ptr<Area> area = std::make_shared<Area>();
  std::shared_ptr<Gang> gang = std::make_shared<Gang>();
  std::shared_ptr<Profile> profile = std::make_shared<Profile>();
  // Open over the board all along: it does not hold an announcement back.
  std::shared_ptr<Achievements> achievements = std::make_shared<Achievements>();
  std::shared_ptr<Jail> jail = std::make_shared<Jail>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Windows> windows = std::make_shared<Windows>();
  std::shared_ptr<Banner> banner = std::make_shared<Banner>();
  std::shared_ptr<AnnouncementManager> manager;
};

TEST_F(AnnouncementManagerTest, EachCoveringConditionKeepsTheAnnouncementPendingAndAFreeBoardShowsItAtOnce) {
  struct Case {
    const char* name;
    // Receives the fixture as an argument instead of capturing it; true covers the board and false
    // frees it again.
    std::function<void(AnnouncementManagerTest&, bool)> block;
  };
  // One row for each condition that holds an announcement back. The tile row writes hud->state
  // directly, because Set() would raise the state change and bring in the retry that another test
  // covers.
  const std::vector<Case> cases = {
      {"tile state", [](auto& t, bool on) { t.hud->state = on ? EGameUIState::Tile : EGameUIState::Vovurido; }},
      {"profile", [](auto& t, bool on) { t.profile->visible = on; }},
      {"kiosk window", [](auto& t, bool on) { Open(t.windows->kiosk, on); }},
      {"business window", [](auto& t, bool on) { Open(t.windows->business, on); }},
      {"character card", [](auto& t, bool on) { t.gang->cardOpen = on; }},
      {"district completion", [](auto& t, bool on) { t.area->visible = on; }},
      {"jail", [](auto& t, bool on) { t.jail->locked = on; }},
  };
  // The rows share one manager and one banner, and each pass ends with district 1 still pending,
  // so the record and the pending announcement are cleared before the next condition is tried.
  for (const Case& c : cases) {
    banner->drawn.clear();
    manager->ClearPendingAnnouncement();
    c.block(*this, true);
    EXPECT_FALSE(manager->CanShowAnnouncement()) << c.name;
    manager->ShowAnnouncement(District(1));
    EXPECT_TRUE(banner->drawn.empty()) << c.name;
    EXPECT_NE(manager->PendingAnnouncement(), nullptr) << c.name;
    // Freeing the board this way raises no event, so district 1 stays pending. District 2 is then
    // drawn directly, leaving a record of exactly one entry with id 2.
    c.block(*this, false);
    EXPECT_TRUE(manager->CanShowAnnouncement()) << c.name;
    manager->ShowAnnouncement(District(2));
    ASSERT_EQ(banner->drawn.size(), 1u) << c.name;
    EXPECT_EQ(DrawnDistrict(0), 2) << c.name;
    EXPECT_NE(manager->PendingAnnouncement(), nullptr) << c.name << ": a shown one leaves the pending one as it was";
  }
  // Clearing the pending announcement first makes the null below meaningful: district 3 was
  // neither drawn nor stored.
  hud->exists = false;
  manager->ClearPendingAnnouncement();
  banner->drawn.clear();
  manager->ShowAnnouncement(District(3));
  EXPECT_TRUE(banner->drawn.empty());
  EXPECT_EQ(manager->PendingAnnouncement(), nullptr) << "without a HUD the announcement is dropped";
}

// There is room for one pending announcement. District 2 replaces district 1 while the board is
// covered, and district 1 does not turn up later.
TEST_F(AnnouncementManagerTest, TheNewerPendingOneWinsAndShowsOnTheHudsNextStateChange) {
  hud->Set(EGameUIState::Tile);
  manager->ShowAnnouncement(District(1));
  manager->ShowAnnouncement(District(2));
  // A state change alone is not enough: the retry checks the conditions again, and Fight covers
  // the board as Tile does.
  hud->Set(EGameUIState::Fight);
  EXPECT_TRUE(banner->drawn.empty()) << "still covered";
  // No frame is run between this change and the check, so the drawing has to happen while the
  // event is being raised.
  hud->Set(EGameUIState::Vovurido);
  ASSERT_EQ(banner->drawn.size(), 1u);
  EXPECT_EQ(DrawnDistrict(0), 2);
  EXPECT_EQ(manager->PendingAnnouncement(), nullptr);

  // The second half repeats the cover and release, but drops district 3 in between. The record
  // stays at the one entry from the first half.
  hud->Set(EGameUIState::Tile);
  manager->ShowAnnouncement(District(3));
  manager->ClearPendingAnnouncement();
  hud->Set(EGameUIState::Vovurido);
  EXPECT_EQ(banner->drawn.size(), 1u);
  EXPECT_EQ(banner->cleared, 0) << "clearing the pending one leaves the banner alone";
}

TEST_F(AnnouncementManagerTest, AWatchedScreensCloseShowsThePendingOneOnTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(AnnouncementManagerTest&, bool)> cover;
    // Kept apart from cover, so a case can free the board silently and then choose which screen
    // event reaches the manager.
    std::function<void(AnnouncementManagerTest&, ScreenEventType)> raise;
  };
  // The two windows are real UIScreen components and are notified through OnEvent(); the other
  // screens are fakes whose event is called directly. The achievements screen does not cover the
  // board, so its row borrows the tile state as cover and uses the screen only as the source of
  // the close.
  const std::vector<Case> cases = {
      {"kiosk window", [](auto& t, bool on) { Open(t.windows->kiosk, on); },
       [](auto& t, ScreenEventType type) { t.windows->kiosk->OnEvent(ScreenEvent(type)); }},
      {"business window", [](auto& t, bool on) { Open(t.windows->business, on); },
       [](auto& t, ScreenEventType type) { t.windows->business->OnEvent(ScreenEvent(type)); }},
      {"profile", [](auto& t, bool on) { t.profile->visible = on; },
       [](auto& t, ScreenEventType type) { t.profile->events(ScreenEvent(type)); }},
      {"character card", [](auto& t, bool on) { t.gang->cardOpen = on; },
       [](auto& t, ScreenEventType type) { t.gang->events(ScreenEvent(type)); }},
      {"district completion", [](auto& t, bool on) { t.area->visible = on; },
       [](auto& t, ScreenEventType type) { t.area->events(ScreenEvent(type)); }},
      {"achievement details", [](auto& t, bool on) { t.hud->state = on ? EGameUIState::Tile : EGameUIState::Vovurido; },
       [](auto& t, ScreenEventType type) { t.achievements->events(ScreenEvent(type)); }},
  };
  for (const Case& c : cases) {
    banner->drawn.clear();
    c.cover(*this, true);
    manager->ShowAnnouncement(District(4));
    // The board is already free here but nothing has announced it, so the pending district waits
    // for a screen event.
    c.cover(*this, false);
    c.raise(*this, ScreenEventType::BeforeClose);
    // Two frames are one more than the AfterClose path needs, so a retry wrongly started by
    // BeforeClose would have shown up by now.
    harness.RunFrames(2);
    EXPECT_TRUE(banner->drawn.empty()) << c.name << ": only AfterClose retries";
    c.raise(*this, ScreenEventType::AfterClose);
    EXPECT_TRUE(banner->drawn.empty()) << c.name << ": not in the frame of the close";
    // A single frame has to be enough. The count of 1 also shows that the close leads to one
    // drawing, not several.
    harness.RunFrames(1);
    EXPECT_EQ(banner->drawn.size(), 1u) << c.name;
  }
}

}  // namespace announcement_manager_tests
