#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/ui/RaidButtonView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "hud/GameUI.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/UIScreen.h"

// Runs that reach the daily raid from the board: the second launch of a player who chose a hero, with the
// consent answered, on the board where the raid button shows.
class RaidBoardRuns : public BootedGameRuns {
 protected:
  // Boots that launch and waits for the raid button; fails the test (and answers the harness all the same)
  // when a step is not reached, so the caller stops on `HasFailure()`.
  std::unique_ptr<testing_support::Harness> BootToRaidButton(engine::LogCapture& log) {
    using testing_support::ModalPopupInput;
    LaunchOnceWithAHeroChosen();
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

  // The names of the events in the run's analytics journal, in their order.
  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> names;
    for (const nlohmann::json& line : AnalyticsLines()) names.push_back(line.value("name", ""));
    return names;
  }
  // The journal's game events, whole.
  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(data.Path() + "/analytics.jsonl");
    std::string text;
    while (std::getline(in, text)) {
      auto line = nlohmann::json::parse(text, nullptr, false);
      if (!line.is_discarded() && line.value("sdk", "") == "cloud" && line.value("op", "") == "event")
        lines.push_back(std::move(line));
    }
    return lines;
  }
};
