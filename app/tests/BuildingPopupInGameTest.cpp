#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/windows/BuildingPopupController.h"
#include "board/windows/IBuildingPopupController.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/BuildingLootSubview.h"
#include "economy/presentation/BuildingRewardPopup.h"
#include "economy/presentation/ResultView.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace building_popup_in_game_test {

// The whole game: kiosks bought on the board announce themselves one after the other in the building popup,
// each with its banner and the kiosk purchase texts, closing by itself after 3 seconds.
class BuildingPopupInGameTest : public BootedGameRuns {
 protected:
  static BuildingPopupController* Popups() {
    return dynamic_cast<BuildingPopupController*>(Service<IBuildingPopupController>().get());
  }
  static BuildingRewardPopup* View() {
    return Popups() ? dynamic_cast<BuildingRewardPopup*>(Popups()->View()) : nullptr;
  }
  static bool Open() { return View() && View()->gameObject().activeSelf(); }
  // The building subview on screen, or null.
  static BuildingLootSubview* Shown() {
    BuildingRewardPopup* view = View();
    if (!view || view->ActiveViews().empty()) return nullptr;
    return dynamic_cast<BuildingLootSubview*>(view->ActiveViews().back().get());
  }
};

TEST_F(BuildingPopupInGameTest, BoughtKiosksShowTheBuildingPopupOneAfterTheOtherEachClosingAfterThreeSeconds) {
  engine::LogCapture log;
  auto h = Boot(start);
  StopAchievementTrackers();
  ASSERT_TRUE(Popups()) << "the buildings' installer binds the popup";
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console && console->Execute("kiosks_unlock_all").ok) << log.Dump();
  // The popup has shown once its close button is up.
  ASSERT_TRUE(h->PumpRealTime([] { return Open() && Shown() && Popups()->ShowId() >= 1; }, 60)) << log.Dump();
  const std::int32_t first = Popups()->ShowId();
  BuildingLootSubview& building = *Shown();
  EXPECT_TRUE(building._icon->sprite()) << "the kiosk's banner";
  ASSERT_TRUE(building._resultView && building._resultView->_titleText && building._resultView->_titleDownText);
  EXPECT_EQ(building._resultView->_titleText->text(), "KIOSK ACQUIRED");
  EXPECT_EQ(building._resultView->_titleDownText->text(), "The building is yours now and brings in income every lap.");

  // The next kiosk's popup follows once this one has closed by itself.
  h->RunFor(2.5);
  EXPECT_EQ(Popups()->ShowId(), first);
  ASSERT_TRUE(h->RunUntil([&] { return Popups()->ShowId() == first + 1; }, 120)) << log.Dump();
  EXPECT_TRUE(Open());
  Quit(*h);
}

}  // namespace building_popup_in_game_test
