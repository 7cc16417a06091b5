#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RichText.h"
#include "features/liveops/pvp/PvpScreenUIController.h"
#include "features/liveops/pvp/PvpStartPopupUIController.h"
#include "features/liveops/pvp/ui/PvpCardViews.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "app/tests/ScreenTaps.h"
#include "tests/support/Harness.h"

// What the booted PvP runs do on the PvP screen as a player would.
namespace pvp_screen_runs {

inline std::shared_ptr<PvpScreenUIController> Screen() {
  return ServiceLocator::Instance()->Get<PvpScreenUIController>();
}

// The sprites a text draws inline, its named styles expanded by the game's style sheet.
inline std::vector<std::string> InlineSprites(const std::string& text) {
  std::vector<std::string> sprites;
  for (const auto& e : engine::ui::RichText::Parse(text, engine::Color::white(), 20).elements)
    if (e.kind == engine::ui::TextElement::Kind::Sprite) sprites.push_back(e.spriteName);
  return sprites;
}

// Runs until the PvP screen shows, tapping the run's start popup away at its close button's screen point
// when it comes first; true once the screen shows. `popupSeen` tells whether the start popup came.
inline bool RunUntilScreenShows(testing_support::Harness& h, bool* popupSeen = nullptr, int frames = 60 * 60) {
  const auto screen = Screen();
  const auto popup = ServiceLocator::Instance()->Get<PvpStartPopupUIController>();
  return h.RunUntil(
      [&] {
        PvpStartPopupView* start = popup->View();
        if (start && start->IsVisible() && !start->closeButtons.empty() &&
            screen_taps::WhatCovers(*start->closeButtons.back()).empty()) {
          if (popupSeen) *popupSeen = true;
          screen_taps::TapControl(h, *start->closeButtons.back());
        }
        return screen->IsOpen();
      },
      frames);
}

// Closes the season's start popup and the PvP screen when they show, as a player who is after something else
// does (the login history holds the popup queue until its screen is closed).
inline void CloseWhenShown() {
  auto* locator = ServiceLocator::Instance();
  const auto popup = locator ? locator->Get<PvpStartPopupUIController>() : nullptr;
  if (popup && popup->View() && popup->View()->IsVisible()) popup->View()->Close();
  const auto screen = locator ? locator->Get<PvpScreenUIController>() : nullptr;
  if (screen && screen->IsOpen()) screen->Close();
}

// Taps the screen's close button at its screen point.
inline void TapClose(testing_support::Harness& h) {
  screen_taps::TapControlOnceUncovered(h, *Screen()->View()->closeButton);
  h.RunFrames(2);
}

// Taps the card of opponent `id` on the open screen's fight tab at its screen point; false (and a failed test)
// when the tab shows no such card or the tap cannot reach it.
inline bool TapOpponentCard(testing_support::Harness& h, const std::string& id) {
  for (PvpOpponentCardView* card : Screen()->View()->AttackTab()->Cards())
    if (card->gameObject().activeInHierarchy() && card->OpponentId() == id)
      return screen_taps::TapControlOnceUncovered(h, *card->button);
  ADD_FAILURE() << "the PvP screen shows no card of opponent " << id;
  return false;
}

}  // namespace pvp_screen_runs
