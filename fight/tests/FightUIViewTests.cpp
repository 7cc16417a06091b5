/*
 * Runs the real fight screen, made from its template, against the fight manager of the shared
 * fixture and fakes for dialogs, content loading, settings and unlock conditions. Preparing a
 * fight draws the panels and fills the strip of cards; taps go through the ally selection, which
 * changes the manager and comes back as marks on the screen; starting waits for the fighters'
 * content before the fight runs. Derived fixtures add the card strip, the speed buttons, the
 * floating texts and banners, and the controller that loads the screen. Time scale and
 * configuration are global, so fixtures that change them put them back.
 */
#include "fight/presentation/FightUIView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/DromakAbilitySO.h"
#include "characters/FightDromakCardDrawer.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "engine/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/FightUIController.h"
#include "fight/IPvpDefenceUIController.h"
#include "fight/ISuperpunchController.h"
#include "fight/presentation/FIghtSpeedButtonView.h"
#include "fight/presentation/FightAbilityBannerItemView.h"
#include "fight/presentation/FightDefenceModeView.h"
#include "fight/presentation/FightHudSideView.h"
#include "fight/presentation/FightUIViews.h"
#include "fight/tests/FightFixture.h"
#include "platform/IUserSettingsStorage.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/DromakNamesStub.h"
#include "tests/support/FakeLocalization.h"
#include "ui/IModalPopupController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"

namespace fight_ui_view_tests {

using fight_fixture::FightFixture;
using fight_fixture::Stats;

// Every question waits for the test's answer.
class Modal final : public IModalPopupController {
 public:
  // The three records grow together, so the same index describes one question in each. The
  // returned task stays open until Answer reaches its entry in the queue.
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override {
    asked.push_back(data.DescriptionKey);
    modes.push_back(mode);
    sizes.push_back(size);
    answers.emplace_back();
    return answers.back().Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
  // Answers the oldest open question; there must be one, as front() on an empty deque is
  // undefined. The entry leaves the queue before it is completed, because code resumed by the
  // answer may ask again and add a new entry.
  void Answer(bool yes) {
    engine::TaskCompletionSource<bool> answer = answers.front();
    answers.pop_front();
    answer.TrySetResult(yes);
  }
  std::vector<std::string> asked;
  std::vector<EModalViewMode> modes;
  std::vector<EModalPopupSize> sizes;
  std::deque<engine::TaskCompletionSource<bool>> answers;
};

// Labels are ready at once, unless `fail` is set or the test holds them in `pending`.
class Loader final : public IDemandLoader {
 public:
  // The request is recorded before its outcome is chosen, so failed ones count as asked too.
  // `fail` wins over `pending`: with both set, the task fails at once.
  engine::Task<> EnsureReadyAsync(std::vector<std::string> labels) override {
    asked.push_back(labels);
    if (fail) return engine::Task<>::FromException(std::runtime_error("the label is gone"));
    return pending ? pending->Task() : engine::CompletedTask();
  }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override {
    return engine::CompletedTask();
  }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override {
    return engine::CompletedTask();
  }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()>,
                                         std::function<void()>) override {
    return engine::CompletedTask();
  }
  bool fail = false;
  std::shared_ptr<engine::TaskCompletionSource<>> pending;
  std::vector<std::vector<std::string>> asked;
};

// Throws as a new fight is reset, so the fight manager's start fails.
class BrokenSuperpunch final : public ISuperpunchController {
 public:
  std::int32_t SuperpunchCount() const override { return 0; }
  std::int32_t MaxSuperpunchPerFight() const override { return 0; }
  bool IsMinigameActive() const override { return false; }
  SuperkickData CurrentData() const override { return {}; }
  // The one method here that fails. It is reached after the content has loaded, so the error falls
  // in the manager's start and not in the loading step before it.
  void ResetForNewFight() override { throw std::runtime_error("superpunch state is broken"); }
  bool CanActivateSuperpunch() override { return false; }
  bool TryActivateSuperpunch() override { return false; }
  void ExecuteSuperpunch(float) override {}
  void CancelSuperpunch() override {}
  bool IsSuperpunchInProgress() const override { return false; }
  void SetView(SuperpunchView*) override {}
  void OnSuperpunchOwnerDied(Fighter&) override {}
  void OnSuperpunchApplied() override {}
};

class FightUIViewTest : public ::testing::Test, public FightFixture {
 protected:
  FightUIViewTest() {
    // These bindings come before the view is instantiated from the same container, so that the
    // services are there when the view is made.
    container.Bind<IAllySelectionController>().FromInstance(selection);
    container.Bind<IModalPopupController>().FromInstance(modal);
    container.Bind<IDromakLocalizationProvider>().FromInstance(names);
    container.Bind<IDemandLoader>().FromInstance(loader);
    container.Bind<IFightEndController>().FromInstance(end);
    // The configuration in use is a static shared by all tests in the process. The old one is kept
    // and put back by the destructor, so a tester flag set in one test does not reach the next.
    previousConfig = GameConfigSO::inUse;
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    view = engine::InstantiateTemplate<FightUIView>(container, FightUIViews::MakeScreen());
    view->Init();
    view->gameObject().SetActive(true);
  }
  ~FightUIViewTest() override { GameConfigSO::inUse = previousConfig; }

  // One enemy with id 100 faces allies numbered from 200 upwards: three allies are 200, 201 and
  // 202. With 0 allies the squad is empty, and a test that wants to pick one has to put a card
  // into the roster first.
  FightData Fight(EFightType type = EFightType::Attack, int allies = 1) {
    std::vector<DromakCard> squad;
    for (int i = 0; i < allies; ++i) squad.push_back(Card(200 + i, Stats{}, false));
    return Data({Card(100, Stats{}, true)}, squad, type);
  }
  // An unset reference counts as not shown, so a button missing from the screen fails an
  // expectation instead of crashing the test.
  static bool Shown(const engine::Ref<MButton_Click>& button) {
    return button && button->gameObject().activeSelf();
  }
  static std::string TextOf(engine::ui::Text* text) { return text ? text->text() : "<none>"; }
  // Which layout entry's panels are on, by index.
  std::vector<bool> ActiveEntries() const {
    // An entry counts as on only when both of its panels are active; one with a single panel left
    // on would read false.
    std::vector<bool> on;
    for (const FightHudLayoutEntry& e : view->_hudLayouts)
      on.push_back(e.Ally()->gameObject().activeSelf() && e.Enemy()->gameObject().activeSelf());
    return on;
  }

  std::shared_ptr<Modal> modal = std::make_shared<Modal>();
  std::shared_ptr<testing_support::DromakNamesStub> names = std::make_shared<testing_support::DromakNamesStub>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<GameConfigSO> previousConfig;
  FightUIView* view = nullptr;
};

TEST_F(FightUIViewTest, EachFightTypeDrawsItsLayoutAndButtons) {
  struct Case {
    EFightType type;
    std::vector<bool> entries;
    bool startShown, fleeShown, fleeInteractable, defence, enemyPanel;
  };
  // The flags after the entries are start shown, flee shown, flee interactable, defence mode and
  // enemy panel. A boss fight shows the flee button but keeps it from being pressed; defence hides
  // both buttons and the enemy panel.
  const std::vector<Case> cases{
      {EFightType::Attack, {true, false, false, false}, true, true, true, false, true},
      {EFightType::Claim, {true, false, false, false}, true, true, true, false, true},
      {EFightType::Bossfight, {false, true, false, false}, true, true, false, false, true},
      {EFightType::Raid, {false, false, true, false}, true, true, true, false, true},
      {EFightType::PvpDefence, {false, false, false, false}, false, false, true, true, false},
      // No entry serves it: the first one does.
      {EFightType::None, {true, false, false, false}, true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.type));
    // The same view draws every case in turn, so a panel or button left over from the previous
    // fight type would show up as a wrong state here.
    manager->Clear();
    manager->Init(Fight(c.type));
    ASSERT_TRUE(view->HasHud());
    // For defence the entry list is not compared; its layout is judged by the defence mode and the
    // enemy panel further down.
    if (c.type != EFightType::PvpDefence) {
      EXPECT_EQ(ActiveEntries(), c.entries);
    }
    EXPECT_EQ(Shown(view->startFightButton), c.startShown);
    EXPECT_EQ(Shown(view->fleeFightButton), c.fleeShown);
    EXPECT_EQ(view->fleeFightButton->interactable, c.fleeInteractable);
    EXPECT_EQ(view->_defenceMode->IsActive(), c.defence);
    EXPECT_EQ(view->EnemyHud()->gameObject().activeSelf(), c.enemyPanel);
    EXPECT_EQ(view->IsDefenceSetUp(), c.type == EFightType::PvpDefence);
    EXPECT_TRUE(view->gangMemberDrawerScrollParent->activeSelf());
  }
  // The two buttons can also be found by name in the global registry, and the registered objects
  // must be those of this view.
  EXPECT_EQ(ObjectRegistry::GetObject<MButton_Click>("fight_button_start"), view->startFightButton.get());
  EXPECT_EQ(ObjectRegistry::GetObject<MButton_Click>("fight_button_flee"), view->fleeFightButton.get());
}

