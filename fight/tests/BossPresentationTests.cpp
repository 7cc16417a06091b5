/*
 * Runs the boss presentation and the bossfight screen on simulated time and checks positions,
 * overlay, hero parking and started fights. The presentation tests start an animation, advance the
 * harness and compare against the phase lengths, so changing a duration means recomputing the
 * waits. The screen tests use no waits: they invoke the buttons' events directly and read what the
 * fakes recorded.
 */
#include "fight/presentation/BossPresentationScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/BossfightScreenViews.h"
#include "fight/IBossController.h"
#include "fight/IFightBoard.h"
#include "fight/presentation/intro/FightIntroViews.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/Harness.h"
#include "ui/IFightLocalizationProvider.h"
#include "ui/MButton.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace boss_presentation_tests {

// The harness's time step in seconds, fine enough for the waits below to fall between the
// animation's phases.
constexpr double kStep = 0.01;

class BossPresentationTest : public ::testing::Test {
 protected:
  BossPresentationTest() : h(kStep) {
    // The harness is booted before anything is instantiated.
    h.Boot();
    screen = engine::Instantiate(FightIntroViews::MakeBossPresentationScreen()).GetComponent<BossPresentationScreen>();
  }

  // The position within the picture's parent, where zero is the boss's resting place at the
  // centre.
  engine::Vector3 Picture() const { return screen->bossPicture->transform().localPosition(); }

  testing_support::Harness h;
  BossPresentationScreen* screen = nullptr;
};

