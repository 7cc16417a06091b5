/*
 * Draws the achievements tab of the profile screen and checks the rows it builds, their badge
 * images and the moments it redraws. The saved states come from one double, the achievements
 * themselves from another, and a third holds each badge database load until a test answers it. The
 * doubles are bound before the screen template is instantiated, and tests then set their public
 * fields directly. Rows are read after a frame has run since the draw, answer or change that
 * should produce them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Graphic.h"
#include "goals/achievements/IAchievementsStorage.h"
#include "goals/achievements/ILiveAchievements.h"
#include "hud/profile/ProfilePanels.h"
#include "hud/profile/ProfileScreen.h"
#include "hud/profile/ProfileScreenInstaller.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"

namespace profile_achievements_tests {

// Saved states kept in a plain map. The add and update calls do nothing, so what a test puts into
// the public fields is all the panel can read.
class Storage final : public IAchievementsStorage {
 public:
  // An id that was never stored reads as None, the same as one stored as None.
  EAchievementState GetState(const std::string& id) const override {
    const auto found = states.find(id);
    return found == states.end() ? EAchievementState::None : found->second;
  }
  engine::Event<const AchievementEntry&>& OnChanged() override { return changed; }
  const std::vector<AchievementEntryPtr>& AchievementsData() const override { return entries; }
  void AddAchievementData(AchievementEntryPtr) override {}
  void UpdateAchievementData(const std::string&, std::shared_ptr<EventTrackerData>) override {}
  // Raises no event. A test that wants the panel told of a change invokes changed itself.
  void SetState(const std::string& id, EAchievementState state) override { states[id] = state; }
  std::map<std::string, EAchievementState> states;
  std::vector<AchievementEntryPtr> entries;
  engine::Event<const AchievementEntry&> changed;
};

// An achievement whose progress is fixed at construction and whose details window is replaced by
// two kept callbacks.
class Live final : public ILiveAchievement {
 public:
  // The image name is derived from the id: "wins" gives "badge_wins", the name a test passes to
  // BadgeDatabase for that row to get its badge.
  Live(std::string id, EEventTrackerType type, bool completed) : completed_(completed) {
    info_.Id = id;
    info_.Image = "badge_" + id;
    info_.Goal.type = type;
  }
  const AchievementInfoData& Info() const override { return info_; }
  bool IsCompleted() const override { return completed_; }
  // Opens nothing. The test plays the player's part by calling the kept claimed or hide, and a
  // second call replaces both callbacks while shown keeps counting.
  void ShowScreen(std::function<void()> onHide, std::function<void()> onClaimed) override {
    hide = std::move(onHide);
    claimed = std::move(onClaimed);
    ++shown;
  }
  std::function<void()> hide, claimed;
  int shown = 0;

 private:
  AchievementInfoData info_;
  bool completed_;
};

class Running final : public ILiveAchievements {
 public:
  // Hands out a copy of the list, read at call time, so achievements added after the binding are
  // in the next answer.
  std::vector<std::shared_ptr<ILiveAchievement>> Achievements() const override { return list; }
  std::vector<std::shared_ptr<ILiveAchievement>> list;
};

using HeldAssets = testing_support::HeldDataLoads;

// A badge database of the given badges, as a held load is answered.
std::shared_ptr<engine::Object> BadgeDatabase(const std::vector<std::string>& badges) {
  // The same text is expected in the released list when a database is let go.
  auto database = std::make_shared<AchievementImagesDB>("achievement_images_db");
  for (const auto& name : badges) database->badges.push_back(engine::Sprites::Get(name));
  return database;
}

// The achievements tab of the shipped profile template over achievements and saved states the test sets.
class ProfileAchievementsTest : public ::testing::Test {
 protected:
  // The three services are bound first, then the screen's own bindings, and the locator is
  // resolved for its creation alone, since its result is dropped. The template comes last, so its
  // components start with all of this in place.
  ProfileAchievementsTest() {
    h.Boot();
    container.Bind<IAchievementsStorage>().FromInstance(storage);
    container.Bind<IRemoteAssetsManager>().FromInstance(assets);
    container.Bind<ILiveAchievements>().FromInstance(live);
    ProfileScreenInstaller().InstallBindings(container);
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
    root = &engine::Instantiate(engine::Templates::Get(ProfileScreen::TemplateName));
    panel = root->GetComponent<ProfileScreen>()->_profileAchievementsPanel.get();
    // The tab as it shows on an open profile.
    root->GetComponent<ProfileScreen>()->contentRootT->gameObject().SetActive(true);
    panel->Show();
    h.RunFrames(1);
  }

  // Puts the achievement in the running list and its state in the storage, but draws nothing.
  // State and progress are set independently, which lets a test pair Active with full progress.
  std::shared_ptr<Live> Add(const std::string& id, EEventTrackerType type, EAchievementState state,
                            bool completed = false) {
    auto achievement = std::make_shared<Live>(id, type, completed);
    live->list.push_back(achievement);
    storage->states[id] = state;
    return achievement;
  }
  // Badge names in the order of the rows, with "none" for a row without a sprite, so one
  // comparison checks both order and images.
  std::vector<std::string> Badges() const {
    std::vector<std::string> names;
    for (const auto& view : panel->_achievementViews) {
      const auto& sprite = view->_achievementImage->sprite();
      names.push_back(sprite ? sprite->name() : "none");
    }
    return names;
  }
  // A draw need not ask for the database, as when one is already kept, so the answer is given only
  // if a load is pending.
  void DrawAndLoad(const std::vector<std::string>& badges) {
    panel->Draw();
    if (!assets->pending.empty()) assets->Answer(BadgeDatabase(badges));
    h.RunFrames(1);
  }

  // Declared first and so destroyed last, after the container and the doubles below it.
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<Storage> storage = std::make_shared<Storage>();
  std::shared_ptr<HeldAssets> assets = std::make_shared<HeldAssets>();
  std::shared_ptr<Running> live = std::make_shared<Running>();
  // Plain pointers into the instantiated template. Once root is destroyed, neither may be used.
  engine::GameObject* root = nullptr;
  ProfileAchievementsPanel* panel = nullptr;
};

// Five achievements go in and four rows come out, because "never" has the state None. They are
// added as wins, trade, full, taken but listed as trade, taken, wins, full: both BuyKiosk goals
// precede both Win goals.
TEST_F(ProfileAchievementsTest, StartedAchievementsAreListedByGoalKindWithTheirMarkerLockAndTint) {
  using S = EAchievementState;
  Add("wins", EEventTrackerType::Win, S::Completed, true);
  Add("never", EEventTrackerType::BuyKiosk, S::None);
  Add("trade", EEventTrackerType::BuyKiosk, S::Active);
  Add("full", EEventTrackerType::Win, S::Active, true);
  Add("taken", EEventTrackerType::BuyKiosk, S::Claimed, true);
  // badge_full is missing from this answer, so the row of "full" is the one expected to show
  // "none".
  DrawAndLoad({"badge_wins", "badge_trade", "badge_taken"});

  ASSERT_TRUE(panel->_achievementsParent->gameObject().activeSelf());
  const engine::Color done = engine::Color::white();
  const engine::Color notDone{0.45f, 0.45f, 0.45f, 1};
  // The marker belongs to Completed alone, the lock to unfinished progress, and the white tint to
  // Completed and Claimed. "trade" is Active and unfinished, so it is locked and grey; "full" is
  // Active and finished, so it is only grey.
  struct Row {
    const char* badge;
    bool marker, locked;
    engine::Color tint;
  };
  // A lower goal kind first; one kind keeps the running order. Full progress still Active: unlocked, but
  // not tinted done and no marker. A badge the database lacks shows none.
  const std::vector<Row> expected = {{"badge_trade", false, true, notDone},
                                     {"badge_taken", false, false, done},
                                     {"badge_wins", true, false, done},
                                     {"none", false, false, notDone}};
  // Stops the test on a wrong count, before the loop indexes the views.
  ASSERT_EQ(panel->_achievementViews.size(), expected.size());
  EXPECT_EQ(Badges(), (std::vector<std::string>{"badge_trade", "badge_taken", "badge_wins", "none"}));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].badge);
    const auto& view = *panel->_achievementViews[i];
    EXPECT_EQ(view._newAchievementPanel->activeSelf(), expected[i].marker);
    EXPECT_EQ(view._lockedPanel->activeSelf(), expected[i].locked);
    EXPECT_EQ(view._achievementImage->color(), expected[i].tint);
  }
}

// The running list is not empty here; it is the state None that leaves the tab without rows.
TEST_F(ProfileAchievementsTest, WithoutStartedAchievementsTheItemsAreHidden) {
  Add("never", EEventTrackerType::Win, EAchievementState::None);
  DrawAndLoad({});
  EXPECT_TRUE(panel->_achievementViews.empty());
  EXPECT_FALSE(panel->_achievementsParent->gameObject().activeSelf());
}

// Builds its own container because the fixture binds ILiveAchievements, the one service left out
// here. The stored Completed state shows that a saved state without a running achievement gives no
// row.
TEST(ProfileAchievementsWithoutManagerTest, ADrawNeitherLoadsNorLists) {
  testing_support::Harness h;
  h.Boot();
  engine::di::Container container;
  auto storage = std::make_shared<Storage>();
  storage->states["wins"] = EAchievementState::Completed;
  auto assets = std::make_shared<HeldAssets>();
  container.Bind<IAchievementsStorage>().FromInstance(storage);
  container.Bind<IRemoteAssetsManager>().FromInstance(assets);
  ProfileScreenInstaller().InstallBindings(container);
  container.Install<ServiceLocatorInstaller>();
  container.Resolve<ServiceLocator>();
  auto& root = engine::Instantiate(engine::Templates::Get(ProfileScreen::TemplateName));
  auto& panel = *root.GetComponent<ProfileScreen>()->_profileAchievementsPanel;
  panel.Draw();
  h.RunFrames(1);
  // Checks that no load was requested at all, not merely that none was answered.
  EXPECT_TRUE(assets->loads.empty());
  EXPECT_TRUE(panel._achievementViews.empty());
  EXPECT_FALSE(panel._achievementsParent->gameObject().activeSelf());
}

// Two draws before any answer put two loads in flight, and only the second may fill the tab.
TEST_F(ProfileAchievementsTest, OnlyTheNewestDrawKeepsItsBadgeLoadAndTheDatabaseIsReleasedWithThePanel) {
  Add("wins", EEventTrackerType::Win, EAchievementState::Completed);
  panel->Draw();
  panel->Draw();
  ASSERT_EQ(assets->loads.size(), 2u);
  // This answers the load of the first draw: its database is released at once and no row appears.
  assets->Answer(BadgeDatabase({"badge_wins"}));
  EXPECT_EQ(assets->released, (std::vector<std::string>{"achievement_images_db"})) << "the overtaken load";
  EXPECT_TRUE(panel->_achievementViews.empty());
  // The load of the second draw is the one whose database the panel keeps.
  assets->Answer(BadgeDatabase({"badge_wins"}));
  h.RunFrames(1);
  EXPECT_EQ(Badges(), (std::vector<std::string>{"badge_wins"}));

  // The kept database serves the next draws without a load.
  panel->Draw();
  h.RunFrames(1);
  EXPECT_EQ(assets->loads.size(), 2u);
  EXPECT_EQ(Badges(), (std::vector<std::string>{"badge_wins"}));

  engine::Object::DestroyImmediate(root);
  // One release was for the overtaken load, the other is for the kept database and comes with the
  // destroyed panel.
  EXPECT_EQ(assets->released.size(), 2u);
}

TEST_F(ProfileAchievementsTest, ATapOpensTheDetailsWhoseCloseOrClaimRedrawsAndChangesRedrawOnlyAShownTab) {
  auto wins = Add("wins", EEventTrackerType::Win, EAchievementState::Completed);
  DrawAndLoad({"badge_wins"});
  ASSERT_EQ(panel->_achievementViews.size(), 1u);
  panel->_achievementViews[0]->_button->OnClickEvent.Invoke();
  ASSERT_EQ(wins->shown, 1);

  // The new state is stored before the callback runs, because the redraw it causes takes the
  // marker from the storage.
  storage->states["wins"] = EAchievementState::Claimed;
  wins->claimed();
  h.RunFrames(1);
  ASSERT_EQ(panel->_achievementViews.size(), 1u);
  EXPECT_FALSE(panel->_achievementViews[0]->_newAchievementPanel->activeSelf()) << "redrawn after the claim";

  // A redraw replaces the view objects, so the address of the first view tells whether one took
  // place. The state stays Claimed from here on, and the row's look would show no difference.
  const auto* before = panel->_achievementViews[0].get();
  panel->Hide();
  storage->changed(AchievementEntry{"wins", EAchievementState::Claimed, nullptr});
  h.RunFrames(1);
  EXPECT_EQ(panel->_achievementViews[0].get(), before) << "a hidden tab is not redrawn";
  panel->Show();
  storage->changed(AchievementEntry{"wins", EAchievementState::Claimed, nullptr});
  h.RunFrames(1);
  ASSERT_EQ(panel->_achievementViews.size(), 1u);
  EXPECT_NE(panel->_achievementViews[0].get(), before);
}

}  // namespace profile_achievements_tests