TEST_F(FightUIViewTest, LayoutChoiceFallsBackToTheFirstEntryAndNeedsAList) {
  // A copy of the boss entry without its fight types. Such an entry matches no request, not even
  // the type it served before.
  FightHudLayoutEntry untyped = view->_hudLayouts[1];
  untyped._fightTypes.reset();
  EXPECT_FALSE(untyped.Matches(EFightType::Bossfight));
  std::vector<FightHudLayoutEntry> layouts = view->_hudLayouts;
  // Neither entry serves a boss fight now: the first belongs to the raid and the second has no
  // types. The choice falls on index 0, and the panels of the untyped entry are switched off.
  view->_hudLayouts = {layouts[2], untyped};
  view->SelectHudLayout(EFightType::Bossfight);
  EXPECT_EQ(view->AllyHud(), layouts[2].Ally());
  EXPECT_FALSE(untyped.Ally()->gameObject().activeSelf());

  // With an empty list there is no first entry to fall back to. The error is logged and the panels
  // chosen before stay in use, so AllyHud does not become null.
  view->_hudLayouts.clear();
  view->SelectHudLayout(EFightType::Attack);
  EXPECT_TRUE(log.Contains("No HUD layouts are set on FightUIView")) << log.Dump();
  EXPECT_EQ(view->AllyHud(), layouts[2].Ally());
}

TEST_F(FightUIViewTest, StartIsInteractableOnlyWithAnAllyPlacedAndFollowsTheSelection) {
  FightData none = Fight(EFightType::Attack, 0);
  // The squad starts empty, but card 200 is owned, which gives the selection something to add.
  roster->AddOrReplaceCard(Card(200, Stats{}, false));
  manager->Init(none);
  EXPECT_FALSE(view->startFightButton->interactable);
  ASSERT_TRUE(selection->TrySelect(200));
  EXPECT_EQ(manager->alliesCount, 1);
  EXPECT_TRUE(view->startFightButton->interactable);
  ASSERT_TRUE(selection->TryDeselect(200));
  EXPECT_FALSE(view->startFightButton->interactable);
}

TEST_F(FightUIViewTest, HealthReadsCurrentOverStartAndItsFill) {
  manager->Init(Fight(EFightType::Attack, 3));
  EXPECT_EQ(TextOf(view->AllyHud()->HealthText()), "300 / 300");
  EXPECT_FLOAT_EQ(view->AllyHud()->HealthBar()->fillAmount(), 1);
  // Three allies with 100 health each start at 300. Two losses of 60 leave 180, and 180 / 300
  // gives a fill of 0.6.
  manager->OnFighterHealthChanged(*manager->allies[0], -60);
  manager->OnFighterHealthChanged(*manager->allies[1], -60);
  EXPECT_EQ(TextOf(view->AllyHud()->HealthText()), "180 / 300");
  EXPECT_FLOAT_EQ(view->AllyHud()->HealthBar()->fillAmount(), 0.6f);
  EXPECT_EQ(TextOf(view->EnemyHud()->HealthText()), "100 / 100");
  // A start value of 0 would make the fill 0 / 0. The bar has to show 0 then, not a value that is
  // no number.
  manager->startEnemyHealth = manager->enemyHealth = 0;
  view->UpdateHealth(true);
  EXPECT_EQ(TextOf(view->EnemyHud()->HealthText()), "0 / 0");
  EXPECT_FLOAT_EQ(view->EnemyHud()->HealthBar()->fillAmount(), 0);
}

TEST_F(FightUIViewTest, SidesShowTheirNamesPortraitsAndPower) {
  hero->name = "Vasya";
  hero->avatar = 7;
  FightData fight = Fight();
  // Only the key is set at first, so the panel shows the text for that key. Once enemyName is
  // filled as well, it takes precedence, although the key is still there.
  fight.mobData.enemyNameKey = "Characters/gang.name.3";
  manager->Init(fight);
  EXPECT_EQ(TextOf(view->AllyHud()->_displayNameText.get()), "Vasya");
  // The avatar number is turned into text to find the portrait: avatar 7 is looked up as "7".
  EXPECT_EQ(view->AllyHud()->ProfileImage()->sprite(), visuals->PortraitOf("7"));
  EXPECT_EQ(TextOf(view->EnemyHud()->_displayNameText.get()), "Characters/gang.name.3");
  EXPECT_EQ(TextOf(view->AllyHud()->PowerText()), std::to_string(manager->allyEDPS()));
  EXPECT_EQ(TextOf(view->EnemyHud()->PowerText()), std::to_string(manager->enemyEDPS()));

  manager->Clear();
  fight.mobData.enemyName = "Rats of Ligovka";
  manager->Init(fight);
  EXPECT_EQ(TextOf(view->EnemyHud()->_displayNameText.get()), "Rats of Ligovka");
}

TEST_F(FightUIViewTest, TheEnemyPortraitIsMirroredOnlyWhenItIsTheProfilesOwnPicture) {
  const auto leader = visuals->PortraitOf("leader");
  const auto skin = visuals->PortraitOf("skin");
  struct Case {
    const char* name;
    std::shared_ptr<engine::Sprite> portrait;
    bool flipX, mobsters, mirrored;
  };
  // Mirroring needs three things at once: the portrait is the profile's own picture, the profile
  // asks for a flip, and the fight has mobsters. Each of the last three rows takes away one of
  // them.
  for (const Case& c : {Case{"profile picture", leader, true, true, true},
                        Case{"profile picture, no flip", leader, false, true, false},
                        Case{"skin icon", skin, true, true, false}, Case{"no mobsters", leader, true, false, false}}) {
    SCOPED_TRACE(c.name);
    manager->Clear();
    visuals->enemyPortrait = c.portrait;
    visuals->enemyProfile = EnemyProfileVisual{leader, c.flipX};
    FightData fight = Fight();
    if (!c.mobsters) fight.mobData.mobsters.clear();
    manager->Init(fight);
    engine::ui::Image* image = view->EnemyHud()->ProfileImage();
    EXPECT_EQ(image->sprite(), c.portrait);
    // A mirrored picture has a negative horizontal scale. Since the view is reused, the rows after
    // the first also check that the scale turns positive again.
    EXPECT_EQ(image->transform().localScale().x < 0, c.mirrored);
  }
}