// The boss starts at the bottom-left, the bottom-right or the centre of the screen, from nothing.
TEST_F(BossPresentationTest, TheSideChoosesWhereTheBossFliesInFrom) {
  const float w = static_cast<float>(engine::Screen::width());
  const float hgt = static_cast<float>(engine::Screen::height());
  struct Case {
    EDialogueSide side;
    engine::Vector3 start;
  };
  // A screen of 1000 by 2000 would put Left at (-500, -1000), Right at (500, -1000) and None at
  // (0, 0).
  for (const Case& c : {Case{EDialogueSide::Left, {-w / 2, -hgt / 2, 0}}, Case{EDialogueSide::Right, {w / 2, -hgt / 2, 0}},
                        Case{EDialogueSide::None, {0, 0, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.side));
    engine::Task<> shown = screen->ActivatePresentation(engine::Sprites::Get("class_rat"), c.side);
    // Checked before any time passes: the call itself places the picture, sets its scale to zero
    // and turns on the input block.
    EXPECT_EQ(Picture(), c.start);
    EXPECT_EQ(screen->bossPicture->transform().localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(screen->bossPicture->sprite(), engine::Sprites::Get("class_rat"));
    EXPECT_TRUE(screen->root->blocksRaycasts);
    // The three cases share one screen, so each run has to end before the next; a full run takes
    // 0.5 + 0.4 + 3 + 0.475 = 4.375 s.
    h.RunFor(5);
    ASSERT_TRUE(shown.IsSucceeded());
  }
}

// Untouched, the boss enters (0.5 s), settles (0.4 s), stays 3 s and leaves (0.475 s); the overlay blocks
// input only meanwhile and the background stops spinning.
TEST_F(BossPresentationTest, WithoutATapTheBossStaysThreeSecondsAndTheOverlayLetsInputThroughAfter) {
  engine::Task<> shown = screen->ActivatePresentation(nullptr, EDialogueSide::Left);
  // Just past entering and settling, which end at 0.9 s, so the picture is at rest in the centre
  // at full size.
  h.RunFor(0.95);
  EXPECT_EQ(Picture(), engine::Vector3(0, 0, 0));
  EXPECT_NEAR(screen->root->alpha, 1, 1e-4);
  EXPECT_NEAR(screen->bossPicture->transform().localScale().x, 1, 1e-3);
  // Taken while the boss is shown; the last line of the test uses it to prove that the background
  // did turn.
  const float spun = screen->BacgroundLoopPicture->transform().localEulerAngles().z;
  // Brings the clock to 4.25 s: the hold ended at 3.9 s and the leave runs until 4.375 s, so the
  // task must still be open.
  h.RunFor(3.3);
  EXPECT_FALSE(shown.IsCompleted()) << "still held or leaving at 4.25 s";
  EXPECT_TRUE(screen->root->blocksRaycasts);
  // At 4.45 s the leave is over.
  h.RunFor(0.2);
  ASSERT_TRUE(shown.IsSucceeded());
  // The boss leaves straight down by a whole screen height, also when it came in from a side.
  EXPECT_NEAR(Picture().y, -static_cast<float>(engine::Screen::height()), 1e-3);
  EXPECT_NEAR(screen->root->alpha, 0, 1e-4);
  EXPECT_FALSE(screen->root->blocksRaycasts);
  EXPECT_FALSE(screen->root->interactable);
  // Two readings half a second apart must be equal; one reading alone could not tell a stopped
  // background from a turning one.
  const float stopped = screen->BacgroundLoopPicture->transform().localEulerAngles().z;
  h.RunFor(0.5);
  EXPECT_EQ(screen->BacgroundLoopPicture->transform().localEulerAngles().z, stopped);
  EXPECT_NE(spun, 0) << "it spun while the boss was shown";
}

// A tap during the hold starts the leave at once.
TEST_F(BossPresentationTest, ATapDuringTheHoldSendsTheBossOff) {
  engine::Task<> shown = screen->ActivatePresentation(nullptr, EDialogueSide::Right);
  // Past the 0.9 s of entering and settling, so the tap falls in the hold.
  h.RunFor(1.2);
  engine::Input::QueueMouseButton(0, true, {10, 10});
  // One frame between press and release, so the two are not queued for the same frame.
  h.RunFrames(1);
  engine::Input::QueueMouseButton(0, false, {10, 10});
  // Longer than the 0.475 s leave. The whole run ends near 1.8 s, where an untouched one would
  // take 4.375 s.
  h.RunFor(0.6);
  EXPECT_TRUE(shown.IsSucceeded()) << "gone well before the three seconds";
}

class Boss final : public IBossController {
 public:
  void ShowBossAnnouncement(std::int32_t) override {}
  void GenerateBoss(std::int32_t) override {}
  // Records the map id, so a test sees both which boss was started and how often.
  void StartBossFight(std::int32_t mapId) override { started.push_back(mapId); }
  std::vector<std::int32_t> started;
};


// Records the hero token's parking.
class Board final : public IFightBoard {
 public:
  void DrawFight(bool) override {}
  std::optional<FightHeroTile> HeroTile() const override { return std::nullopt; }
  void ReopenHeroTile() override {}
  const FightData* CurrentFight() const override { return nullptr; }
  // True parks the hero and false gives it back, so a complete show leaves the pair true, false.
  void SetHeroViewingCard(bool viewing) override { parked.push_back(viewing); }
  std::vector<bool> parked;
};

class Texts final : public IFightLocalizationProvider {
 public:
  // Only this title and the message below have content, so a screen that took another text would
  // fail the comparison.
  std::string BossfightTitleLocalized() override { return "BOSS FIGHT"; }
  std::string BossfightMessageLocalized() override { return "The district boss is waiting."; }
  std::string NewAreaMessageLocalized() override { return {}; }
  std::string NoExpLocalized() override { return {}; }
  std::string OkLocalized() override { return {}; }
  std::string CancelLocalized() override { return {}; }
  std::string AttackLocalized() override { return {}; }
  std::string TransitionFightWinLocalized() override { return {}; }
  std::string TransitionFightLoseLocalized() override { return {}; }
  std::string BattleFleeKeyLocalized() override { return {}; }
  std::string TransitionFightStartLocalized() override { return {}; }
  std::string LevelShortLocalized() override { return {}; }
  std::string ArmorLocalized() override { return {}; }
  std::string AttackDescLocalized() override { return {}; }
  std::string GetAreaNameLocalized(std::int32_t) override { return {}; }
  std::string GetAbilityNameLocalized(std::string_view) override { return {}; }
  std::string GetAbilityNameByTypeLocalized(EDromakAbilityType) override { return {}; }
};

class BossfightScreenViewsTest : public ::testing::Test {
 protected:
  // The services are bound and the locator made before the screen is created, so they are in place
  // from its first use. The template has to be registered before it can be fetched by name.
  BossfightScreenViewsTest() : h(kStep) {
    h.Boot();
    container.BindInstance(std::static_pointer_cast<IBossController>(boss));
    container.BindInstance(std::static_pointer_cast<IDistrictsStorage>(districts));
    container.BindInstance(std::static_pointer_cast<IFightBoard>(board));
    container.BindInstance(std::static_pointer_cast<IFightLocalizationProvider>(std::make_shared<Texts>()));
    located = std::make_unique<ServiceLocator>(container);
    BossfightScreenViews::RegisterTemplate();
    screen = engine::Instantiate(engine::Templates::Get(BossfightScreenViews::TemplateName))
                 .GetComponent<BossfightScreenViews>();
  }

  testing_support::Harness h;
  engine::di::Container container;
  // Declared after the container, so it is destroyed before the container it was made from.
  std::unique_ptr<ServiceLocator> located;
  std::shared_ptr<Boss> boss = std::make_shared<Boss>();
  // District index 2 is the map id expected in `started`, and the district's boss is marked as
  // ready.
  std::shared_ptr<DistrictsStorageStub> districts = [] {
    auto stub = std::make_shared<DistrictsStorageStub>();
    stub->index = 2;
    stub->bossReady = true;
    return stub;
  }();
  std::shared_ptr<Board> board = std::make_shared<Board>();
  BossfightScreenViews* screen = nullptr;
};

// Open, the screen shows its texts and parks the hero; "go" starts the boss fight of the current district
// once however often it is tapped, and closing gives the hero back.
TEST_F(BossfightScreenViewsTest, GoStartsTheDistrictsBossFightOnceAndGivesTheHeroBack) {
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->rootIsActive());
  screen->Open();
  EXPECT_TRUE(screen->rootIsActive());
  EXPECT_EQ(screen->titleText->text(), "BOSS FIGHT");
  EXPECT_EQ(screen->messageText->text(), "The district boss is waiting.");
  EXPECT_EQ(board->parked, std::vector<bool>{true});
  screen->goButton->OnClickEvent.Invoke();
  // The first tap has already closed the screen; this second one must add neither a fight nor
  // another release of the hero.
  screen->goButton->OnClickEvent.Invoke();
  EXPECT_EQ(boss->started, std::vector<std::int32_t>{2});
  EXPECT_FALSE(screen->rootIsActive());
  EXPECT_EQ(board->parked, (std::vector<bool>{true, false}));

  // Opening again re-arms the button, so the guard against double taps lasts for one show and not
  // for the screen's lifetime.
  screen->Open();
  screen->goButton->OnClickEvent.Invoke();
  EXPECT_EQ(boss->started, (std::vector<std::int32_t>{2, 2})) << "a new show takes a new go";
}

// "later" only closes the screen and gives the hero back.
TEST_F(BossfightScreenViewsTest, LaterOnlyCloses) {
  screen->Open();
  screen->laterButton->OnClickEvent.Invoke();
  EXPECT_FALSE(screen->rootIsActive());
  EXPECT_TRUE(boss->started.empty());
  EXPECT_EQ(board->parked, (std::vector<bool>{true, false}));
  // The screen is already closed here, so a further close must not release the hero again: the
  // record stays at two entries.
  screen->Show(false);
  EXPECT_EQ(board->parked.size(), 2u) << "a second close rolls nothing back";
}

}  // namespace boss_presentation_tests
