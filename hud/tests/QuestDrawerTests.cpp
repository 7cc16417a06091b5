/*
 * Checks the HUD entry of a quest and the widget that shows the district's quest line. The entry
 * is wired by hand from UI objects and copied; it draws quests whose goal data the tests replace,
 * and its opens end in a quest screen that only records them. The line widget shows what the
 * progress double holds, and its controller redraws when enabled, on a district change and after a
 * quest completion. The doubles are bound and the ServiceLocator is built before any component is
 * added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/di/Container.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "goals/IQuestScreenController.h"
#include "goals/quests/IMapQuestProgressProvider.h"
#include "goals/quests/IQuestTriggerLocalizationController.h"
#include "goals/quests/Quest.h"
#include "goals/quests/QuestManager.h"
#include "goals/quests/ScreenWithRewardsData.h"
#include "goals/trackers/CharacterTrackers.h"
#include "hud/drawers/MapQuestProgressView.h"
#include "hud/drawers/QuestDrawerView.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace quest_drawer_tests {

// Builds a title from the key and the goal value, so "QDS_win" with 4 gives "Title QDS_win 4"; the
// kind and the other string are ignored.
class FakeTitles final : public IQuestTriggerLocalizationController {
 public:
  std::string GetLocalizedString(EQuestShortDescType, const std::string& key, const std::string&,
                                 std::int32_t value) override {
    return "Title " + key + " " + std::to_string(value);
  }
};

// Records what each open asks for.
class FakeQuestScreen final : public IQuestScreenController {
 public:
  std::vector<ScreenWithRewardsData> opened;
  engine::Event<const ScreenEvent&> events;
  bool IsVisible() const override { return false; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  // Keeps the data and returns a finished task, so the caller never waits. IsVisible stays false
  // after it.
  engine::Task<> OpenAsync(ScreenWithRewardsData data) override {
    opened.push_back(std::move(data));
    return engine::CompletedTask();
  }
  void Hide() override {}
  std::optional<TutorialFocusTarget> GetClaimRewardTutorialFocusTarget() override { return std::nullopt; }
};

class FakeProgress final : public IMapQuestProgressProvider {
 public:
  MapQuestProgressData next{"Area", 0, 8};
  // Counts the reads, which lets a test show that a switched-off controller no longer asks.
  int asked = 0;
  MapQuestProgressData GetCurrent() override {
    ++asked;
    return next;
  }
};


// An entry copied from a template as the HUD builds one (title, bar, both looks, its button and a looping
// clip), and win quests whose progress the test sets.
class QuestDrawerTest : public ::testing::Test {
 protected:
  QuestDrawerTest() {
    // The term keeps its {GV} mark, and the record test expects it in the window's description
    // just as it is written here.
    localization->terms[DeviceLanguage::English] = {{"QuestDescFull/q_full", "Win {GV} fights"}};
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<IQuestScreenController>().FromInstance(screen);
    container.Bind<IMapQuestProgressProvider>().FromInstance(progress);
    container.Bind<IDistrictsStorage>().FromInstance(districts);
    locator = std::make_unique<ServiceLocator>(container);

    auto& root = engine::GameObject::CreateUI("Entry");
    // Inactive while its parts are wired. Only the copy is switched on, once its references are
    // filled in.
    root.SetActive(false);
    auto& toolkit = root.AddComponent<engine::ui::Button>();
    auto& button = root.AddComponent<ObservedButton>();
    button.Button = &toolkit;
    drawer = &root.AddComponent<QuestDrawerView>();
    drawer->_button = &button;
    drawer->_descText = &engine::GameObject::CreateUI("Title", &root.transform()).AddComponent<engine::ui::Text>();
    drawer->_progressbar = &engine::GameObject::CreateUI("Bar", &root.transform()).AddComponent<engine::ui::Image>();
    drawer->_completeGroup = &engine::GameObject::CreateUI("Complete", &root.transform());
    drawer->_incompleteGroup = &engine::GameObject::CreateUI("Incomplete", &root.transform());
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Pulse";
    // Long and looping, so the clip is still playing when a test looks at it after one second.
    clip->length = 10;
    clip->loop = true;
    auto& animation = root.AddComponent<engine::Animation>();
    // With automatic play off, a running clip can be credited to Draw.
    animation.playAutomatically = false;
    animation.SetClip(clip);
    drawer->_animation = &animation;
    // The HUD makes its entries as copies of its template.
    drawer = &engine::Instantiate(*drawer);
    drawer->gameObject().SetActive(true);
    drawer->Setup(std::make_shared<FakeTitles>());
  }
  ~QuestDrawerTest() override {
    // inUse is static and outlives the fixture. Left set, the tester flag of one test would add
    // ids to the titles of the next.
    GameConfigSO::inUse = nullptr;
    locator.reset();
  }

  // A win quest of `goal` fights with `won` of them won.
  std::shared_ptr<Quest> WinQuest(const std::string& id, int won, int goal = 4) {
    EventTrackerInfo tracker;
    tracker.type = EEventTrackerType::Win;
    tracker.value = goal;
    auto quest = std::make_shared<Quest>();
    quest->Init(std::make_shared<QuestInfoData>(id, "0", EventTrackerInfo{}, tracker, "QDS_win", "q_full",
                                                EQuestShortDescType::QDS_win, "", "", std::nullopt, "pic_" + id));
    SetWon(*quest, won);
    return quest;
  }
  // Replaces the goal data as a whole, so won is the new total, not an addition, and may be lower
  // than before. Zero leaves the fights without an entry instead of storing a 0.
  static void SetWon(Quest& quest, int won) {
    auto data = std::make_shared<EventTracker_WinData>();
    if (won > 0) data->fights.Set(EFightType::Attack, won);
    quest.SetGoalData(data);
  }

  testing_support::Harness h{0.05};
  engine::di::Container container;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<FakeQuestScreen> screen = std::make_shared<FakeQuestScreen>();
  std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
  std::shared_ptr<DistrictsStorageStub> districts = std::make_shared<DistrictsStorageStub>();
  // Declared after the container it is built on, so it is destroyed before the container.
  std::unique_ptr<ServiceLocator> locator;
  QuestDrawerView* drawer = nullptr;
};

// Goes up to the goal and back down: 1 of 4 fills a quarter of the bar, 4 of 4 swaps the looks and
// starts the clip, and 2 of 4 stops it again.
TEST_F(QuestDrawerTest, AnEntryDrawsTitleBarAndLookAndACompletedOneStartsItsAnimationOnce) {
  const auto quest = WinQuest("Q_W", 1);
  drawer->Draw(*quest);
  EXPECT_EQ(drawer->QuestId(), "Q_W");
  EXPECT_EQ(drawer->_descText->text(), "Title QDS_win 4");
  EXPECT_FLOAT_EQ(drawer->_progressbar->fillAmount(), 0.25f);
  EXPECT_FALSE(drawer->_completeGroup->activeSelf());
  EXPECT_TRUE(drawer->_incompleteGroup->activeSelf());
  EXPECT_FALSE(drawer->_animation->isPlaying());

  SetWon(*quest, 4);
  drawer->Draw(*quest);
  EXPECT_TRUE(drawer->_completeGroup->activeSelf());
  EXPECT_FALSE(drawer->_incompleteGroup->activeSelf());
  ASSERT_TRUE(drawer->_animation->isPlaying());
  h.RunFor(1);
  // Reference for the redraw below. No frame runs in between, so a clip started afresh would show
  // a smaller time.
  const float played = drawer->_animation->GetState("Pulse")->time;
  EXPECT_GT(played, 0);
  drawer->Draw(*quest);
  EXPECT_GE(drawer->_animation->GetState("Pulse")->time, played) << "a redraw does not restart it";

  SetWon(*quest, 2);
  drawer->Draw(*quest);
  EXPECT_FALSE(drawer->_animation->isPlaying());
}

// Covers both ways into the window: a tap, which looks the quest up by way of the manager, and
// OpenQuestScreen, which is given the quest and title directly.
TEST_F(QuestDrawerTest, TwoDrawsBindOneTapThatOpensTheWindowWithTheQuestsRecord) {
  const auto quest = WinQuest("Q_W", 2);
  drawer->Draw(*quest);
  drawer->Draw(*quest);
  // The tap finds the quest through the quest manager; without one the entry opens nothing.
  drawer->_button->Click();
  EXPECT_TRUE(screen->opened.empty());

  auto& managerObject = engine::GameObject::Create("QuestManager");
  auto& manager = managerObject.AddComponent<QuestManager>();
  manager.Init();
  // The same quest object is now known to the manager, so the tap that did nothing before opens
  // the window.
  manager.AddQuest(quest);
  h.RunFor(0.5);
  drawer->_button->Click();
  ASSERT_EQ(screen->opened.size(), 1u) << "one tap handler for two draws";
  EXPECT_EQ(screen->opened[0].descShort, "Title QDS_win 4");

  // The title passed in replaces the built one in descShort; the rest of the record comes from the
  // quest. With 2 of 4 fights won, the progress is 0.5.
  drawer->OpenQuestScreen(*quest, "Shown title");
  ASSERT_EQ(screen->opened.size(), 2u);
  const ScreenWithRewardsData& d = screen->opened[1];
  EXPECT_EQ(d.Id, "Q_W");
  EXPECT_EQ(d.eventType, EEventTrackerType::Win);
  EXPECT_FLOAT_EQ(d.progress, 0.5f);
  EXPECT_EQ(d.goal, quest->Goal());
  EXPECT_EQ(d.goalValue, 4);
  EXPECT_EQ(d.desc, "Win {GV} fights");
  EXPECT_EQ(d.descShort, "Shown title");
  EXPECT_EQ(d.image, "pic_Q_W");
  EXPECT_TRUE(d.isQuest);
  // Of the three callbacks only the plain one is filled in.
  EXPECT_TRUE(d.callback);
  EXPECT_FALSE(d.doubleCallback);
  EXPECT_FALSE(d.hideCallback);
  EXPECT_EQ(d.advertismentMultiplier, 0);
  // The fixture does not own this object. It is removed here because the first tap of this test
  // counts on no manager being present.
  engine::Object::DestroyImmediate(&managerObject);
}

TEST_F(QuestDrawerTest, ATesterSeesTheIdOnTheEntryButTheWindowGetsTheBareTitle) {
  GameConfigSO::inUse = std::make_shared<GameConfigSO>();
  GameConfigSO::inUse->IAmTester = true;
  const auto quest = WinQuest("Q_W", 0);
  // Draw is not called and no manager exists: the call gets the quest itself, and must both write
  // the entry's text and open the window.
  drawer->OpenQuestWindow(*quest);
  EXPECT_EQ(drawer->_descText->text(), "Title QDS_win 4\nID: Q_W");
  ASSERT_EQ(screen->opened.size(), 1u);
  EXPECT_EQ(screen->opened[0].descShort, "Title QDS_win 4");
}

// The entry's own button wins. Without it, the place holder serves only when it has a button as
// well; a rect alone gives no target.
TEST_F(QuestDrawerTest, TheTutorialTargetIsTheButtonElseACompletePlaceHolder) {
  auto target = drawer->GetTutorialFocusTarget(EPlaceHolder::OpenQuest);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->ClickablePlace, EPlaceHolder::OpenQuest);
  EXPECT_EQ(target->ObservedButton.get(), drawer->_button.get());

  drawer->_button = {};
  EXPECT_FALSE(drawer->GetTutorialFocusTarget(EPlaceHolder::OpenQuest));
  drawer->PlaceHolderData = TutorialFocusTarget{};
  drawer->PlaceHolderData->PlaceRect = drawer->gameObject().rectTransform();
  EXPECT_FALSE(drawer->GetTutorialFocusTarget(EPlaceHolder::OpenQuest)) << "no button on the place holder";
  // Only the drawer's reference was cleared; the button component is still on the object and can
  // be found there.
  drawer->PlaceHolderData->ObservedButton = drawer->gameObject().GetComponent<ObservedButton>();
  target = drawer->GetTutorialFocusTarget(EPlaceHolder::OpenQuest);
  ASSERT_TRUE(target);
  // The place holder was never given a place, so this value has to come from the argument.
  EXPECT_EQ(target->ClickablePlace, EPlaceHolder::OpenQuest);
}

// --- The district's quest line -------------------------------------------------------------------------

TEST_F(QuestDrawerTest, TheLineWidgetIsEmptyWithoutQuestsAndElseShowsNameCountAndShare) {
  auto& object = engine::GameObject::CreateUI("Line");
  auto& view = object.AddComponent<MapQuestProgressView>();
  view._text = &engine::GameObject::CreateUI("Text", &object.transform()).AddComponent<engine::ui::Text>();
  view._progressBar = &engine::GameObject::CreateUI("Bar", &object.transform()).AddComponent<engine::ui::Image>();
  // 3 of 12 fills a quarter of the bar.
  view.Draw({"Downtown", 3, 12});
  EXPECT_EQ(view._text->text(), "Downtown 3 / 12");
  EXPECT_FLOAT_EQ(view._progressBar->fillAmount(), 0.25f);
  // A total of zero means there are no quests: the text is blank and the bar empty, with no share
  // worked out from 0 / 0.
  view.Draw({"Downtown", 0, 0});
  EXPECT_EQ(view._text->text(), "");
  EXPECT_FLOAT_EQ(view._progressBar->fillAmount(), 0);
}

// Each step changes the progress double first and then gives one trigger, so the text shows
// whether that trigger caused a read.
TEST_F(QuestDrawerTest, TheLineRedrawsOnEnableOnADistrictChangeAndOneFrameAfterACompletedQuest) {
  auto& object = engine::GameObject::CreateUI("Line");
  // The controller draws on enable, so the object stays off until the controller has its view.
  object.SetActive(false);
  auto& view = object.AddComponent<MapQuestProgressView>();
  view._text = &engine::GameObject::CreateUI("Text", &object.transform()).AddComponent<engine::ui::Text>();
  auto& controller = object.AddComponent<MapQuestProgressUIController>();
  controller.view = &view;
  object.SetActive(true);
  EXPECT_EQ(view._text->text(), "Area 0 / 8");

  progress->next = {"Uptown", 0, 5};
  // The redraw happens inside this call; the text is read without running a frame.
  districts->SetDistrictIndex(1);
  EXPECT_EQ(view._text->text(), "Uptown 0 / 5");

  progress->next = {"Uptown", 1, 5};
  PlayEvent_QuestComplete done;
  done.questID = "Q_1_01";
  MEvent::Trigger(done);
  EXPECT_EQ(view._text->text(), "Uptown 0 / 5") << "the completion is not recorded yet";
  // The redraw is due one frame after the event, and two frames are run to be past it.
  h.RunFrames(2);
  EXPECT_EQ(view._text->text(), "Uptown 1 / 5");

  // Switched off, it listens to nothing.
  object.SetActive(false);
  // The count is taken after switching off and compared at the end. The text could not tell, since
  // the progress is unchanged and a redraw would write the same line.
  const int asked = progress->asked;
  districts->SetDistrictIndex(2);
  MEvent::Trigger(done);
  h.RunFrames(2);
  EXPECT_EQ(progress->asked, asked);
}

}  // namespace quest_drawer_tests