TEST_F(FightUIViewTest, PowerSumsAndTheInstantButtonsAreForTestersOnly) {
  for (const bool tester : {false, true}) {
    SCOPED_TRACE(tester);
    GameConfigSO::inUse->IAmTester = tester;
    manager->Clear();
    // Init runs again for each value of the flag, since the win button is shown or hidden there.
    // Preparing a fight then hides it, also for testers, until the fight starts.
    view->Init();
    EXPECT_EQ(Shown(view->winFightButton), tester);
    manager->Init(Fight());
    engine::ui::Text* sum = view->AllyHud()->PowerSumText();
    EXPECT_EQ(sum->gameObject().activeSelf(), tester);
    if (tester) {
      EXPECT_EQ(sum->text(), "A_PWR_Sum: " + std::to_string(manager->allyPower()));
      EXPECT_EQ(TextOf(view->EnemyHud()->PowerSumText()), "E_PWR_Sum: " + std::to_string(manager->enemyPower()));
    }
    // Hidden while the squad is picked, shown once the fight runs.
    EXPECT_FALSE(Shown(view->winFightButton));
    view->StartFight();
    EXPECT_EQ(Shown(view->winFightButton), tester);
    EXPECT_EQ(Shown(view->defeatFightButton), tester);
  }
}

TEST_F(FightUIViewTest, StartHidesTheSelectionThenStartsTheFightOnceTheFightersContentIsReady) {
  manager->Init(Fight());
  // The source keeps the content request open, which separates what happens at the tap from what
  // has to wait for the content.
  loader->pending = std::make_shared<engine::TaskCompletionSource<>>();
  view->startFightButton->OnClickEvent.Invoke();
  EXPECT_FALSE(Shown(view->startFightButton));
  EXPECT_FALSE(Shown(view->fleeFightButton));
  EXPECT_FALSE(view->gangMemberDrawerScrollParent->activeSelf());
  ASSERT_EQ(loader->asked, (std::vector<std::vector<std::string>>{{"fighters_common"}}));
  // Thirty frames pass with the content still missing. The buttons and the strip are already
  // hidden, but no fighter may have been made.
  harness.RunFrames(30);
  EXPECT_FALSE(manager->hasInitFighters);
  loader->pending->TrySetResult();
  EXPECT_TRUE(harness.RunUntil([this] { return manager->hasInitFighters; }));
  EXPECT_TRUE(end->left.empty());
}

TEST_F(FightUIViewTest, AFailedStartGivesTheSelectionBackBeforeTheFightAndLosesItAfter) {
  manager->Init(Fight());
  // The first failure hits the content request, before the manager has begun the fight. Nothing is
  // lost, so the buttons and the strip come back and the player can try again.
  loader->fail = true;
  view->StartFight();
  EXPECT_TRUE(log.ContainsPart("[FightUIView] The fight could not start")) << log.Dump();
  EXPECT_TRUE(Shown(view->startFightButton));
  EXPECT_TRUE(view->startFightButton->interactable);
  EXPECT_TRUE(Shown(view->fleeFightButton));
  EXPECT_TRUE(view->gangMemberDrawerScrollParent->activeSelf());
  EXPECT_TRUE(end->left.empty());

  loader->fail = false;
  log.Clear();
  using engine::di::Optional;
  // Constructing the manager again swaps in the broken superpunch service and keeps the selection,
  // results, roster and fight data; an empty pair of braces leaves that service out.
  manager->Construct({}, {}, Optional<IAllySelectionController>(selection), {},
                     Optional<IFightAllyResultsController>(results), {}, {}, Optional<IDromaksStorage>(roster), {}, {},
                     Optional<IFightingExperienceDataProvider>(experience), Optional<IFightDataProvider>(battleRows),
                     Optional<IDromakRarityDetailsProvider>(rarity),
                     Optional<ISuperpunchController>(std::make_shared<BrokenSuperpunch>()),
                     Optional<IFightEndController>(end));
  // This time the content loads and the manager's own start throws. The fight then ends as a
  // defeat, and the selection does not come back.
  view->StartFight();
  EXPECT_TRUE(log.ContainsPart("superpunch state is broken")) << log.Dump();
  ASSERT_EQ(end->left.size(), 1u);
  EXPECT_EQ(end->left[0].result, EFightResult::Defeat);
  EXPECT_FALSE(Shown(view->startFightButton));
  EXPECT_FALSE(Shown(view->fleeFightButton));
}

TEST_F(FightUIViewTest, FleeAsksOnceAndOnlyAYesLeavesTheFightAsAFledDefeat) {
  manager->Init(Fight());
  view->fleeFightButton->OnClickEvent.Invoke();
  // A second tap while the question is up asks nothing more.
  view->fleeFightButton->OnClickEvent.Invoke();
  ASSERT_EQ(modal->asked, std::vector<std::string>{"Main/battle.flee.dialog"});
  EXPECT_EQ(modal->modes[0], EModalViewMode::HaveChoiceMode);
  EXPECT_EQ(modal->sizes[0], EModalPopupSize::OnlyDescription);
  modal->Answer(false);
  EXPECT_TRUE(end->left.empty());
  EXPECT_FALSE(manager->fightData.didFlee);

  // The refusal has to free the dialog for a new question. Two calls in a row add one question, so
  // `answers` holds a single entry and `asked` grows from one to two.
  view->ShowFleeDialog();
  view->ShowFleeDialog();
  ASSERT_EQ(modal->answers.size(), 1u);
  modal->Answer(true);
  ASSERT_EQ(end->left.size(), 1u);
  EXPECT_TRUE(end->left[0].didFlee);
  EXPECT_EQ(end->left[0].result, EFightResult::Defeat);
  // Fled once: no further question or leave for this fight.
  view->ShowFleeDialog();
  // Flee is called directly here, past the dialog, so the guard against leaving twice has to sit
  // in the leave itself as well.
  view->Flee();
  EXPECT_EQ(modal->asked.size(), 2u);
  EXPECT_EQ(end->left.size(), 1u);
}

TEST_F(FightUIViewTest, TheDefencePanelFollowsTheAllyCountAndItsSaveSaysPvpIsOff) {
  roster->AddOrReplaceCard(Card(200, Stats{}, false));
  manager->Init(Fight(EFightType::PvpDefence, 0));
  ASSERT_TRUE(view->_defenceMode->IsActive());
  // Saving an empty defence is not offered: the button becomes interactable with the first ally
  // placed, just as the start button does in an attack.
  EXPECT_FALSE(view->_defenceMode->_saveExitButton->interactable);
  ASSERT_TRUE(selection->TrySelect(200));
  EXPECT_TRUE(view->_defenceMode->_saveExitButton->interactable);
  // The container has no defence controller in this test, so the press ends in a log line and not
  // in a save.
  view->_defenceMode->_saveExitButton->OnClickEvent.Invoke();
  EXPECT_TRUE(log.Contains("FightUIView: запрошено сохранение защиты PvP, но PvP выключен.")) << log.Dump();
}

class DefenceSetUpSpy final : public IPvpDefenceUIController {
 public:
  // Counts the calls, so a press handled twice would show as 2.
  void RequestSaveAndExit() override { ++requests; }
  int requests = 0;
};

// The view looks the defence set-up up at the first save, so PvP bound after the view was built is found.
TEST_F(FightUIViewTest, TheDefenceSaveAsksTheDefenceSetUpWhenPvpIsOn) {
  auto spy = std::make_shared<DefenceSetUpSpy>();
  container.Bind<IPvpDefenceUIController>().FromInstance(spy);
  roster->AddOrReplaceCard(Card(200, Stats{}, false));
  manager->Init(Fight(EFightType::PvpDefence, 0));
  ASSERT_TRUE(selection->TrySelect(200));
  view->_defenceMode->_saveExitButton->OnClickEvent.Invoke();
  EXPECT_EQ(spy->requests, 1);
  EXPECT_FALSE(log.Contains("FightUIView: запрошено сохранение защиты PvP, но PvP выключен.")) << log.Dump();
}

TEST_F(FightUIViewTest, TheViewIsTheCurrentOneFromItsEnablingUntilItGoes) {
  EXPECT_EQ(FightUIView::inst.get(), view);
  // Deactivating the view keeps it as the current one; destroying it is what clears the static
  // reference. Code that reads `inst` can therefore get a view that is hidden.
  view->gameObject().SetActive(false);
  EXPECT_EQ(FightUIView::inst.get(), view);
  engine::Object::DestroyImmediate(&view->gameObject());
  EXPECT_FALSE(FightUIView::inst);
}

