#include "fight/presentation/FightUIView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/FightDromakCardDrawer.h"
#include "content/IDemandLoader.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/ISuperpunchController.h"
#include "fight/presentation/FightDefenceModeView.h"
#include "fight/presentation/FightHudSideView.h"
#include "fight/presentation/FightUIViews.h"
#include "fight/tests/FightFixture.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/DromakNamesStub.h"
#include "ui/IModalPopupController.h"
#include "ui/MButton.h"

namespace fight_ui_view_tests {

using fight_fixture::FightFixture;
using fight_fixture::Stats;

// Every question waits for the test's answer.
class Modal final : public IModalPopupController {
 public:
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override {
    asked.push_back(data.DescriptionKey);
    modes.push_back(mode);
    sizes.push_back(size);
    answers.emplace_back();
    return answers.back().Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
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
  void ResetForNewFight() override { throw std::runtime_error("superpunch state is broken"); }
  void OnSuperpunchOwnerDied(Fighter&) override {}
  void OnSuperpunchApplied() override {}
};

class FightUIViewTest : public ::testing::Test, public FightFixture {
 protected:
  FightUIViewTest() {
    container.Bind<IAllySelectionController>().FromInstance(selection);
    container.Bind<IModalPopupController>().FromInstance(modal);
    container.Bind<IDromakLocalizationProvider>().FromInstance(names);
    container.Bind<IDemandLoader>().FromInstance(loader);
    container.Bind<IFightEndController>().FromInstance(end);
    previousConfig = GameConfigSO::inUse;
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    view = engine::InstantiateTemplate<FightUIView>(container, FightUIViews::MakeScreen());
    view->Init();
    view->gameObject().SetActive(true);
  }
  ~FightUIViewTest() override { GameConfigSO::inUse = previousConfig; }

