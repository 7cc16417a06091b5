#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/RaidBoardRuns.h"
#include "board/Game.h"
#include "characters/DromakCard.h"
#include "characters/IDromaksStorage.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "economy/currency/Economy.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/raids/ERaidStatus.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IRaidTooltipController.h"
#include "features/raids/ui/DromakDeckView.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidButtonView.h"
#include "features/raids/ui/RaidDromakWindowView.h"
#include "features/raids/ui/RaidFightEndView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "features/tutorial/tooltips/TooltipView.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/ITooltipController.h"

namespace raid_playthrough_in_game_test {

class RaidPlaythroughInGameTest : public RaidBoardRuns {
 protected:
  // The before-fight screen is open in the edit mode (start and exit) or the quick mode (continue, edit).
  static bool InEditMode(const RaidBeforeFightScreen& screen) {
    return Shows(screen.startFightButton.get()) && !Shows(screen.continueButton.get());
  }
  static bool InQuickMode(const RaidBeforeFightScreen& screen) {
    return Shows(screen.continueButton.get()) && Shows(screen.editButton.get()) &&
           !Shows(screen.startFightButton.get());
  }
  // The raid character window a tester's info tap opened over the raid UI; null when none is open.
  static const RaidStatsSection* OpenUnitWindow(UIScreen*& window) {
    const auto screens = Service<IRaidScreenController>();
    const engine::Ref<engine::Transform> root = screens ? screens->RaidUiRoot() : engine::Ref<engine::Transform>();
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
      engine::GameObject& child = root->GetChild(i).gameObject();
      if (auto* plain = child.GetComponent<RaidDromakWindowView>()) {
        window = plain;
        return &plain->RaidStats();
      }
      if (auto* shards = child.GetComponent<RaidDromakWindowView_Shards>()) {
        window = shards;
        return &shards->RaidStats();
      }
    }
    return nullptr;
  }
  // After a won stage's claim: takes the first offered perk whenever the choice is up, until the squad stands
  // before `stage`.
  static bool RunOnToStage(testing_support::Harness& h, std::int32_t stage) {
    const auto machine = Service<IRaidStateMachine>();
    const auto raid = Service<IRaidController>();
    auto* choice = dynamic_cast<RaidPerksSelectionScreen*>(Screen(ERaidScreenType::PerksSelectionScreen));
    for (int step = 0; step < 60 * 40; ++step) {
      if (machine->CurrentState() == ERaidState::BeforeFight && BeforeFight() && BeforeFight()->rootIsActive() &&
          raid->CurrentStage() == stage) {
        h.RunFor(0.5);
        return true;
      }
      if (choice && choice->rootIsActive() && Shows(choice->cards.front().get())) {
        h.RunFor(0.3);
        Tap(h, *choice->cards.front()->button);
      }
      h.RunFrames(1);
    }
    return false;
  }
  // The saved health of each unit the save knows.
  std::map<std::int32_t, float> SavedHealth() const {
    std::map<std::int32_t, float> health;
    const engine::Json save = SavedRaid();
    if (save.contains("DromakInfo"))
      for (const auto& [key, info] : save["DromakInfo"].items()) health[std::stoi(key)] = info.value("Health", -1.0f);
    return health;
  }
  // The parameters of the journal's events of `name` (pairs of name and value), as name to value texts.
  std::vector<std::map<std::string, std::string>> EventParams(const std::string& name) const {
    std::vector<std::map<std::string, std::string>> all;
    for (const nlohmann::json& line : AnalyticsLines()) {
      if (line.value("name", "") != name) continue;
      std::map<std::string, std::string> params;
      if (line.contains("params") && line["params"].is_array())
        for (const nlohmann::json& pair : line["params"]) {
          if (!pair.is_array() || pair.size() != 2) continue;
          const nlohmann::json& value = pair[1];
          params[pair[0].get<std::string>()] = value.is_string() ? value.get<std::string>() : value.dump();
        }
      all.push_back(std::move(params));
    }
    return all;
  }
};