class FightSquadPickerTest : public FightUIViewTest {
 protected:
  // Owned cards beside the one fighting, so the strip offers more than the squad.
  void Own(std::initializer_list<DromakCard> cards) {
    // Cards go into the roster only. They do not join a squad, so the strip offers them
    // unselected.
    for (const DromakCard& card : cards) roster->AddOrReplaceCard(card);
  }
  std::vector<std::string> StripIds() const {
    std::vector<std::string> ids;
    // A drawer that has been destroyed is listed as "<gone>", which makes a stale entry visible in
    // a failed comparison.
    for (const auto& drawer : view->GangMemberDrawers()) ids.push_back(drawer ? drawer->DromakId() : "<gone>");
    return ids;
  }
  // An unknown id throws, so the test fails with the id in its message. The returned drawer comes
  // from a pool and may show another card after the next fight is prepared, so look it up again
  // then.
  FightDromakCardDrawer& DrawerOf(const std::string& id) const {
    for (const auto& drawer : view->GangMemberDrawers())
      if (drawer && drawer->DromakId() == id) return *drawer;
    throw std::logic_error("no card " + id);
  }
  // The pulse set holds the drawers' root transforms, so a drawer is matched by its root and not
  // by its card id.
  bool Pulses(const FightDromakCardDrawer& drawer) const {
    for (const auto& root : view->PulseSet())
      if (root.get() == drawer.rootT.get()) return true;
    return false;
  }
  static void Tap(FightDromakCardDrawer& drawer) { drawer.mainButton->OnClickEvent.Invoke(); }
};

TEST_F(FightSquadPickerTest, EveryOwnedCardIsOfferedStrongestFirstWithTheFightsSquadSelected) {
  // The rare card of level 1 comes before the common one of level 3. Among the common cards of
  // level 1 the higher id goes first, which gives 303, 302 and 200.
  Own({Card(300, Stats{}, false, 1, ERarity::Rare), Card(301, Stats{}, false, 3), Card(302, Stats{}, false, 1),
       Card(303, Stats{}, false, 1)});
  manager->Init(Fight());  // card 200 fights, level 1 common
  EXPECT_EQ(StripIds(), (std::vector<std::string>{"300", "301", "303", "302", "200"}));
  for (const std::string& id : StripIds()) {
    SCOPED_TRACE(id);
    FightDromakCardDrawer& drawer = DrawerOf(id);
    EXPECT_EQ(drawer.IsSelected(), id == "200");
    EXPECT_EQ(drawer._selectedGroup->activeSelf(), id == "200");
    EXPECT_EQ(Pulses(drawer), id != "200");
    EXPECT_EQ(ObjectRegistry::GetObject<MButton_Click>("fight_dromak_" + id), drawer.mainButton.get());
  }
  // Five cards are offered and one is selected, so four pulse.
  EXPECT_EQ(view->PulseSet().size(), 4u);
}

TEST_F(FightSquadPickerTest, TapsAskTheSelectionWhichMarksTheCardsAndTheStartButton) {
  Own({Card(300, Stats{}, false)});
  // Card 200 is owned but not placed, because the fight is prepared with no allies; a start button
  // that counted owned cards would be interactable here.
  roster->AddOrReplaceCard(Card(200, Stats{}, false));
  manager->Init(Fight(EFightType::Attack, 0));
  EXPECT_FALSE(view->startFightButton->interactable);
  Tap(DrawerOf("300"));
  // The mark, the pulse, the selected ids and the manager's ally count all change with this one
  // tap. If the tap marked the drawer by itself, the selection and the manager would fall behind.
  EXPECT_TRUE(DrawerOf("300").IsSelected());
  EXPECT_FALSE(Pulses(DrawerOf("300")));
  EXPECT_EQ(selection->SelectedIds(), std::vector<std::int32_t>{300});
  EXPECT_EQ(manager->alliesCount, 1);
  EXPECT_TRUE(view->startFightButton->interactable);
  Tap(DrawerOf("300"));
  EXPECT_FALSE(DrawerOf("300").IsSelected());
  EXPECT_TRUE(Pulses(DrawerOf("300")));
  EXPECT_EQ(manager->alliesCount, 0);
  EXPECT_FALSE(view->startFightButton->interactable);
}

TEST_F(FightSquadPickerTest, SelectingAllStopsAtTheSquadSizeAndAFullSquadTakesNoMore) {
  // Six cards are offered and exactly one is left over below, so the squad holds five. The call
  // returns how many cards it added, which is 0 once the squad is full.
  for (int i = 0; i < 6; ++i) Own({Card(300 + i, Stats{}, false)});
  manager->Init(Fight(EFightType::Attack, 0));
  EXPECT_EQ(view->SelectAllGangMembers(), manager->teamSize);
  EXPECT_EQ(view->SelectAllGangMembers(), 0);
  const auto unselected = std::count_if(view->GangMemberDrawers().begin(), view->GangMemberDrawers().end(),
                                        [](const auto& d) { return !d->IsSelected(); });
  ASSERT_EQ(unselected, 1);
  // Tapping the card that is left over asks a full squad for one more. The count has to stay the
  // same, so no selected card is pushed out either.
  for (const auto& drawer : view->GangMemberDrawers())
    if (!drawer->IsSelected()) Tap(*drawer);
  EXPECT_EQ(std::count_if(view->GangMemberDrawers().begin(), view->GangMemberDrawers().end(),
                          [](const auto& d) { return d->IsSelected(); }),
            manager->teamSize);
}

TEST_F(FightSquadPickerTest, ASecondFightWithFewerCardsGivesTheSurplusBackToThePool) {
  for (int i = 0; i < 6; ++i) Own({Card(300 + i, Stats{}, false)});
  manager->Init(Fight());
  ASSERT_EQ(view->GangMemberDrawers().size(), 7u);
  // The pool may already hold idle drawers, so later counts are compared with this number and not
  // with fixed ones.
  const int idle = view->DrawerPool()->AvailableCount();
  manager->Clear();
  // The roster is cut to three cards, one of which forms the new squad. Of the seven drawers in
  // use three are needed, so four go back to the pool.
  roster->cards.resize(3);
  manager->Init(Data({Card(100, Stats{}, true)}, {roster->cards[0]}));
  EXPECT_EQ(view->GangMemberDrawers().size(), 3u);
  EXPECT_EQ(view->DrawerPool()->AvailableCount(), idle + 4);
  // Reused drawers keep no subscriber of the earlier fight: one change, one pulse-set update.
  EXPECT_EQ(std::count_if(view->GangMemberDrawers().begin(), view->GangMemberDrawers().end(),
                          [](const auto& d) { return d->IsSelected(); }),
            1);

  view->StartFight();
  // Starting the fight empties the strip: the last three drawers return as well, and the pool
  // holds all seven above its earlier count.
  EXPECT_TRUE(view->GangMemberDrawers().empty());
  EXPECT_TRUE(view->PulseSet().empty());
  EXPECT_EQ(view->DrawerPool()->AvailableCount(), idle + 7);
}

