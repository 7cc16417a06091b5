#pragma once

#include <gtest/gtest.h>

#include "app/tests/BootedGameRuns.h"
#include "characters/gang/GangScreenController.h"
#include "engine/LogCapture.h"
#include "hud/GameUI.h"
#include "ui/IGangScreenController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/ReadinessSource.h"

// Runs that open the gang screen as a player does, through the HUD's GANG button once it takes taps.
class GangScreenRuns : public BootedGameRuns {
 protected:
  // The gang screen's controller once the screen shows; null (with the test failed) when a step is not reached.
  static GangScreenController* OpenGangFromTheHud(testing_support::Harness& h, engine::LogCapture& log) {
    GameUI* hud = GameUI::inst();
    auto* gang = dynamic_cast<GangScreenController*>(Service<IGangScreenController>().get());
    if (!hud || !gang) {
      ADD_FAILURE() << "no HUD or gang screen controller";
      return nullptr;
    }
    if (!h.PumpRealTime([&] { return dynamic_cast<IReadinessSource&>(*gang).IsReady(); }, 60) ||
        !h.PumpRealTime([&] { return hud->gangButton->interactable(); }, 30)) {
      ADD_FAILURE() << "the gang screen never gets ready\n" << log.Dump();
      return nullptr;
    }
    h.RunFor(1);
    Tap(h, *hud->gangButton);
    if (!h.PumpRealTime([&] { return gang->IsGangVisible(); }, 30)) {
      ADD_FAILURE() << "GANG opens no gang screen\n" << log.Dump();
      return nullptr;
    }
    return gang;
  }
};