  FightData Fight(EFightType type = EFightType::Attack, int allies = 1) {
    std::vector<DromakCard> squad;
    for (int i = 0; i < allies; ++i) squad.push_back(Card(200 + i, Stats{}, false));
    return Data({Card(100, Stats{}, true)}, squad, type);
  }
  static bool Shown(const engine::Ref<MButton_Click>& button) {
    return button && button->gameObject().activeSelf();
  }
  static std::string TextOf(engine::ui::Text* text) { return text ? text->text() : "<none>"; }
  // Which layout entry's panels are on, by index.
  std::vector<bool> ActiveEntries() const {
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
    manager->Clear();
    manager->Init(Fight(c.type));
    ASSERT_TRUE(view->HasHud());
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
  EXPECT_EQ(ObjectRegistry::GetObject<MButton_Click>("fight_button_start"), view->startFightButton.get());
  EXPECT_EQ(ObjectRegistry::GetObject<MButton_Click>("fight_button_flee"), view->fleeFightButton.get());
}

TEST_F(FightUIViewTest, LayoutChoiceFallsBackToTheFirstEntryAndNeedsAList) {
  FightHudLayoutEntry untyped = view->_hudLayouts[1];
  untyped._fightTypes.reset();
  EXPECT_FALSE(untyped.Matches(EFightType::Bossfight));
  std::vector<FightHudLayoutEntry> layouts = view->_hudLayouts;
  view->_hudLayouts = {layouts[2], untyped};
  view->SelectHudLayout(EFightType::Bossfight);
  EXPECT_EQ(view->AllyHud(), layouts[2].Ally());
  EXPECT_FALSE(untyped.Ally()->gameObject().activeSelf());

  view->_hudLayouts.clear();
  view->SelectHudLayout(EFightType::Attack);
  EXPECT_TRUE(log.Contains("No HUD layouts are set on FightUIView")) << log.Dump();
  EXPECT_EQ(view->AllyHud(), layouts[2].Ally());
}

TEST_F(FightUIViewTest, StartIsInteractableOnlyWithAnAllyPlacedAndFollowsTheSelection) {
  FightData none = Fight(EFightType::Attack, 0);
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
  manager->OnFighterHealthChanged(*manager->allies[0], -60);
  manager->OnFighterHealthChanged(*manager->allies[1], -60);
  EXPECT_EQ(TextOf(view->AllyHud()->HealthText()), "180 / 300");
  EXPECT_FLOAT_EQ(view->AllyHud()->HealthBar()->fillAmount(), 0.6f);
  EXPECT_EQ(TextOf(view->EnemyHud()->HealthText()), "100 / 100");
  manager->startEnemyHealth = manager->enemyHealth = 0;
  view->UpdateHealth(true);
  EXPECT_EQ(TextOf(view->EnemyHud()->HealthText()), "0 / 0");
  EXPECT_FLOAT_EQ(view->EnemyHud()->HealthBar()->fillAmount(), 0);
}

TEST_F(FightUIViewTest, SidesShowTheirNamesPortraitsAndPower) {
  hero->name = "Vasya";
  hero->avatar = 7;
  FightData fight = Fight();
  fight.mobData.enemyNameKey = "Characters/gang.name.3";
  manager->Init(fight);
  EXPECT_EQ(TextOf(view->AllyHud()->_displayNameText.get()), "Vasya");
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
    EXPECT_EQ(image->transform().localScale().x < 0, c.mirrored);
  }
}

TEST_F(FightUIViewTest, PowerSumsAndTheInstantButtonsAreForTestersOnly) {
  for (const bool tester : {false, true}) {
    SCOPED_TRACE(tester);
    GameConfigSO::inUse->IAmTester = tester;
    manager->Clear();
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
  loader->pending = std::make_shared<engine::TaskCompletionSource<>>();
  view->startFightButton->OnClickEvent.Invoke();
  EXPECT_FALSE(Shown(view->startFightButton));
  EXPECT_FALSE(Shown(view->fleeFightButton));
  EXPECT_FALSE(view->gangMemberDrawerScrollParent->activeSelf());
  ASSERT_EQ(loader->asked, (std::vector<std::vector<std::string>>{{"fighters_common"}}));
  harness.RunFrames(30);
  EXPECT_FALSE(manager->hasInitFighters);
  loader->pending->TrySetResult();
  EXPECT_TRUE(harness.RunUntil([this] { return manager->hasInitFighters; }));
  EXPECT_TRUE(end->left.empty());
}

TEST_F(FightUIViewTest, AFailedStartGivesTheSelectionBackBeforeTheFightAndLosesItAfter) {
  manager->Init(Fight());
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
  manager->Construct({}, {}, Optional<IAllySelectionController>(selection), {},
                     Optional<IFightAllyResultsController>(results), {}, {}, Optional<IDromaksStorage>(roster), {}, {},
                     Optional<IFightingExperienceDataProvider>(experience), Optional<IFightDataProvider>(battleRows),
                     Optional<IDromakRarityDetailsProvider>(rarity),
                     Optional<ISuperpunchController>(std::make_shared<BrokenSuperpunch>()),
                     Optional<IFightEndController>(end));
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

  view->ShowFleeDialog();
  view->ShowFleeDialog();
  ASSERT_EQ(modal->answers.size(), 1u);
  modal->Answer(true);
  ASSERT_EQ(end->left.size(), 1u);
  EXPECT_TRUE(end->left[0].didFlee);
  EXPECT_EQ(end->left[0].result, EFightResult::Defeat);
  // Fled once: no further question or leave for this fight.
  view->ShowFleeDialog();
  view->Flee();
  EXPECT_EQ(modal->asked.size(), 2u);
  EXPECT_EQ(end->left.size(), 1u);
}

TEST_F(FightUIViewTest, TheDefencePanelFollowsTheAllyCountAndItsSaveSaysPvpIsOff) {
  roster->AddOrReplaceCard(Card(200, Stats{}, false));
  manager->Init(Fight(EFightType::PvpDefence, 0));
  ASSERT_TRUE(view->_defenceMode->IsActive());
  EXPECT_FALSE(view->_defenceMode->_saveExitButton->interactable);
  ASSERT_TRUE(selection->TrySelect(200));
  EXPECT_TRUE(view->_defenceMode->_saveExitButton->interactable);
  view->_defenceMode->_saveExitButton->OnClickEvent.Invoke();
  EXPECT_TRUE(log.Contains("FightUIView: запрошено сохранение защиты PvP, но PvP выключен.")) << log.Dump();
}

TEST_F(FightUIViewTest, TheViewIsTheCurrentOneFromItsEnablingUntilItGoes) {
  EXPECT_EQ(FightUIView::inst.get(), view);
  view->gameObject().SetActive(false);
  EXPECT_EQ(FightUIView::inst.get(), view);
  engine::Object::DestroyImmediate(&view->gameObject());
  EXPECT_FALSE(FightUIView::inst);
}

class FightSquadPickerTest : public FightUIViewTest {
 protected:
  // Owned cards beside the one fighting, so the strip offers more than the squad.
  void Own(std::initializer_list<DromakCard> cards) {
    for (const DromakCard& card : cards) roster->AddOrReplaceCard(card);
  }
  std::vector<std::string> StripIds() const {
    std::vector<std::string> ids;
    for (const auto& drawer : view->GangMemberDrawers()) ids.push_back(drawer ? drawer->DromakId() : "<gone>");
    return ids;
  }
  FightDromakCardDrawer& DrawerOf(const std::string& id) const {
    for (const auto& drawer : view->GangMemberDrawers())
      if (drawer && drawer->DromakId() == id) return *drawer;
    throw std::logic_error("no card " + id);
  }
  bool Pulses(const FightDromakCardDrawer& drawer) const {
    for (const auto& root : view->PulseSet())
      if (root.get() == drawer.rootT.get()) return true;
    return false;
  }
  static void Tap(FightDromakCardDrawer& drawer) { drawer.mainButton->OnClickEvent.Invoke(); }
};

TEST_F(FightSquadPickerTest, EveryOwnedCardIsOfferedStrongestFirstWithTheFightsSquadSelected) {
  Own({Card(300, Stats{}, false, 1, ERarity::Rare), Card(301, Stats{}, false, 3), Card(302, Stats{}, false, 1),
       Card(303, Stats{}, false, 1)});
  manager->Init(Fight());  // card 200 fights, level 1 common
  EXPECT_EQ(StripIds(), (std::vector<std::string>{"300", "301", "303", "302", "200"}));
  for (const std::string& id : StripIds()) {
    SCOPED_TRACE(id);
    FightDromakCardDrawer& drawer = DrawerOf(id);
    EXPECT_EQ(drawer.IsSelected(), id == "200");
    EXPECT_EQ(drawer.selectedOverlay->activeSelf(), id == "200");
    EXPECT_EQ(Pulses(drawer), id != "200");
    EXPECT_EQ(ObjectRegistry::GetObject<MButton_Click>("fight_dromak_" + id), drawer.mainButton.get());
  }
  EXPECT_EQ(view->PulseSet().size(), 4u);
}

TEST_F(FightSquadPickerTest, TapsAskTheSelectionWhichMarksTheCardsAndTheStartButton) {
  Own({Card(300, Stats{}, false)});
  roster->AddOrReplaceCard(Card(200, Stats{}, false));
  manager->Init(Fight(EFightType::Attack, 0));
  EXPECT_FALSE(view->startFightButton->interactable);
  Tap(DrawerOf("300"));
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
  for (int i = 0; i < 6; ++i) Own({Card(300 + i, Stats{}, false)});
  manager->Init(Fight(EFightType::Attack, 0));
  EXPECT_EQ(view->SelectAllGangMembers(), manager->teamSize);
  EXPECT_EQ(view->SelectAllGangMembers(), 0);
  const auto unselected = std::count_if(view->GangMemberDrawers().begin(), view->GangMemberDrawers().end(),
                                        [](const auto& d) { return !d->IsSelected(); });
  ASSERT_EQ(unselected, 1);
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
  const int idle = view->DrawerPool()->AvailableCount();
  manager->Clear();
  roster->cards.resize(3);
  manager->Init(Data({Card(100, Stats{}, true)}, {roster->cards[0]}));
  EXPECT_EQ(view->GangMemberDrawers().size(), 3u);
  EXPECT_EQ(view->DrawerPool()->AvailableCount(), idle + 4);
  // Reused drawers keep no subscriber of the earlier fight: one change, one pulse-set update.
  EXPECT_EQ(std::count_if(view->GangMemberDrawers().begin(), view->GangMemberDrawers().end(),
                          [](const auto& d) { return d->IsSelected(); }),
            1);

  view->StartFight();
  EXPECT_TRUE(view->GangMemberDrawers().empty());
  EXPECT_TRUE(view->PulseSet().empty());
  EXPECT_EQ(view->DrawerPool()->AvailableCount(), idle + 7);
}

TEST_F(FightSquadPickerTest, WithoutInternalSelectionTapsDoNothingButOutsideMarksShow) {
  Own({Card(300, Stats{}, false)});
  view->_useInternalSelection = false;
  manager->Init(Fight());
  Tap(DrawerOf("300"));
  EXPECT_FALSE(DrawerOf("300").IsSelected());
  EXPECT_EQ(selection->SelectedIds(), std::vector<std::int32_t>{200});
  ASSERT_TRUE(selection->TrySelect(300));
  EXPECT_FALSE(DrawerOf("300").IsSelected());
  view->SetDromakSelected(300, true);
  EXPECT_TRUE(DrawerOf("300").IsSelected());
  EXPECT_FALSE(Pulses(DrawerOf("300")));
  view->SetDromakSelected(999, true);
}

TEST_F(FightSquadPickerTest, TheTutorialFindsACardByItsIdAndTheHerosAsMinusOne) {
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
  engine::RectTransform& pulsing = *DrawerOf("300").rootT;
  engine::RectTransform& still = *DrawerOf("200").rootT;
  float lowest = 1;
  for (int i = 0; i < 40; ++i) {
    harness.RunFrames(1);
    lowest = std::min(lowest, pulsing.localScale().x);
    EXPECT_FLOAT_EQ(still.localScale().x, 1);
  }
  EXPECT_LT(lowest, 0.95f);
  EXPECT_GE(lowest, 0.9f - 1e-4f);
  view->gameObject().SetActive(false);
  EXPECT_TRUE(view->PulseSet().empty());
  EXPECT_FLOAT_EQ(pulsing.localScale().x, 1);
}

}  // namespace fight_ui_view_tests