TEST_F(FightSquadPickerTest, TheScrollBarShowsOnlyWhileTheCardsAreTallerThanTheStripsWindow) {
  ASSERT_NE(view->verticalScrollbar.get(), nullptr);
  EXPECT_FALSE(view->verticalScrollbar->gameObject().activeSelf());
  // Seven cards a row and two rows in the window: fourteen fit, the fifteenth starts a third row.
  for (int i = 0; i < 13; ++i) Own({Card(300 + i, Stats{}, false)});
  manager->Init(Fight());
  // The pool makes at most four new cards a frame.
  harness.RunFrames(5);
  ASSERT_EQ(view->GangMemberDrawers().size(), 14u);
  EXPECT_FALSE(view->verticalScrollbar->gameObject().activeSelf());

  manager->Clear();
  // Card 200 joined the thirteen others in the first fight, so this one is the fifteenth. The
  // squad is taken from the roster and adds no further card.
  Own({Card(399, Stats{}, false)});
  manager->Init(Data({Card(100, Stats{}, true)}, {roster->cards[0]}));
  harness.RunFrames(5);
  ASSERT_EQ(view->GangMemberDrawers().size(), 15u);
  // Also the cards the pool made fresh for this fill are shown.
  for (const auto& drawer : view->GangMemberDrawers()) EXPECT_TRUE(drawer->gameObject().activeSelf()) << drawer->DromakId();
  EXPECT_TRUE(view->verticalScrollbar->gameObject().activeSelf());
  auto* cards = dynamic_cast<engine::RectTransform*>(view->gangMemberDrawerContainterT.get());
  ASSERT_NE(cards, nullptr);
  // The bar has to agree with the layout: the content really is taller than the window, so the bar
  // is not shown on the strength of the card count alone.
  EXPECT_GT(cards->rect().height, view->viewport->rect().height);

  // A later fight with fewer cards puts the bar away again.
  manager->Clear();
  roster->cards.resize(3);
  manager->Init(Data({Card(100, Stats{}, true)}, {roster->cards[0]}));
  ASSERT_EQ(view->GangMemberDrawers().size(), 3u);
  EXPECT_FALSE(view->verticalScrollbar->gameObject().activeSelf());
}

TEST_F(FightSquadPickerTest, WithoutInternalSelectionTapsDoNothingButOutsideMarksShow) {
  Own({Card(300, Stats{}, false)});
  // Set before the fight is prepared, so the strip is built with its own selection turned off.
  view->_useInternalSelection = false;
  manager->Init(Fight());
  Tap(DrawerOf("300"));
  EXPECT_FALSE(DrawerOf("300").IsSelected());
  EXPECT_EQ(selection->SelectedIds(), std::vector<std::int32_t>{200});
  // The selection now holds card 300, but in this mode the view does not follow it. The mark
  // appears only when SetDromakSelected is called from outside.
  ASSERT_TRUE(selection->TrySelect(300));
  EXPECT_FALSE(DrawerOf("300").IsSelected());
  view->SetDromakSelected(300, true);
  EXPECT_TRUE(DrawerOf("300").IsSelected());
  EXPECT_FALSE(Pulses(DrawerOf("300")));
  // An id without a card in the strip has to be ignored; the test ends here, so an exception is
  // what would make it fail.
  view->SetDromakSelected(999, true);
}

TEST_F(FightSquadPickerTest, TheTutorialFindsACardByItsIdAndTheHerosAsMinusOne) {
  // The hero's card carries the id -1, and the tutorial looks it up under that number as text like
  // any other card. An id that is not in the strip gives null.
  Own({Card(-1, Stats{}, false)});
  manager->Init(Fight());
  const TutorialFocusTarget* hero = view->GetCharacterPlaceHolderData("-1");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->PlaceRect.get(), DrawerOf("-1").rootT.get());
  EXPECT_EQ(view->GetCharacterPlaceHolderData("12345"), nullptr);
}

TEST_F(FightSquadPickerTest, UnselectedCardsPulseTogetherWhileTheViewIsActive) {
  Own({Card(300, Stats{}, false)});
  manager->Init(Fight());
  // Card 300 is offered but not selected and so pulses; card 200 is in the squad and has to keep
  // its scale of 1 in every frame.
  engine::RectTransform& pulsing = *DrawerOf("300").rootT;
  engine::RectTransform& still = *DrawerOf("200").rootT;
  float lowest = 1;
  // The smallest scale over forty frames is kept, because a single frame could catch the pulse at
  // any point. It has to fall below 0.95 but not under 0.9, with a small margin for rounding.
  for (int i = 0; i < 40; ++i) {
    harness.RunFrames(1);
    lowest = std::min(lowest, pulsing.localScale().x);
    EXPECT_FLOAT_EQ(still.localScale().x, 1);
  }
  EXPECT_LT(lowest, 0.95f);
  EXPECT_GE(lowest, 0.9f - 1e-4f);
  // Disabling the view stops the pulse and puts the scale back to 1. Without that, a card would
  // stay shrunk at the size it had in the last frame.
  view->gameObject().SetActive(false);
  EXPECT_TRUE(view->PulseSet().empty());
  EXPECT_FLOAT_EQ(pulsing.localScale().x, 1);
}

// Of all the settings only the fight speed is stored; the others give fixed values and drop what
// is set. Setting the speed raises no event, so a test reads `speed` to see what the view saved.
class Settings final : public IUserSettingsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  bool IsSoundEnabled() const override { return true; }
  bool IsMusicEnabled() const override { return true; }
  bool IsVibrationEnabled() const override { return true; }
  float SoundVolume() const override { return 1; }
  float MusicVolume() const override { return 1; }
  float FightSpeed() const override { return speed; }
  bool IsConsentGiven() const override { return true; }
  std::int32_t Locale() const override { return 0; }
  engine::rx::Observable<bool> OnSoundEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnMusicEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnVibrationEnabledChanged() const override { return {}; }
  engine::rx::Observable<float> OnSoundVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnMusicVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnFightSpeedChanged() const override { return {}; }
  engine::rx::Observable<bool> OnConsentGivenChanged() const override { return {}; }
  engine::rx::Observable<std::int32_t> OnLocaleChanged() const override { return {}; }
  void SetIsSoundEnabled(bool) override {}
  void SetMusicEnabled(bool) override {}
  void SetVibrationEnabled(bool) override {}
  void SetSoundVolume(float) override {}
  void SetMusicVolume(float) override {}
  void SetFightSpeed(float value) override { speed = value; }
  void SetConsentGiven(bool) override {}
  void SetLocale(std::int32_t) override {}
  void SetNotificationPermissionState(::ENotificationPermissionState) override {}
  engine::Event<> updated;
  float speed = 1;
};

class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // The pointer leads into the map and ends with its entry. A type without a value gives null,
  // which a test reaches by erasing the entry.
  const engine::Value* GetValue(EMiscType type) const override {
    auto it = values.find(type);
    return it == values.end() ? nullptr : &it->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) != 0; }
  std::map<EMiscType, engine::Value> values{{EMiscType::UnlockFightSpeed15, engine::Value(std::string("fight_speed_15"))},
                                            {EMiscType::UnlockFightSpeed20, engine::Value(std::string("fight_speed_20"))},
                                            {EMiscType::UnlockFightSpeed30, engine::Value(std::string("fight_speed_30"))}};
};

// The ids in `met` hold; any other, or an empty one, does not.
class Conditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override { return met.contains(std::string(id)); }
  // An empty list counts as satisfied, as all_of is true for an empty range.
  bool IsAllConditionsSatisfied(const std::vector<std::string>& ids) override {
    return std::all_of(ids.begin(), ids.end(), [this](const std::string& id) { return met.contains(id); });
  }
  std::set<std::string> met;
};

class FightSpeedButtonsTest : public FightUIViewTest {
 protected:
  FightSpeedButtonsTest() {
    container.Bind<IUserSettingsStorage>().FromInstance(settings);
    container.Bind<IMiscInfoDataProvider>().FromInstance(misc);
    container.Bind<IUniversalConditionsController>().FromInstance(conditions);
    container.Bind<ILocalization>().FromInstance(localization);
    localization->terms[DeviceLanguage::English]["Tooltips/fightspeed.UnlockFightSpeed20"] = "Speed x1.75 later";
    // A view made with the speed services.
    engine::Object::DestroyImmediate(&view->gameObject());
    // The base fixture built its view before the speed services were bound. That view is destroyed
    // and a second one is made from the same container, now with the services in place.
    view = engine::InstantiateTemplate<FightUIView>(container, FightUIViews::MakeScreen());
    view->Init();
    view->gameObject().SetActive(true);
    // The time scale is global. It is set to 1 here and again in the destructor, because a fight
    // at speed 1.75 would otherwise make the next test's frames pass faster.
    engine::Time::SetTimeScale(1);
  }
  ~FightSpeedButtonsTest() override { engine::Time::SetTimeScale(1); }

