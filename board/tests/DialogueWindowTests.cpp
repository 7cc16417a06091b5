/*
 * Drives the dialogue window through its calls and buttons and reads back its animator state,
 * texts and portraits. The fixture binds fake localization, portraits and hero storage in a
 * container, from which the service locator serves them to the window. Open draws the first line;
 * a tap on skip reports the step and moves to the next line or, after the last, signals the end
 * and closes. Portraits come through tasks a test can hold back, so a late sprite can be ordered
 * against skips, closes and new dialogues.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/IHeroStorage.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "economy/visuals/EnemyProfileVisualData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/animation/Animator.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/OverlayUI.h"

namespace dialogue_window_tests {

using testing::ElementsAre;
using testing_support::Harness;
using Side = DialogueStep::ESide;
using SpriteRef = std::shared_ptr<engine::Sprite>;

// Speaker portraits by character id, answered at once or, for the ids in `held`, when the test lets them go.
class Speakers final : public IDromakVisualProvider {
 public:
  // An id is held as soon as it has an entry, even a default one, so the bare expression
  // held["boss"] is enough to hold it. Its task stays pending until the test calls TrySetResult on
  // that entry.
  std::map<std::string, engine::TaskCompletionSource<SpriteRef>> held;

  engine::Task<SpriteRef> GetCharacterSprite(std::string name) override {
    // contains has to come first: operator[] alone would add an entry for each name asked and so
    // leave every portrait pending.
    if (held.contains(name)) return held[name].Task();
    return engine::Task<SpriteRef>::FromResult(engine::Sprites::Get("speaker_" + name));
  }
  // The remaining overrides wait for nothing and give a null or empty result; the tests here use
  // only the character portraits.
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { co_return nullptr; }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    co_return nullptr;
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    co_return nullptr;
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t) override { co_return nullptr; }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string&) override { co_return nullptr; }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { co_return nullptr; }
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t) override { co_return nullptr; }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string&) override { co_return nullptr; }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { co_return nullptr; }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override { co_return {}; }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override { co_return nullptr; }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { co_return; }
  engine::Task<> PreloadNeededSkinsAsync() override { co_return; }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override { co_return; }
};

// Hero data in plain fields. The setters raise no event, so a test that changes the name raises
// updated itself, and the character and avatar setters ignore their value.
class Hero final : public IHeroStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return character; }
  engine::Event<const std::string&>& OnHeroNameChanged() override { return named; }
  engine::Event<bool>& OnCustomNameChanged() override { return custom; }
  engine::Event<std::int32_t>& OnHeroAvatarChanged() override { return avatar; }
  // Means that no hero character is chosen; the player's line then takes its name from the
  // localized terms unless a custom name is set.
  std::int32_t HeroCharacter() const override { return -1; }
  const std::string& HeroName() const override { return name; }
  bool IsCustomName() const override { return customName; }
  std::int32_t HeroAvatar() const override { return -1; }
  void SetHeroCharacter(std::int32_t) override {}
  void SetHeroName(const std::string& value) override { name = value; }
  void SetCustomName(bool value) override { customName = value; }
  void SetHeroAvatar(std::int32_t) override {}

  std::string name;
  bool customName = false;
  engine::Event<> updated;
  engine::Event<std::int32_t> character;
  engine::Event<const std::string&> named;
  engine::Event<bool> custom;
  engine::Event<std::int32_t> avatar;
};

// Short form of a dialogue step. speaker and text are the ends of localization keys: "granny" is
// shown through Characters/character.granny and "a" through Dialogue/a.
struct Line {
  const char* speaker;
  Side side;
  const char* text;
};

// The index stored in a step starts at 1, whereas CurrentStep and the reported DialogStepInfo
// count from 0.
std::shared_ptr<const DialogueInfo> Dialogue(std::vector<Line> lines, std::string id = "d1") {
  auto info = std::make_shared<DialogueInfo>();
  info->dialogueID = std::move(id);
  int index = 1;
  for (const Line& line : lines) info->steps.push_back({index++, line.speaker, line.side, line.text});
  return info;
}

// The overlay's window over the services the locator serves, on a clock of 0.05 s frames.
class DialogueWindowTest : public ::testing::Test {
 public:
  // The services are bound and the locator installed before inst() makes the window, which gets
  // its texts, portraits and hero through them.
  DialogueWindowTest() {
    h.Boot();
    localization->terms[DeviceLanguage::English] = {{"Dialogue/a", "Line A"},
                                                    {"Dialogue/b", "Line B"},
                                                    {"Dialogue/c", "Line C"},
                                                    {"Characters/character.granny", "Granny"},
                                                    {"Characters/character.boss", "Boss"},
                                                    {"Characters/character.player", "You"}};
    // Russian has just the one term that the language test draws.
    localization->terms[DeviceLanguage::Russian] = {{"Dialogue/a", "Строка А"}};
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<IDromakVisualProvider>().FromInstance(speakers);
    container.Bind<IHeroStorage>().FromInstance(hero);
    container.Install<ServiceLocatorInstaller>();
    // The returned list is dropped; the call is made for the instances that resolving creates.
    static_cast<void>(container.ResolveAll<engine::IDisposable>());
    window = &DialogueWindow::inst();
    window->OnDialogStepComplete().Subscribe([this](const DialogStepInfo& step) { completed.push_back(step); });
    window->OnDialogueFinished().Subscribe([this] { ++finishedSignals; });
    h.RunFrames(1);
  }
  // The config pointer is static and the overlay is a scene object, so both outlive the fixture
  // and would carry over into the next test. The overlay may already be gone, hence the check.
  ~DialogueWindowTest() override {
    GameConfigSO::inUse = nullptr;
    if (OverlayUI* overlay = OverlayUI::Current()) engine::Object::DestroyImmediate(&overlay->gameObject());
  }

  void Open(std::shared_ptr<const DialogueInfo> info, bool background = true) {
    DialogueWindowData data;
    data.info = std::move(info);
    data.enableBackground = background;
    // Counted apart from finishedSignals, so a test can tell the caller's callback from the
    // window's own event.
    data.onFinished = [this] { ++finishedRuns; };
    window->Open(std::move(data));
  }
  // Calls the click handler directly, so no raycast decides whether the button can be reached. A
  // null button fails the test but returns only from this helper, not from the test body.
  void Tap(engine::ui::Button* button) {
    ASSERT_NE(button, nullptr);
    engine::ui::PointerEventData e;
    button->OnPointerClick(e);
  }
  void TapSkip() { Tap(window->_skipButton.get()); }
  // The state info can only be asked whether it has a given name, so the known names are tried in
  // turn. A state not listed gives "?".
  std::string State() const {
    const engine::AnimatorStateInfo state = window->_animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name : {"Show_Left", "Show_Right", "Hide_Left", "Hide_Right", "Character_Left", "Character_Right",
                             "Character_None", "Idle"})
      if (state.IsName(name)) return name;
    return "?";
  }
  // Whether the state playing has run to its end, so that nothing was played since.
  bool StateDone() const { return window->_animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1; }
  std::string LeftText() const { return window->_dialogueLText->text(); }
  std::string RightText() const { return window->_dialogueRText->text(); }
  float Alpha(const engine::Ref<engine::ui::Image>& image) const { return image->color().a; }
  std::string SpriteOf(const engine::Ref<engine::ui::Image>& image) const {
    return image->sprite() ? image->sprite()->name() : "none";
  }

  // RunFor(0.5) is thus ten frames and RunFor(0.15) three. Declared first, the harness is
  // destroyed last, after the container and the services.
  Harness h{0.05};
  engine::di::Container container;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<Speakers> speakers = std::make_shared<Speakers>();
  std::shared_ptr<Hero> hero = std::make_shared<Hero>();
  // Not owned: the window lives in the overlay's scene objects, and a test that destroys it must
  // fetch a new one.
  DialogueWindow* window = nullptr;
  std::vector<DialogStepInfo> completed;
  int finishedSignals = 0;
  int finishedRuns = 0;
};

TEST_F(DialogueWindowTest, AOneLineDialogueReportsItsStepRunsOnFinishedOnceAndCloses) {
  Open(Dialogue({{"granny", Side::Left, "a"}}));
  EXPECT_TRUE(window->IsInDialogue());
  EXPECT_TRUE(window->rootIsActive());
  EXPECT_EQ(window->GetStepsCount(), 1);
  EXPECT_EQ(State(), "Show_Left");
  EXPECT_EQ(LeftText(), "Line A");
  // "Line A" has six characters, and no frame has run since Open: the whole line is visible at
  // once.
  EXPECT_EQ(window->_dialogueLText->maxVisibleCharacters, 6);
  EXPECT_EQ(window->_nameLText->text(), "Granny");
  h.RunFor(0.5);
  EXPECT_TRUE(window->_leftCharacter->gameObject().activeSelf()) << "the show state's event brings the portrait";
  EXPECT_FALSE(window->_rightCharacter->gameObject().activeSelf());
  EXPECT_EQ(SpriteOf(window->_leftCharacter), "speaker_granny");
  EXPECT_FLOAT_EQ(Alpha(window->_leftCharacter), 1);

  TapSkip();
  // The step is reported as index 0 out of 1.
  EXPECT_THAT(completed, ElementsAre(DialogStepInfo{0, 1}));
  EXPECT_EQ(finishedRuns, 1);
  EXPECT_EQ(finishedSignals, 1);
  EXPECT_FALSE(window->rootIsActive());
  EXPECT_FALSE(window->IsInDialogue());
  // The root is already inactive, yet the animator was told to hide on the side of the last line.
  EXPECT_EQ(State(), "Hide_Left");
  EXPECT_EQ(window->CurrentStep(), 0);
  // Time goes on after the close to show that nothing delayed runs onFinished a second time.
  h.RunFor(0.5);
  EXPECT_EQ(finishedRuns, 1);
}

TEST_F(DialogueWindowTest, TheSameSpeakerOnTheSameSideChangesOnlyTheText) {
  Open(Dialogue({{"granny", Side::Left, "a"}, {"granny", Side::Left, "b"}}));
  h.RunFor(0.5);
  // Needed for the check after the tap: the state has run out here, and no frame follows, so a
  // state played again would read below 1.
  ASSERT_TRUE(StateDone());
  TapSkip();
  EXPECT_EQ(LeftText(), "Line B");
  EXPECT_EQ(State(), "Show_Left");
  EXPECT_TRUE(StateDone()) << "no state was played again";
  EXPECT_FLOAT_EQ(Alpha(window->_leftCharacter), 1) << "the portrait stays up";
}

TEST_F(DialogueWindowTest, ANewSpeakerOnTheSameSideHidesWaitsAndShowsWithItsPortraitClearUntilItLoads) {
  // Holds back the portrait of the second speaker by creating its entry.
  speakers->held["boss"];
  Open(Dialogue({{"granny", Side::Left, "a"}, {"boss", Side::Left, "b"}}));
  h.RunFor(0.5);
  TapSkip();
  EXPECT_EQ(State(), "Hide_Left");
  EXPECT_EQ(LeftText(), "");
  // The new line waits for the hide: after 0.3 s the old state is still up with no text, and after
  // 0.45 s in all the new one shows. The wait therefore ends between the two.
  h.RunFor(0.3);
  EXPECT_EQ(State(), "Hide_Left");
  EXPECT_EQ(LeftText(), "");
  h.RunFor(0.15);
  EXPECT_EQ(State(), "Show_Left");
  EXPECT_EQ(LeftText(), "Line B");
  EXPECT_EQ(window->_nameLText->text(), "Boss");
  // The show state has had time to run, so a clear portrait is due to the pending sprite and not
  // to an early look.
  h.RunFor(0.2);
  EXPECT_FLOAT_EQ(Alpha(window->_leftCharacter), 0) << "hidden until its sprite arrives";
  speakers->held["boss"].TrySetResult(engine::Sprites::Get("speaker_boss"));
  h.RunFor(0.2);
  EXPECT_EQ(SpriteOf(window->_leftCharacter), "speaker_boss");
  EXPECT_FLOAT_EQ(Alpha(window->_leftCharacter), 1);
}

TEST_F(DialogueWindowTest, ASideChangePlaysTheSideStateAndMovesTheLineToThatSide) {
  Open(Dialogue({{"granny", Side::Left, "a"}, {"player", Side::Right, "b"}}));
  h.RunFor(0.5);
  TapSkip();
  EXPECT_EQ(State(), "Character_Right");
  EXPECT_EQ(LeftText(), "");
  // Unlike a new speaker on the same side, a side change does not wait for a hide: the text stands
  // on the right in the same call as the tap.
  EXPECT_EQ(RightText(), "Line B");
  h.RunFor(0.5);
  EXPECT_TRUE(window->_rightCharacter->gameObject().activeSelf());
  EXPECT_FALSE(window->_leftCharacter->gameObject().activeSelf());
  EXPECT_TRUE(window->_rootGroup->blocksRaycasts);
  EXPECT_EQ(window->_nameRText->text(), "You") << "no hero character is chosen";
}

TEST_F(DialogueWindowTest, ALineOnNoSideUsesTheLeftTextFadesBothPortraitsAndEndsWithTheRightHide) {
  Open(Dialogue({{"granny", Side::Left, "a"}, {"granny", Side::None, "b"}}));
  h.RunFor(0.5);
  ASSERT_FLOAT_EQ(Alpha(window->_leftCharacter), 1);
  TapSkip();
  EXPECT_EQ(State(), "Character_None");
  EXPECT_EQ(LeftText(), "Line B");
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(Alpha(window->_leftCharacter), 0);
  EXPECT_FLOAT_EQ(Alpha(window->_rightCharacter), 0);
  // A last line on no side closes with the right hide, although the same side opens as the left
  // one below.
  TapSkip();
  EXPECT_EQ(State(), "Hide_Right");

  Open(Dialogue({{"granny", Side::None, "a"}}));
  EXPECT_EQ(State(), "Show_Left") << "a first line on no side shows as the left one";
  EXPECT_EQ(LeftText(), "Line A");
}

TEST_F(DialogueWindowTest, TheBackgroundShowsOnlyWhenAsked) {
  Open(Dialogue({{"granny", Side::Left, "a"}}), false);
  EXPECT_FALSE(window->_background->enabled());
  window->Show(false);
  // The window is reused, so this open has to switch the background on again after the first one
  // switched it off.
  Open(Dialogue({{"granny", Side::Left, "a"}}));
  EXPECT_TRUE(window->_background->enabled());
}

TEST_F(DialogueWindowTest, ThePlayersLineShowsTheCustomHeroNameAndFollowsTheHerosModel) {
  hero->name = "Vasya";
  hero->customName = true;
  Open(Dialogue({{"player", Side::Right, "a"}}));
  EXPECT_EQ(window->_nameRText->text(), "Vasya");
  hero->name = "Petya";
  // The field alone tells the window nothing; this event makes it redraw the name without a step
  // or a new open.
  hero->updated.Raise();
  EXPECT_EQ(window->_nameRText->text(), "Petya");
}

TEST_F(DialogueWindowTest, ACloseFromOutsideRunsNeitherOnFinishedNorTheFinishedSignal) {
  Open(Dialogue({{"granny", Side::Left, "a"}, {"granny", Side::Left, "b"}}));
  // Moves to the second line and reports step 0 of 2. The close then comes in the middle of that
  // line, which is why it is missing from completed.
  TapSkip();
  window->Show(false);
  EXPECT_FALSE(window->IsInDialogue());
  EXPECT_EQ(finishedRuns, 0);
  EXPECT_EQ(finishedSignals, 0);
  EXPECT_THAT(completed, ElementsAre(DialogStepInfo{0, 2}));

  Open(Dialogue({{"boss", Side::Right, "c"}}));
  EXPECT_EQ(window->CurrentStep(), 0) << "an open starts again at the first line";
  EXPECT_EQ(RightText(), "Line C");
}

// One way for the window to leave the line whose portrait is pending. name becomes the end of the
// test's name, so it must be unique and use only letters and digits. move is a plain function
// pointer, so its lambdas cannot capture and reach the window through the fixture's public
// members.
struct MovedOn {
  const char* name;
  void (*move)(DialogueWindowTest&);
};

class SlowSpeakerTest : public DialogueWindowTest, public ::testing::WithParamInterface<MovedOn> {};

// A portrait that arrives after the window went on to another line, dialogue or closed lands nowhere.
TEST_P(SlowSpeakerTest, APortraitThatArrivesAfterTheWindowMovedOnIsDropped) {
  speakers->held["boss"];
  // Only the held speaker stands on the left. Every move leads to a right-hand line or a closed
  // window, so a sprite found in the left image could only be the late one.
  Open(Dialogue({{"boss", Side::Left, "a"}, {"granny", Side::Right, "b"}}));
  h.RunFor(0.5);
  GetParam().move(*this);
  // Lets the next line or the close settle before the sprite arrives, so the late result meets a
  // window that has fully moved on.
  h.RunFor(0.5);
  speakers->held["boss"].TrySetResult(engine::Sprites::Get("speaker_boss"));
  h.RunFor(0.5);
  EXPECT_EQ(SpriteOf(window->_leftCharacter), "none");
  EXPECT_FLOAT_EQ(Alpha(window->_leftCharacter), 0);
}

INSTANTIATE_TEST_SUITE_P(
    DialogueWindow, SlowSpeakerTest,
    testing::Values(MovedOn{"Skip", [](DialogueWindowTest& t) { t.window->Skip(); }},
                    MovedOn{"Close", [](DialogueWindowTest& t) { t.window->Show(false); }},
                    MovedOn{"NewDialogue",
                            [](DialogueWindowTest& t) {
                              t.window->Show(false);
                              // Built without an onFinished callback, and again on the right so
                              // that the left image stays unused.
                              DialogueWindowData next;
                              next.info = Dialogue({{"granny", Side::Right, "c"}}, "d2");
                              t.window->Open(std::move(next));
                            }}),
    [](const testing::TestParamInfo<MovedOn>& info) { return std::string(info.param.name); });

TEST_F(DialogueWindowTest, ASameSideWaitCutShortBySkipDrawsOnlyTheLaterLine) {
  Open(Dialogue({{"granny", Side::Left, "a"}, {"boss", Side::Left, "b"}, {"boss", Side::Left, "c"}}));
  h.RunFor(0.5);
  TapSkip();
  // Well inside the wait for the hide, which lasts longer than 0.3 s, so line b has not been drawn
  // when the second tap moves on to line c.
  h.RunFor(0.1);
  TapSkip();
  // Long enough for the first wait to run out too; had it survived the skip, it could still draw
  // line b over line c.
  h.RunFor(1.0);
  EXPECT_EQ(LeftText(), "Line C");
  EXPECT_EQ(window->_nameLText->text(), "Boss");
}

TEST_F(DialogueWindowTest, TestersCycleTheLanguageAndTheLineIsDrawnAgain) {
  auto config = std::make_shared<GameConfigSO>();
  GameConfigSO::inUse = config;
  Open(Dialogue({{"granny", Side::Left, "a"}}));
  // The default config is not a tester's, so the button stays hidden.
  EXPECT_FALSE(window->_changeLanguageButton->gameObject().activeSelf());
  window->Show(false);

  config->IAmTester = true;
  // A window made by the dialogue it opens with shows the button from its first frame on.
  engine::Object::DestroyImmediate(&window->gameObject());
  // The old pointer dangles after the destroy, and inst() makes a new window that starts with the
  // tester flag set.
  window = &DialogueWindow::inst();
  Open(Dialogue({{"granny", Side::Left, "a"}}));
  h.RunFrames(2);
  ASSERT_TRUE(window->_changeLanguageButton->gameObject().activeSelf());
  Tap(window->_changeLanguageButton.get());
  h.RunFrames(2);
  EXPECT_EQ(localization->language, DeviceLanguage::Russian);
  // The same line is drawn in the new language with no step taken.
  EXPECT_EQ(LeftText(), "Строка А");
  Tap(window->_changeLanguageButton.get());
  h.RunFrames(2);
  EXPECT_EQ(localization->language, DeviceLanguage::English) << "after the last language comes the first";
}

}  // namespace dialogue_window_tests
