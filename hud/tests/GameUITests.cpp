/*
 * Drives GameUI with a scripted roll machine and a simulated clock to check its roll lock, its
 * reset, its state changes and the wiring of its roll button. The fake machine and the HUD share
 * one hero: a thrown roll shows as ThrowingDice on that hero, and this decides whether the HUD
 * holds its lock or drops it at once. Time moves on when a test runs the harness, so the lock can
 * be seen on both sides of its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/HeroBehaviour.h"
#include "board/IDiceRollStateMachine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "hud/GameHud.h"
#include "hud/GameUI.h"
#include "tests/support/Harness.h"
#include "tests/support/HudLinkScope.h"
#include "ui/MButton.h"
#include "ui/UIContainer.h"

namespace game_ui_tests {

// Takes roll requests; a roll that throws puts the hero in ThrowingDice, as the move roll does.
class FakeMachine final : public IDiceRollStateMachine {
 public:
  HeroBehaviour* hero = nullptr;
  bool throws = true;
  int requests = 0;
  std::vector<EDiceRollContext> switches;

  EDiceRollContext CurrentContext() const override { return EDiceRollContext::Move; }
  void RequestRoll() override {
    ++requests;
    if (throws) hero->state = EHeroState::ThrowingDice;
  }
  // Notes the context alone, so a test can compare the switches in order; the view passed along is
  // ignored.
  void SwitchTo(EDiceRollContext context, IDiceRollView*) override { switches.push_back(context); }
};

class GameUITest : public ::testing::Test {
 protected:
  GameUITest() {
    // Members are initialised in their declared order, so harness and hudLink already exist when
    // these objects are created; keep them declared first.
    hud = &engine::GameObject::Create("hud").AddComponent<GameUI>();
    hud->GameCanvasGroup = &hud->gameObject().AddComponent<engine::ui::CanvasGroup>();
    hero = &engine::GameObject::Create("Hero").AddComponent<HeroBehaviour>();
    machine.hero = hero;
    hud->hero = hero;
    hud->diceRollStateMachine = &machine;
  }

  testing_support::Harness harness{0.01};
  testing_support::HudLinkScope hudLink;
  GameUI* hud = nullptr;
  HeroBehaviour* hero = nullptr;
  FakeMachine machine;
};

TEST_F(GameUITest, ARollThatThrowsKeepsTheHudLockedForItsTimeAndOneThatDoesNotUnlocksAtOnce) {
  hud->InvokeThrowDiceAction();
  EXPECT_EQ(machine.requests, 1);
  EXPECT_TRUE(hud->IsRollLocked());
  EXPECT_FALSE(hud->GameCanvasGroup->interactable);
  // 1.45 s is still inside the lock and 1.55 s is past it, which leaves the exact end a margin of
  // 0.1 s.
  harness.RunFor(1.45);
  EXPECT_TRUE(hud->IsRollLocked());
  harness.RunFor(0.1);
  EXPECT_FALSE(hud->IsRollLocked());
  EXPECT_TRUE(hud->GameCanvasGroup->interactable);

  // The fake never takes the hero out of ThrowingDice, so without this the refused roll would
  // still find the state left by the first one.
  hero->ResetState();
  machine.throws = false;  // no energy: the machine refuses the roll
  hud->InvokeThrowDiceAction();
  EXPECT_EQ(machine.requests, 2);
  EXPECT_FALSE(hud->IsRollLocked());
  EXPECT_TRUE(hud->GameCanvasGroup->interactable);
}

TEST_F(GameUITest, TheResetClearsTheHeroStateAndPutsTheMachineBackOnTheMoveRoll) {
  hero->PushState(EHeroState::ThrowingDice);
  hero->PushState(EHeroState::ViewingCard);
  hud->ResetThrowDiceAction();
  EXPECT_EQ(hero->state, EHeroState::None);
  EXPECT_EQ(hero->oldState, EHeroState::None);
  EXPECT_EQ(machine.switches, std::vector<EDiceRollContext>{EDiceRollContext::Move});
}

TEST_F(GameUITest, AStaleViewingCardIsClearedOnlyWhileTheHudIsOnTheBoard) {
  hero->PushState(EHeroState::ViewingCard);
  // The three checks change one condition at a time: off the board, on the board with the monitor
  // off, then on the board with it on, where the card state finally goes.
  hud->state = GameUI::EGameUIState::Home;
  hero->CheckState();
  EXPECT_EQ(hero->state, EHeroState::ViewingCard);
  hero->enableStateMonitor = false;
  hud->state = GameUI::EGameUIState::Vovurido;
  hero->CheckState();
  EXPECT_EQ(hero->state, EHeroState::ViewingCard);
  hero->enableStateMonitor = true;
  hero->CheckState();
  EXPECT_EQ(hero->state, EHeroState::None);
}

TEST_F(GameUITest, EverySwitchToAnotherStateRaisesStateChangedOnceAndTheSameStateRaisesNothing) {
  using S = GameUI::EGameUIState;
  std::vector<S> raised;
  hud->StateChanged.Subscribe([&](S next) {
    EXPECT_EQ(hud->state, next);  // the state is already switched when the event runs
    raised.push_back(next);
  });
  EXPECT_EQ(hud->state, S::Vovurido);
  // The list opens with the state the HUD already has, so five calls raise three events: the first
  // Vovurido and the second Tile are dropped.
  for (S next : {S::Vovurido, S::Tile, S::Tile, S::Fight, S::Vovurido}) hud->SetGameUIState(next);
  EXPECT_EQ(raised, (std::vector<S>{S::Tile, S::Fight, S::Vovurido}));
}

TEST_F(GameUITest, TheBuiltHudIsTheCurrentOneAndItsRollButtonRunsTheRollAction) {
  auto& parent = engine::GameObject::Create("root");
  GameHud::Build(parent.transform());
  GameUI* built = parent.GetComponentInChildren<GameUI>();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(GameUI::inst(), hud);  // the first HUD stays the current one
  ASSERT_TRUE(built->slotsPanelLeft && built->slotsPanelRight);
  EXPECT_EQ(built->slotsPanelLeft->gameObject().name(), "SlotsPanelLeft");
  EXPECT_EQ(built->slotsPanelRight->gameObject().name(), "SlotsPanelRight");
  // The widget columns hide with the board HUD's root.
  ASSERT_TRUE(built->mapRootT && built->mapRootT->Root);
  EXPECT_EQ(built->slotsPanelLeft->parent(), built->mapRootT->Root.get());
  EXPECT_EQ(built->slotsPanelRight->parent(), built->mapRootT->Root.get());
  auto* button = dynamic_cast<MButton_Click*>(built->rollButton.get());
  ASSERT_NE(button, nullptr);
  // The fixture's HUD holds the same hero and machine, so it is the lock on the built one that
  // shows which HUD ran the roll.
  built->hero = hero;
  built->diceRollStateMachine = &machine;
  button->OnClickEvent.Invoke();
  EXPECT_EQ(machine.requests, 1);
  EXPECT_TRUE(built->IsRollLocked());
  EXPECT_FALSE(button->interactable);
  harness.RunFor(1.6);
  EXPECT_TRUE(button->interactable);
}

}  // namespace game_ui_tests
