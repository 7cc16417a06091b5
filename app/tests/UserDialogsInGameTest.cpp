/*
 * Opens a yes/cancel question through the dialog service and answers it with a simulated click,
 * checking that the callback runs once and the message screen closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/IUserDialogs.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIScreen.h"
#include "ui/screens/MessageScreen.h"

namespace user_dialogs_in_game_test {

class UserDialogsInGameTest : public BootedGameRuns {};

TEST_F(UserDialogsInGameTest, AQuestionShowsTheShippedTermsAndSoundsAndATapOnYesAnswersIt) {
  const auto h = Boot(start);
  // Capture starts after the boot, so the sound check below sees only what the dialog logs.
  engine::LogCapture log;
  int yes = 0;
  ServiceLocator::Instance()->Get<IUserDialogs>()->YesCancel("Sell the kiosk?", [&] { ++yes; });
  MessageScreen& screen = *OverlayUI::inst().messageScreen;
  ASSERT_TRUE(screen.rootIsActive());
  std::vector<std::string> labels;
  // The order matters as well as the text: "Yes" comes second, which is why the click below goes
  // to index 1.
  for (const auto& button : *screen.buttons) labels.push_back(button->buttonText->text());
  EXPECT_EQ(labels, (std::vector<std::string>{"Cancel", "Yes"}));
  EXPECT_FALSE(log.ContainsPart("sound!")) << "both click sounds ship";

  // Runs one frame more than the guard count, so the click does not fall within the guard.
  h->RunFrames(UIScreen::TapGuardFrames + 1);
  const MButton_Click& button = *(*screen.buttons)[1];
  engine::InputScript(1).Click(
      engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, button.transform().position()));
  h->RunFrames(3);
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(screen.rootIsActive());
  Quit(*h);
}

}  // namespace user_dialogs_in_game_test