  std::vector<ESpeedButtonStatus> Statuses() const {
    std::vector<ESpeedButtonStatus> statuses;
    for (const auto& button : view->SpeedButtons) statuses.push_back(button->Status());
    return statuses;
  }
  std::vector<bool> NewMarkers() const {
    std::vector<bool> markers;
    for (const auto& button : view->SpeedButtons) markers.push_back(button->_new->activeSelf());
    return markers;
  }
  static void Tap(FIghtSpeedButtonView& button) { button.UseButton()->OnClickEvent.Invoke(); }

  std::shared_ptr<Settings> settings = std::make_shared<Settings>();
  std::shared_ptr<Misc> misc = std::make_shared<Misc>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<FakeLocalization> localization =
      std::make_shared<FakeLocalization>();
};

TEST_F(FightSpeedButtonsTest, TheSavedSpeedIsChosenWhileItIsUnlockedElseSpeedOneAndTheChoiceIsSaved) {
  using S = ESpeedButtonStatus;
  struct Case {
    const char* name;
    float saved;
    std::set<std::string> met;
    std::vector<S> statuses;
    std::vector<bool> markers;
    float chosen;
  };
  // The four buttons stand for the speeds 1, 1.3, 1.75 and 2. Speed 1 has no condition; the others
  // need fight_speed_15, fight_speed_20 and fight_speed_30. In these rows the "new" marker sits on
  // unlocked speeds above the chosen one: with 1.75 chosen, 2 is marked and 1.3 is not.
  const std::vector<Case> cases{
      {"fresh", 1, {"fight_speed_15"}, {S::Active, S::Inactive, S::Locked, S::Locked}, {false, true, false, false}, 1},
      {"saved 1.75 unlocked", 1.75f, {"fight_speed_15", "fight_speed_20", "fight_speed_30"},
       {S::Inactive, S::Inactive, S::Active, S::Inactive}, {false, false, false, true}, 1.75f},
      {"saved 2 no longer unlocked", 2, {"fight_speed_15", "fight_speed_20"},
       {S::Active, S::Inactive, S::Inactive, S::Locked}, {false, true, true, false}, 1},
      {"saved speed of no row", 1.5f, {}, {S::Active, S::Locked, S::Locked, S::Locked}, {false, false, false, false}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings->speed = c.saved;
    conditions->met = c.met;
    view->SetUpSpeedButtons();
    EXPECT_EQ(Statuses(), c.statuses);
    EXPECT_EQ(NewMarkers(), c.markers);
    // The fallback is written back as well: a saved 2 whose condition no longer holds becomes 1 in
    // the settings, not just on the buttons.
    EXPECT_FLOAT_EQ(settings->speed, c.chosen);
    for (const auto& button : view->SpeedButtons) {
      EXPECT_TRUE(button->gameObject().activeSelf());
      EXPECT_EQ(button->_lock->activeSelf(), button->Status() == S::Locked);
    }
  }
  // Without ready fighters the fight manager applies the speed itself.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(FightSpeedButtonsTest, AMissingUnlockValueLocksItsSpeed) {
  // The id fight_speed_20 still holds below, but with this value gone nothing links it to the
  // speed. A speed without an unlock value has to count as locked, not as free.
  misc->values.erase(EMiscType::UnlockFightSpeed20);
  conditions->met = {"fight_speed_15", "fight_speed_20", ""};
  view->SetUpSpeedButtons();
  EXPECT_EQ(view->SpeedButtons[2]->Status(), ESpeedButtonStatus::Locked);
  EXPECT_EQ(view->SpeedButtons[1]->Status(), ESpeedButtonStatus::Inactive);
}

TEST_F(FightSpeedButtonsTest, AStartedFightRunsAtTheChosenSpeedAndATapSwitchesItOnceInTheCooldown) {
  settings->speed = 1.3f;
  conditions->met = {"fight_speed_15", "fight_speed_20"};
  manager->Init(Fight());
  // The speed row stays hidden while the squad is picked and comes up with the running fight.
  for (const auto& button : view->SpeedButtons) EXPECT_FALSE(button->gameObject().activeSelf());
  view->StartFight();
  ASSERT_TRUE(harness.RunUntil([this] { return manager->hasInitFighters; }));
  // The saved 1.3 reaches the global time scale once the fighters are there; setting up the
  // buttons alone leaves it at 1.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.3f);
  EXPECT_EQ(view->SpeedButtons[1]->Status(), ESpeedButtonStatus::Active);

  FIghtSpeedButtonView& faster = *view->SpeedButtons[2];
  Tap(faster);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.75f);
  EXPECT_FLOAT_EQ(settings->speed, 1.75f);
  EXPECT_EQ(faster.Status(), ESpeedButtonStatus::Active);
  EXPECT_EQ(view->SpeedButtons[1]->Status(), ESpeedButtonStatus::Inactive);
  // A second tap on the same button within its cooldown is dropped; the cooldown runs in real time, so it
  // ends even while the game stands still.
  Tap(*view->SpeedButtons[1]);
  EXPECT_FLOAT_EQ(settings->speed, 1.3f);
  engine::Time::SetTimeScale(0);
  Tap(*view->SpeedButtons[1]);
  // Each button has its own cooldown: this one takes its tap at once, although its neighbour has
  // just been tapped.
  Tap(*view->SpeedButtons[0]);
  EXPECT_FLOAT_EQ(settings->speed, 1);
  // The button is put into its non-active state by hand, so its status is no reason to refuse the
  // tap. No frame has run since its first tap, so the cooldown is what drops this one.
  faster.SetNonActive();
  Tap(faster);
  EXPECT_FLOAT_EQ(settings->speed, 1);
  // Thirty frames of real time are enough for the cooldown to end, and the same tap now takes
  // effect.
  harness.RunFrames(30);
  Tap(faster);
  EXPECT_FLOAT_EQ(settings->speed, 1.75f);
}

TEST_F(FightSpeedButtonsTest, ALockedSpeedExplainsItselfInItsTooltip) {
  conditions->met = {"fight_speed_15"};
  view->SetUpSpeedButtons();
  FIghtSpeedButtonView& locked = *view->SpeedButtons[2];
  // A tap on a locked button opens the tooltip instead of changing the speed. Its text comes from
  // a term whose key ends with the name of the unlock type.
  Tap(locked);
  EXPECT_TRUE(locked.IsTooltipShown());
  EXPECT_EQ(locked._tooltipText->text(), "Speed x1.75 later");
  EXPECT_FLOAT_EQ(settings->speed, 1);
  // The premium offer cannot be opened, so no locked speed is offered.
  for (const auto& button : view->SpeedButtons) EXPECT_NE(button->Status(), ESpeedButtonStatus::ReadyToPurchase);
  locked.HideTooltip();
  EXPECT_FALSE(locked.IsTooltipShown());
}

TEST_F(FightSpeedButtonsTest, FewerButtonsThanSpeedsLeaveTheRestOutWithOneError) {
  // The last button leaves the list below and the view no longer handles it, so the test switches
  // it off itself.
  view->SpeedButtons[3]->gameObject().SetActive(false);
  view->SpeedButtons.pop_back();
  // The saved speed 2 is unlocked but has no button. It stays the chosen speed, so no button is
  // active and the settings keep 2.
  settings->speed = 2;
  conditions->met = {"fight_speed_15", "fight_speed_20", "fight_speed_30"};
  view->SetUpSpeedButtons();
  EXPECT_EQ(log.Count("[FightUIView] 3 speed buttons for 4 speeds; the speeds without one are left out."), 1u)
      << log.Dump();
  EXPECT_EQ(Statuses(), (std::vector<ESpeedButtonStatus>{ESpeedButtonStatus::Inactive, ESpeedButtonStatus::Inactive,
                                                         ESpeedButtonStatus::Inactive}));
  EXPECT_FLOAT_EQ(settings->speed, 2);
}

