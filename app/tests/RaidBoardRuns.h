#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "characters/DromakCard.h"
#include "characters/IDromaksStorage.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/ui/DromakDeckView.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidButtonView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "hud/GameUI.h"
#include "tests/support/AnalyticsJournal.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIScreen.h"

// Runs that reach the daily raid from the board: the second launch of a player who chose a hero and whose
// hero's card has come to the raid's level, with the consent answered, on the board where the raid button shows.
class RaidBoardRuns : public BootedGameRuns {
 protected:
  // Boots that launch and waits for the raid button; fails the test (and answers the harness all the same)
  // when a step is not reached, so the caller stops on `HasFailure()`.
  std::unique_ptr<testing_support::Harness> BootToRaidButton(engine::LogCapture& log) {
    using testing_support::ModalPopupInput;
    LaunchOnceWithAHeroWhoReachedTheRaid();
    auto h = Boot(start);
    if (!h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) {
      ADD_FAILURE() << "no consent popup settled\n" << log.Dump();
      return h;
    }
    ModalPopupInput input(*h);
    if (!input.Tap(ModalPopupInput::Which::Ok) && !input.Tap(ModalPopupInput::Which::Confirm))
      ADD_FAILURE() << "the consent popup takes no tap";
    h->RunFor(1);
    RaidButtonView* button = RaidButton();
    if (!button) {
      ADD_FAILURE() << "the HUD has no raid button";
      return h;
    }
    if (!h->RunUntil([button] { return button->gameObject().activeInHierarchy(); }, 600))
      ADD_FAILURE() << "the raid button never shows\n" << log.Dump();
    return h;
  }

  // The hero's level at which the raid opens (the "raid_unlock" condition); a new player reaches it by the
  // board's fights.
  static constexpr std::int32_t kRaidUnlockHeroLevel = 5;
  // A first launch in which the player chose hero 1 and the hero's card has come to the raid's level.
  void LaunchOnceWithAHeroWhoReachedTheRaid() {
    auto h = Boot(start);
    const auto heroes = Service<IHeroStorage>();
    const auto roster = Service<IDromaksStorage>();
    ASSERT_TRUE(heroes && roster);
    heroes->SetHeroCharacter(1);
    const DromakCard* hero = roster->GetDromakCard(-1);
    ASSERT_TRUE(hero);
    DromakCard raised = *hero;
    raised.level = kRaidUnlockHeroLevel;
    roster->AddOrReplaceCard(raised);
    h->RunFrames(3);
    Quit(*h);
  }

  static RaidButtonView* RaidButton() {
    GameUI* hud = GameUI::inst();
    return hud && hud->raidButtonView ? hud->raidButtonView.get() : nullptr;
  }
  static UIScreen* Screen(ERaidScreenType type) {
    const auto screens = Service<IRaidScreenController>();
    return screens ? screens->GetScreen(type) : nullptr;
  }
  static bool Open(ERaidScreenType type) { return Screen(type) && Screen(type)->rootIsActive(); }
  static RaidLaunchScreen* LaunchScreen() {
    return dynamic_cast<RaidLaunchScreen*>(Screen(ERaidScreenType::LaunchScreen));
  }

  // Taps the raid button and waits for the launch screen and its opening tooltips.
  static bool TapRaidButtonToLaunchScreen(testing_support::Harness& h) {
    RaidButtonView* button = RaidButton();
    if (!button) return false;
    Tap(h, *button);
    if (!h.RunUntil([] { return Open(ERaidScreenType::LaunchScreen); }, 600)) return false;
    h.RunFor(0.3);
    return true;
  }