// A raid's first stage played by taps: the launch screen's start shows the loading screen, then the before-fight
// screen in the edit mode; taps on cards pick the squad (a tester's info tap shows a picked unit's fighter
// against its card); FIGHT runs the battle; the fight's end shows the stage's rewards, the perk choice follows,
// the squad walks to the next spawn and the before-fight screen comes back in the quick mode. The saved raid
// is at stage 2 with the squad's health from the fight, and the journal holds the stage's raid events.
TEST_F(RaidPlaythroughInGameTest, AStageIsPlayedThroughByTapsAndTheRunGoesOnToTheNextStage) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  RecruitGang(*h);
  ASSERT_TRUE(TapRaidButtonToLaunchScreen(*h)) << log.Dump();
  const auto machine = Service<IRaidStateMachine>();
  const auto raid = Service<IRaidController>();
  ASSERT_TRUE(machine && raid);

  // Start: the loading screen covers the raid scene's set-up, then the stage waits in the edit mode.
  Tap(*h, *LaunchScreen()->startButton);
  bool loadingSeen = false;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        loadingSeen = loadingSeen || Open(ERaidScreenType::Loading);
        return machine->CurrentState() == ERaidState::BeforeFight && BeforeFight() && BeforeFight()->rootIsActive();
      },
      1200))
      << log.Dump();
  EXPECT_TRUE(loadingSeen);
  h->RunFor(0.5);
  EXPECT_FALSE(Open(ERaidScreenType::Loading));
  RaidBeforeFightScreen& before = *BeforeFight();
  EXPECT_TRUE(InEditMode(before));
  EXPECT_EQ(before.stageTexts.front()->text(), "1 / " + std::to_string(raid->TotalStages()));

  // Taps pick the squad: the cards in their order, each selected by its tap, up to the squad's five.
  const auto deck = Service<IPlayerDeckController>();
  ASSERT_TRUE(deck);
  std::vector<std::int32_t> picked;
  for (const auto& drawer : before.dromakDeckView()->Drawers()) {
    if (picked.size() == 5) break;
    if (!drawer || deck->IsDromakSelected(drawer->Card().ID)) continue;
    Tap(*h, *drawer);
    h->RunFrames(2);
    if (deck->IsDromakSelected(drawer->Card().ID)) picked.push_back(drawer->Card().ID);
  }
  ASSERT_FALSE(picked.empty()) << "no card took a tap\n" << log.Dump();
  ASSERT_TRUE(before.startFightButton->interactable) << "the fight button follows the squad";

  // A tester's info tap on a picked card opens its window with the unit's fighter against its card.
  FightDromakCardDrawerWithHealth* first = nullptr;
  for (const auto& drawer : before.dromakDeckView()->Drawers())
    if (drawer && drawer->Card().ID == picked.front()) first = drawer.get();
  ASSERT_TRUE(first && Shows(first->_infoButton.get())) << "a picked card shows its info button to a tester";
  Tap(*h, *first->_infoButton);
  h->RunFor(0.5);
  UIScreen* window = nullptr;
  const RaidStatsSection* stats = OpenUnitWindow(window);
  ASSERT_TRUE(stats) << log.Dump();
  ASSERT_TRUE(stats->fighter) << "the unit stands in the fight being prepared";
  EXPECT_GT(stats->fighter->maxHealth, 0);
  EXPECT_GT(stats->fighter->damage, 0);
  EXPECT_GT(stats->fighter->attackCooldown, 0);
  EXPECT_EQ(stats->rows.size(), 6u);
  window->Show(false);
  h->RunFor(0.5);
  EXPECT_FALSE(OpenUnitWindow(window)) << "the window goes when it closes";

  // FIGHT runs the battle to its end.
  const std::int64_t roubles = Economy::Get(EItemType::RUB).amount;
  Tap(*h, *before.startFightButton);
  h->RunFrames(2);
  EXPECT_EQ(machine->CurrentState(), ERaidState::Fight);
  ASSERT_TRUE(h->RunUntil([&] { return machine->CurrentState() == ERaidState::AfterFight; }, 60 * 60 * 5))
      << log.Dump();

  // The fight's end: a won stage shows the win, then its rewards until claimed.
  EndRaidFightScreen* end = nullptr;
  bool winShown = false;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        const auto screens = Service<IRaidScreenController>();
        end = screens ? screens->EndFightScreen() : nullptr;
        winShown = winShown || (end && end->decorationsView->winDecorations->activeInHierarchy());
        return end && (Shows(end->claimButton.get()) || Shows(end->retryButton.get()));
      },
      60 * 20))
      << log.Dump();
  ASSERT_TRUE(Shows(end->claimButton.get())) << "the first stage is won by the picked squad\n" << log.Dump();
  EXPECT_TRUE(winShown);
  EXPECT_TRUE(Shows(end->rewardView.get()));
  EXPECT_GT(Economy::Get(EItemType::RUB).amount, roubles) << "the stage's roubles are granted";
  Tap(*h, *end->claimButton);

  // The perk choice, then the walk to the next spawn and the stage in the quick mode.
  auto* choice = dynamic_cast<RaidPerksSelectionScreen*>(Screen(ERaidScreenType::PerksSelectionScreen));
  ASSERT_TRUE(choice);
  ASSERT_TRUE(h->RunUntil([&] { return choice->rootIsActive(); }, 60 * 10)) << log.Dump();
  h->RunFor(0.3);
  const auto storage = Service<IRaidStorage>();
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->PerksUnclaimedCount(), 1) << "owed before the choice";
  ASSERT_TRUE(Shows(choice->cards.front().get()));
  Tap(*h, *choice->cards.front()->button);
  bool walked = false;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        walked = walked || machine->CurrentState() == ERaidState::MovingToNextPoint;
        return machine->CurrentState() == ERaidState::BeforeFight && before.rootIsActive();
      },
      60 * 30))
      << log.Dump();
  EXPECT_TRUE(walked);
  h->RunFor(0.5);
  EXPECT_TRUE(InQuickMode(before));
  EXPECT_EQ(before.stageTexts.front()->text(), "2 / " + std::to_string(raid->TotalStages()));

  // The save, once written: the next stage with no attempt yet, the perk taken, the picked units' health as
  // the fight left it.
  EXPECT_TRUE(h->PumpRealTime(
      [&] {
        const engine::Json saved = SavedRaid();
        return saved.value("CurrentStage", -1) == 2 && saved.value("IsSwapTooltipShown", false) &&
               saved.contains("ActivePerks") && saved["ActivePerks"].size() == 1;
      },
      20));
  const engine::Json save = SavedRaid();
  EXPECT_EQ(save.value("CurrentStage", -1), 2);
  EXPECT_EQ(save.value("AttemptsOnCurrentStage", -1), 0);
  EXPECT_EQ(save.value("PerksUnclaimedCount", -1), 0);
  EXPECT_EQ(save.value("IsBattleInProgress", true), false);
  EXPECT_EQ(save.value("IsSwapTooltipShown", false), true);
  ASSERT_TRUE(save.contains("ActivePerks"));
  EXPECT_EQ(save["ActivePerks"].size(), 1u);
  ASSERT_TRUE(save.contains("DromakInfo"));
  for (const std::int32_t id : picked) {
    SCOPED_TRACE(id);
    const std::string key = std::to_string(id);
    ASSERT_TRUE(save["DromakInfo"].contains(key));
    const float health = save["DromakInfo"][key].value("Health", -1.0f);
    EXPECT_GE(health, 0.0f);
    EXPECT_LE(health, 1.0f);
  }

  // The journal: the run's start, the battle's start and the won stage, each naming the raid and its stage.
  const auto events = AnalyticsEvents();
  std::vector<std::string> raidEvents;
  std::copy_if(events.begin(), events.end(), std::back_inserter(raidEvents),
               [](const std::string& name) { return name.rfind("raid_", 0) == 0; });
  EXPECT_EQ(raidEvents, (std::vector<std::string>{"raid_start", "raid_battle_start", "raid_progress_victory"}))
      << testing::PrintToString(events);
  const auto battles = EventParams("raid_battle_start");
  ASSERT_EQ(battles.size(), 1u);
  EXPECT_EQ(battles[0].at("raid_stage"), "1");
  const auto victories = EventParams("raid_progress_victory");
  ASSERT_EQ(victories.size(), 1u);
  EXPECT_EQ(victories[0].at("raid_stage"), "1");
  EXPECT_EQ(victories[0].at("raid_ID"), battles[0].at("raid_ID"));
  Quit(*h);
}