TEST_F(FightSpeedButtonsTest, TheFightsEndSwitchesTheSpeedRowOff) {
  conditions->met = {"fight_speed_15"};
  manager->Init(Fight());
  view->StartFight();
  ASSERT_TRUE(harness.RunUntil([this] { return manager->hasInitFighters; }));
  // Ending the fight hides the row and removes the handlers too; a listener left on a button would
  // be doubled when the next fight sets the row up.
  manager->FinalizeFight(0.0f);
  for (const auto& button : view->SpeedButtons) {
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(button->UseButton()->OnClickEvent.Count(), 0);
  }
}

// Prepares a fight of one ally against two enemies and keeps the first of each side. Both pointers
// belong to the manager's current fight, so a test that clears it has to fetch fighters anew.
class FightFeedbackTest : public FightUIViewTest {
 protected:
  FightFeedbackTest() {
    manager->Init(Data({Card(100, Stats{}, true), Card(101, Stats{}, true)}, {Card(200, Stats{}, false)}));
    ally = manager->allies.at(0);
    enemy = manager->enemies.at(0);
  }
  ~FightFeedbackTest() override { engine::Time::SetTimeScale(1); }
  static std::shared_ptr<const DromakAbilitySO> Ability(EDromakAbilityType type = EDromakAbilityType::Berserk) {
    return std::make_shared<DromakAbilitySO>(type);
  }
  // Frames until `seconds` of real time have passed.
  int FramesFor(double seconds) const { return static_cast<int>(seconds / harness.Step() + 0.5); }
  // Searches both sides, where false is the allies' and true the enemies'. A banner that is
  // sliding out has already left these lists, so it is not live although its object still exists.
  bool IsLive(const FightAbilityBannerItemView* banner) const {
    for (bool side : {false, true})
      for (const auto& b : view->SpawnedBanners(side))
        if (b.get() == banner) return true;
    return false;
  }

  Fighter* ally = nullptr;
  Fighter* enemy = nullptr;
};

TEST_F(FightFeedbackTest, AFloatingTextLivesItsLifetimeOfGameTimeAndGoesBackToThePool) {
  engine::Time::SetTimeScale(2);
  view->ShowCritText(ally->InfoAnchor());
  // Without an anchor there is nothing to follow, so no text is made and the list holds only the
  // first one.
  view->ShowDodgeText(nullptr);
  ASSERT_EQ(view->FightEventTexts().size(), 1u);
  engine::Animator* text = view->FightEventTexts()[0].Text.get();
  EXPECT_TRUE(text->gameObject().activeSelf());
  // One second of game time at speed 2 is half a second of real time.
  harness.RunFrames(FramesFor(0.5) - 2);
  EXPECT_EQ(view->FightEventTexts().size(), 1u);
  // Two frames short of half a second the text must still be there, and one frame past it must be
  // gone. The margins keep rounding to whole frames from deciding the result.
  harness.RunFrames(3);
  EXPECT_TRUE(view->FightEventTexts().empty());
  EXPECT_FALSE(text->gameObject().activeSelf());
  // The pooled text comes back for the next one.
  view->ShowDodgeText(enemy->InfoAnchor());
  // The same animator object comes back, which shows that the expired text was returned to the
  // pool and not destroyed.
  EXPECT_EQ(view->FightEventTexts().at(0).Text.get(), text);
}

TEST_F(FightFeedbackTest, ATextWhoseTargetIsGoneLeavesAtTheNextFrameAndDisablingClearsThemAll) {
  auto& target = engine::GameObject::Create("Target");
  view->ShowCritText(&target.transform());
  view->ShowCritText(ally->InfoAnchor());
  // The target dies while its text is on screen. The text has to notice the empty reference at its
  // next update and leave, without disturbing the one that follows the ally.
  engine::Object::DestroyImmediate(&target);
  harness.RunFrames(1);
  ASSERT_EQ(view->FightEventTexts().size(), 1u);
  EXPECT_EQ(view->FightEventTexts()[0].WorldTarget.get(), ally->InfoAnchor());
  view->gameObject().SetActive(false);
  EXPECT_TRUE(view->FightEventTexts().empty());
}

TEST_F(FightFeedbackTest, ASideShowsItsTwoNewestCastsAGapApartAndNeverMoreThanTwoBanners) {
  std::vector<std::shared_ptr<const DromakAbilitySO>> casts;
  for (EDromakAbilityType type : {EDromakAbilityType::Berserk, EDromakAbilityType::BuffArmor,
                                  EDromakAbilityType::HealTarget, EDromakAbilityType::ParalyzeTarget,
                                  EDromakAbilityType::Berserk}) {
    casts.push_back(Ability(type));
    view->ShowAbilityBanner(ally, casts.back());
  }
  view->ShowAbilityBanner(enemy, Ability());
  // Five casts came in before a frame could show any. The queue keeps the newest two, casts[3] and
  // casts[4], and drops the three older ones.
  EXPECT_EQ(view->WaitingBanners(false), 2u);
  // The first frame takes one waiting banner on each side, so the allies' queue does not delay the
  // enemy's.
  harness.RunFrames(1);
  ASSERT_EQ(view->SpawnedBanners(false).size(), 1u);
  EXPECT_EQ(view->SpawnedBanners(true).size(), 1u);
  EXPECT_EQ(view->SpawnedBanners(false)[0]->abilityName->text(), casts[3]->NameLocalized());
  EXPECT_FALSE(view->SpawnedBanners(false)[0]->SlidesFromRight());
  EXPECT_TRUE(view->SpawnedBanners(true)[0]->SlidesFromRight());
  // The gap between two banners of a side is 0.4 seconds. Just before it the second has to be
  // still waiting, and shortly after it both are on screen.
  harness.RunFrames(FramesFor(0.4) - 2);
  EXPECT_EQ(view->SpawnedBanners(false).size(), 1u);
  harness.RunFrames(3);
  ASSERT_EQ(view->SpawnedBanners(false).size(), 2u);
  EXPECT_EQ(view->SpawnedBanners(false)[1]->abilityName->text(), casts[4]->NameLocalized());

  // A third hides the oldest still on screen.
  FightAbilityBannerItemView* oldest = view->SpawnedBanners(false)[0].get();
  view->ShowAbilityBanner(ally, Ability());
  // Waiting 0.45 seconds passes the gap, so the third banner comes up. The side's limit of two
  // makes the oldest start hiding; it leaves the list at once while its slide-out still runs.
  harness.RunFrames(FramesFor(0.45));
  ASSERT_EQ(view->SpawnedBanners(false).size(), 2u);
  EXPECT_FALSE(IsLive(oldest));
  EXPECT_TRUE(oldest->IsHiding());

  // One more banner is queued and the view disabled before a frame can show it. Disabling has to
  // clear both the banners on screen and those still waiting.
  view->ShowAbilityBanner(enemy, Ability());
  view->gameObject().SetActive(false);
  EXPECT_TRUE(view->SpawnedBanners(false).empty());
  EXPECT_EQ(view->WaitingBanners(true), 0u);
}

TEST_F(FightFeedbackTest, ABannerSlidesInFromItsSideAndEndsItselfAfterItsVisibleTimeAndHide) {
  FightAbilityBannerItemView& prefab = *view->_abilityBannerPrefab;
  for (const bool enemySide : {false, true}) {
    SCOPED_TRACE(enemySide);
    auto& banner = engine::Instantiate(prefab, view->AllyHud()->AbilityBannersRoot());
    banner.gameObject().SetActive(true);
    // The resting place is read before Show moves the body. The body is the first child of the
    // root, and that child is what slides.
    const float rest = banner.root->children().at(0)->gameObject().rectTransform()->anchoredPosition().x;
    engine::Ref<FightAbilityBannerItemView> held(banner);
    banner.Show(enemySide ? enemy : ally, Ability().get(), hero, visuals);
    const float start = banner.root->children().at(0)->gameObject().rectTransform()->anchoredPosition().x;
    // Allies' banners start 60 units to the left of their resting place and enemies' 60 units to
    // the right, so both slide in from their own side.
    EXPECT_FLOAT_EQ(start - rest, enemySide ? 60.0f : -60.0f);
    // A banner stays visible for 2.3 seconds and takes 0.7 to hide, 3 seconds in all. It destroys
    // itself then, which empties the weak reference `held`.
    harness.RunFrames(FramesFor(2.3 + 0.7) - 3);
    EXPECT_TRUE(held);
    harness.RunFrames(6);
    EXPECT_FALSE(held);
  }
}