  static RaidBeforeFightScreen* BeforeFight() {
    return dynamic_cast<RaidBeforeFightScreen*>(Screen(ERaidScreenType::BeforeFightScreen));
  }
  static bool Shows(const engine::Component* part) { return part && part->gameObject().activeInHierarchy(); }
  // The saved raid, decrypted.
  engine::Json SavedRaid() const {
    if (!engine::fs::FileExists(SaveFile("RaidModel"))) return engine::Json::object();
    return ReadSave("RaidModel");
  }
  // A player with a gang: four recruits beside the hero, so the squad can take the raid's stages.
  static void RecruitGang(testing_support::Harness& h) {
    const auto roster = Service<IDromaksStorage>();
    ASSERT_TRUE(roster);
    for (const std::int32_t id : {5, 6, 7, 8}) {
      DromakCard recruit;
      recruit.ID = id;
      recruit.level = 15;
      recruit.rank = 1;
      roster->AddOrReplaceCard(recruit);
    }
    h.RunFrames(2);
  }
  // From the board: the raid button, the launch screen's start (or continue), and the stage preparation.
  static bool EnterRaid(testing_support::Harness& h) {
    if (!TapRaidButtonToLaunchScreen(h)) {
      ADD_FAILURE() << "the raid button opens no launch screen";
      return false;
    }
    Tap(h, *LaunchScreen()->startButton);
    const auto machine = Service<IRaidStateMachine>();
    if (!machine ||
        !h.RunUntil([&] { return machine->CurrentState() == ERaidState::BeforeFight && BeforeFight() &&
                                 BeforeFight()->rootIsActive(); },
                    1200)) {
      ADD_FAILURE() << "the launch screen's start reaches no stage preparation, the raid is in state "
                    << (machine ? engine::Enum::ToString(machine->CurrentState()) : std::string("-"));
      return false;
    }
    h.RunFor(0.5);
    return true;
  }
  // Boots to the raid button, gives the player a gang and enters the raid up to its stage preparation; fails
  // the test (and answers the harness all the same) when a step is not reached, so the caller stops on
  // `HasFailure()`.
  std::unique_ptr<testing_support::Harness> BootIntoRaidWithAGang(engine::LogCapture& log) {
    auto h = BootToRaidButton(log);
    if (::testing::Test::HasFailure()) return h;
    RecruitGang(*h);
    if (!EnterRaid(*h)) ADD_FAILURE() << "the raid was not entered\n" << log.Dump();
    return h;
  }
  // Taps unpicked standing cards until the squad holds five or none is left; answers the squad.
  static std::vector<std::int32_t> PickSquad(testing_support::Harness& h, RaidBeforeFightScreen& before) {
    const auto deck = Service<IPlayerDeckController>();
    for (const auto& drawer : before.dromakDeckView()->Drawers()) {
      if (deck->GetSelectedCount() == 5) break;
      if (!drawer || deck->IsDromakSelected(drawer->Card().ID) || Shows(drawer->_reviveButton.get())) continue;
      Tap(h, *drawer);
      h.RunFrames(2);
    }
    std::vector<std::int32_t> squad;
    for (const DromakCard& card : deck->GetSelectedCards()) squad.push_back(card.ID);
    return squad;
  }
  // Runs to the fight's end screen once it offers its claim (a won stage) or its retry (a lost one).
  static EndRaidFightScreen* WaitForFightEnd(testing_support::Harness& h) {
    const auto machine = Service<IRaidStateMachine>();
    if (!h.RunUntil([&] { return machine->CurrentState() == ERaidState::AfterFight; }, 60 * 60 * 5)) return nullptr;
    EndRaidFightScreen* end = nullptr;
    if (!h.RunUntil(
            [&] {
              const auto screens = Service<IRaidScreenController>();
              end = screens ? screens->EndFightScreen() : nullptr;
              return end && (Shows(end->claimButton.get()) || Shows(end->retryButton.get()));
            },
            60 * 20))
      return nullptr;
    return end;
  }
  // The names of the events in the run's analytics journal, in their order.
  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> names;
    for (const nlohmann::json& line : AnalyticsLines()) names.push_back(line.value("name", ""));
    return names;
  }
  // The journal's game events, whole.
  std::vector<nlohmann::json> AnalyticsLines() const {
    return testing_support::CloudAnalyticsEvents(data.Path());
  }
};