// The raid's tooltips in the booted game: the raid button's hint shows its bubble beside the HUD's raid button,
// and the launch screen's difficulty hint beside its difficulty picker, each found through the place lookup.
TEST_F(RaidPlaythroughInGameTest, TheRaidsTooltipsShowTheirBubblesBesideTheRaidButtonAndTheDifficultyPicker) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  const auto tooltips = Service<IRaidTooltipController>();
  const auto views = Service<IViewProvider>();
  const auto bubbles = Service<ITooltipController>();
  ASSERT_TRUE(tooltips && views && bubbles);
  const auto bubble = [&views]() -> TooltipView* {
    TooltipView* view = nullptr;
    return views->TryGet(view) && view->gameObject().activeSelf() ? view : nullptr;
  };
  const auto screenRect = [](const engine::RectTransform& rect) {
    return engine::ui::RectTransformUtility::ScreenRectOf(rect);
  };
  // Beside: on one side of the spot, clear of it, and on screen.
  const auto beside = [](const engine::Rect& shown, const engine::Rect& spot) {
    const bool side = shown.xMax() <= spot.xMin() + 1 || shown.xMin() >= spot.xMax() - 1 ||
                      shown.yMax() <= spot.yMin() + 1 || shown.yMin() >= spot.yMax() - 1;
    const bool near = std::abs(shown.center().x - spot.center().x) < shown.width + spot.width &&
                      std::abs(shown.center().y - spot.center().y) < shown.height + spot.height;
    return side && near && shown.xMin() >= 0 && shown.xMax() <= engine::Screen::width() && shown.yMin() >= 0 &&
           shown.yMax() <= engine::Screen::height();
  };

  h->RunFor(0.5);
  bubbles->Hide();
  h->RunFor(0.5);
  tooltips->ShowHudButtonTooltip();
  ASSERT_TRUE(h->RunUntil([&] { return bubble() != nullptr; }, 30)) << log.Dump();
  EXPECT_EQ(bubble()->_text->text(), "Raids: lead your gang through a chain of fights for big prizes.");
  const engine::Rect raidButton = screenRect(*RaidButton()->gameObject().rectTransform());
  EXPECT_TRUE(beside(screenRect(*bubble()->_bg->gameObject().rectTransform()), raidButton))
      << screenRect(*bubble()->_bg->gameObject().rectTransform()).ToString() << " by " << raidButton.ToString();
  bubbles->Hide();
  h->RunFor(0.5);

  RecruitGang(*h);
  ASSERT_TRUE(TapRaidButtonToLaunchScreen(*h)) << log.Dump();
  h->RunFor(1.5);
  if (!bubble()) tooltips->ShowDifficultyLevelTooltip();
  ASSERT_TRUE(h->RunUntil([&] { return bubble() != nullptr; }, 30)) << log.Dump();
  EXPECT_EQ(bubble()->_text->text(), "Pick how hard the raid is: harder raids pay more.");
  const engine::Rect picker = screenRect(*LaunchScreen()->DifficultyLevelPlaceholder().PlaceRect);
  EXPECT_TRUE(beside(screenRect(*bubble()->_bg->gameObject().rectTransform()), picker))
      << screenRect(*bubble()->_bg->gameObject().rectTransform()).ToString() << " by " << picker.ToString();

  EXPECT_FALSE(log.ContainsPart("no provider for Raid_")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Placeholder rect is missing")) << log.Dump();
  Quit(*h);
}

