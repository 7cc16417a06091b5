#pragma once

#include <memory>

#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "features/homeinterior/HomeController.h"
#include "features/homeinterior/IHomeController.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "hud/GameUI.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

// Booted runs that go into the home as the player does: from the HUD's home button.
class HomeRuns : public BootedGameRuns {
 protected:
  static std::shared_ptr<HomeController> Home() {
    return std::dynamic_pointer_cast<HomeController>(Service<IHomeController>());
  }
  // Taps the HUD's home button, waits for the home HUD and taps through the first visit's tutorial.
  static HomeUIView& OpenHome(testing_support::Harness& h, const engine::LogCapture& log) {
    GameUI* hud = GameUI::inst();
    EXPECT_TRUE(h.PumpRealTime([&] { return hud->homeButton->interactable(); }, 30)) << log.Dump();
    h.RunFor(1);
    Tap(h, *hud->homeButton);
    EXPECT_TRUE(h.PumpRealTime([&] { return Home()->Visible(); }, 60)) << log.Dump();
    HomeUIView& homeHud = *Home()->View()->HomeUI();
    if (homeHud.tutorialGroup->activeSelf()) {
      Tap(h, *homeHud.tutorialButton);
      Tap(h, *homeHud.tutorialButton);
      h.RunFor(1);
    }
    return homeHud;
  }
};