TEST_F(FightFeedbackTest, AnEarlyHideTakesItsOwnTimeFromWhereTheBannerStandsAndOnlyOnce) {
  auto& banner = engine::Instantiate(*view->_abilityBannerPrefab, view->AllyHud()->AbilityBannersRoot());
  banner.gameObject().SetActive(true);
  engine::Ref<FightAbilityBannerItemView> held(banner);
  banner.Show(ally, Ability().get(), hero, visuals);
  harness.RunFrames(FramesFor(0.2));
  // Hidden 0.2 seconds after Show, the banner is gone 0.7 seconds later and does not wait for the
  // rest of its visible time. The second call must not start the hide over, or it would outlast
  // the frames below.
  banner.Hide();
  banner.Hide();
  harness.RunFrames(FramesFor(0.7) - 3);
  EXPECT_TRUE(held);
  harness.RunFrames(6);
  EXPECT_FALSE(held);
}

TEST_F(FightFeedbackTest, ABannerWithoutABodyStillEndsAndOneWithoutACasterEndsAtOnce) {
  auto& bare = engine::Instantiate(*view->_abilityBannerPrefab, view->AllyHud()->AbilityBannersRoot());
  bare.gameObject().SetActive(true);
  // Without a root there is nothing to slide, but the timing must not depend on it: the banner
  // still removes itself after its full 3 seconds.
  bare.root = engine::Ref<engine::RectTransform>();
  engine::Ref<FightAbilityBannerItemView> held(bare);
  bare.Show(ally, Ability().get(), hero, visuals);
  harness.RunFrames(FramesFor(3.0) + 3);
  EXPECT_FALSE(held);

  auto& orphan = engine::Instantiate(*view->_abilityBannerPrefab, view->AllyHud()->AbilityBannersRoot());
  engine::Ref<FightAbilityBannerItemView> lost(orphan);
  // With no caster there is nothing to show, so the banner is gone by the next frame and does not
  // stay behind as an empty object.
  orphan.Show(nullptr, Ability().get(), hero, visuals);
  harness.RunFrames(1);
  EXPECT_FALSE(lost);
}

TEST_F(FightFeedbackTest, TheHerosBannerShowsTheHeroAvatarsPortrait) {
  hero->avatar = 12;
  // The fixture has already prepared a fight, so it is cleared and replaced by one in which the
  // hero, card -1, is the only ally. The `ally` pointer belongs to the old fight, hence the fresh
  // lookup below.
  manager->Clear();
  manager->Init(Data({Card(100, Stats{}, true)}, {Card(-1, Stats{}, false)}));
  auto& banner = engine::Instantiate(*view->_abilityBannerPrefab, view->AllyHud()->AbilityBannersRoot());
  banner.gameObject().SetActive(true);
  banner.Show(manager->allies.at(0), Ability().get(), hero, visuals);
  EXPECT_EQ(banner.dromakIcon->sprite(), visuals->PortraitOf("12"));
}

TEST_F(FightFeedbackTest, DrawingAFightHidesOnlyTheStaticBannerPartsOfEachPanel) {
  engine::Transform& root = *view->AllyHud()->AbilityBannersRoot();
  // A plain child stands for the banner drawn into the layout. The call has to tell it from a
  // spawned banner under the same root and leave the spawned one on.
  auto& still = engine::GameObject::CreateUI("StaticBanner", &root);
  auto& spawned = engine::Instantiate(*view->_abilityBannerPrefab, &root);
  spawned.gameObject().SetActive(true);
  view->AllyHud()->HideStaticAbilityBanner();
  EXPECT_FALSE(still.activeSelf());
  EXPECT_TRUE(spawned.gameObject().activeSelf());
}

// Hands out one fight screen made from the shipped template, at once or when the test lets the load end.
class Views final : public IViewProvider {
 public:
  explicit Views(engine::di::Container& container) : container_(container) {}
  std::shared_ptr<engine::TaskCompletionSource<engine::Component*>> held;
  int loads = 0;
  FightUIView* made = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++loads;
    // The screen is made at the first load and handed out again at later ones, even to another
    // controller. It exists as soon as a load begins, so a test can complete a held load with it.
    if (!made) made = engine::InstantiateTemplate<FightUIView>(container_, FightUIViews::MakeScreen());
    if (held) return held->Task();
    return engine::Task<engine::Component*>::FromResult(made);
  }
  engine::Task<engine::Component*> GetByReference(Request, AssetReference) override {
    return engine::Task<engine::Component*>::FromResult(nullptr);
  }
  engine::Component* Cached(const ViewId&) const override { return made; }
  // Nothing is released here: the screen stays, and the caller is told so.
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::di::Container& container_;
};

class FightUIControllerTest : public FightUIViewTest {
 protected:
  // The base fixture's view goes first, so that the screen loaded by the controller is the only
  // one and can become the current one.
  FightUIControllerTest() {
    engine::Object::DestroyImmediate(&view->gameObject());
    view = nullptr;
  }
  std::shared_ptr<Views> views = std::make_shared<Views>(container);
  // The loader and the game are left null. These tests call Show and Hide only, and do not start
  // the preload that waits for both.
  FightUIController controller{views, nullptr, nullptr};
};

TEST_F(FightUIControllerTest, ShowLoadsTheScreenOnceSetsItUpOnceAndHideTurnsItOff) {
  controller.Show();
  ASSERT_NE(views->made, nullptr);
  EXPECT_TRUE(views->made->gameObject().activeSelf());
  EXPECT_EQ(FightUIView::inst.get(), views->made);
  // Init bound the start button.
  EXPECT_EQ(views->made->startFightButton->OnClickEvent.Count(), 1);
  controller.Hide();
  EXPECT_FALSE(views->made->gameObject().activeSelf());
  // With the handler removed, a second Init would bind it again; the final count of 0 shows that
  // the screen is set up once.
  views->made->startFightButton->OnClickEvent.Clear();
  controller.Show();
  EXPECT_TRUE(views->made->gameObject().activeSelf());
  EXPECT_EQ(views->loads, 1);
  EXPECT_EQ(views->made->startFightButton->OnClickEvent.Count(), 0);
}

TEST_F(FightUIControllerTest, AScreenArrivingAfterTheFightWasPreparedDrawsItUnlessHiddenMeanwhile) {
  views->held = std::make_shared<engine::TaskCompletionSource<engine::Component*>>();
  controller.Show();
  // The fight is prepared while the load is still held, so no screen is there to draw it. The one
  // that arrives has to read the state from the manager and show 100 / 100.
  manager->Init(Fight());
  views->held->TrySetResult(views->made);
  ASSERT_TRUE(views->made->gameObject().activeSelf());
  EXPECT_EQ(views->made->EnemyHud()->HealthText()->text(), "100 / 100");

  manager->Clear();
  // A second controller starts without a loaded screen, so its Show has to go through a load
  // again, although the provider returns the same object.
  FightUIController second{views, nullptr, nullptr};
  // The screen is switched off by hand, so that it could be active at the end only if the late
  // arrival had turned it on.
  views->made->gameObject().SetActive(false);
  views->held = std::make_shared<engine::TaskCompletionSource<engine::Component*>>();
  second.Show();
  second.Hide();
  views->held->TrySetResult(views->made);
  EXPECT_FALSE(views->made->gameObject().activeSelf());
}

}  // namespace fight_ui_view_tests