// A raid stage lost. The first two stages are won (the tester's WIN); on the third the hero alone loses the
// fight: the defeat title shows with its retry, which brings the stage back in the edit
// mode with the knocked-out hero out of the squad. A revive popup opened then goes when the raid is left, and the
// save keeps the stage with the hero knocked out.
TEST_F(RaidPlaythroughInGameTest, ALostStageRetriesInTheEditModeAndItsRevivePopupGoesWithTheRaid) {
  engine::LogCapture log;
  auto h = BootIntoRaidWithAGang(log);
  if (HasFailure()) return;
  std::int32_t stages = Service<IRaidController>()->TotalStages();
  ASSERT_GT(stages, 2);
  RaidBeforeFightScreen* before = BeforeFight();
  ASSERT_TRUE(Shows(before->defeatButton.get()) && Shows(before->victoryButton.get()))
      << "the booted game is a tester's build";
  const auto drawerOf = [](std::int32_t id) -> FightDromakCardDrawerWithHealth* {
    for (const auto& drawer : BeforeFight()->dromakDeckView()->Drawers())
      if (drawer && drawer->Card().ID == id) return drawer.get();
    return nullptr;
  };
  // Stage 1, won.
  ASSERT_FALSE(PickSquad(*h, *before).empty());
  Tap(*h, *before->victoryButton);
  EndRaidFightScreen* end = WaitForFightEnd(*h);
  ASSERT_TRUE(end && Shows(end->claimButton.get())) << log.Dump();
  Tap(*h, *end->claimButton);
  ASSERT_TRUE(RunOnToStage(*h, 2)) << log.Dump();
  // Stage 2, won.
  Tap(*h, *BeforeFight()->victoryButton);
  end = WaitForFightEnd(*h);
  ASSERT_TRUE(end && Shows(end->claimButton.get())) << log.Dump();
  Tap(*h, *end->claimButton);
  ASSERT_TRUE(RunOnToStage(*h, 3)) << log.Dump();

  // Stage 3, the hero alone: lost.
  before = BeforeFight();
  ASSERT_TRUE(InQuickMode(*before));
  before->editButton->onClick.Invoke();
  h->RunFrames(2);
  const auto deck = Service<IPlayerDeckController>();
  // The player's own card, at the raid's opening level beside the level-15 recruits.
  std::int32_t hero = 0;
  std::int32_t heroLevel = 0;
  for (const DromakCard& card : deck->GetAllAvailableCards())
    if (heroLevel == 0 || card.level < heroLevel) {
      hero = card.ID;
      heroLevel = card.level;
    }
  ASSERT_EQ(heroLevel, kRaidUnlockHeroLevel);
  // A card's taps are a moment apart, as a player's are: the button lets a repeat in quick succession go.
  for (const DromakCard& card : deck->GetSelectedCards())
    if (card.ID != hero) {
      Tap(*h, *drawerOf(card.ID));
      h->RunFor(0.3);
    }
  // The hero's card is the deck's first, where a tester's build lays its WIN and LOSE buttons over it: its
  // button is pressed in place of a tap.
  if (!deck->IsDromakSelected(hero)) drawerOf(hero)->mainButton->OnClickEvent.Invoke();
  h->RunFor(0.3);
  ASSERT_EQ(deck->GetSelectedCount(), 1);
  ASSERT_TRUE(deck->IsDromakSelected(hero));
  Tap(*h, *before->startFightButton);
  end = WaitForFightEnd(*h);
  ASSERT_TRUE(end) << log.Dump();
  ASSERT_TRUE(Shows(end->retryButton.get())) << "the hero alone loses the third stage\n" << log.Dump();
  auto* lost = dynamic_cast<RaidFightEndView*>(end->fightEndSubview.get());
  ASSERT_TRUE(lost);
  EXPECT_TRUE(Shows(lost));
  EXPECT_EQ(lost->titleText->text(), "Defeat");
  Tap(*h, *end->retryButton);
  const auto machine = Service<IRaidStateMachine>();
  ASSERT_TRUE(h->RunUntil([&] { return machine->CurrentState() == ERaidState::BeforeFight && before->rootIsActive(); },
                          60 * 10))
      << log.Dump();
  h->RunFor(0.5);
  EXPECT_TRUE(InEditMode(*before)) << "a lost stage is arranged anew";
  EXPECT_FALSE(Shows(lost));
  EXPECT_EQ(deck->GetSelectedCount(), 0) << "the knocked-out hero left the squad";
  EXPECT_FALSE(before->startFightButton->interactable);
  EXPECT_EQ(before->stageTexts.front()->text(), "3 / " + std::to_string(stages));
  EXPECT_EQ(Service<IRaidPlayerHealthController>()->GetDromakHealth(hero), 0.0f);

  // The knocked-out card's press opens its revive; leaving the raid closes it with the raid.
  drawerOf(hero)->mainButton->OnClickEvent.Invoke();
  ASSERT_TRUE(h->RunUntil([] { return Open(ERaidScreenType::ReviveScreen); }, 120)) << log.Dump();
  // The back key's way out: the before-fight screen's exit, with the popup still up.
  before->exitButton->OnClickEvent.Invoke();
  ASSERT_TRUE(h->RunUntil(
      [&] { return machine->CurrentState() == ERaidState::Exit && Game::gameMode == GameMode::Vovurido; }, 600))
      << log.Dump();
  h->RunFor(0.5);
  EXPECT_FALSE(Open(ERaidScreenType::ReviveScreen)) << "the revive popup went with the raid";

  // The stage waits at the launch screen, its save on the same stage with the hero knocked out.
  EXPECT_TRUE(h->PumpRealTime(
      [&] {
        const auto health = SavedHealth();
        return SavedRaid().value("CurrentStage", -1) == 3 && health.contains(hero) && health.at(hero) == 0.0f;
      },
      20));
  Quit(*h);
}

}  // namespace raid_playthrough_in_game_test
