/*
 * Plays a fight-end dialogue through the overlay's dialogue window, using a stub controller that
 * knows a single id, and counts calls of the finish callback to show when it fires.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameFightEndDialogue.h"
#include "board/dialogue/DialogueWindow.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"
#include "ui/OverlayUI.h"

namespace game_fight_end_dialogue_tests {

// One dialogue, "d_known", of one line.
class OneDialogue final : public IDialogsController {
 public:
  std::shared_ptr<const DialogueInfo> GetDialogueInfo(std::string_view id) const override {
    // Null for any other id is what makes Play return false in the test.
    return id == "d_known" ? known : nullptr;
  }
  std::shared_ptr<DialogueInfo> known = [] {
    auto info = std::make_shared<DialogueInfo>();
    info->dialogueID = "d_known";
    info->steps.push_back({1, "boss_0", DialogueStep::ESide::Right, "line"});
    return info;
  }();
};

TEST(GameFightEndDialogue, AKnownDialoguePlaysInTheOverlaysWindowAndAnUnknownOneIsRefused) {
  testing_support::Harness h;
  h.Boot();
  app::GameFightEndDialogue dialogue(std::make_shared<OneDialogue>());
  int finished = 0;
  EXPECT_FALSE(dialogue.Play("d_unknown", [&finished] { ++finished; }));
  EXPECT_FALSE(DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue());

  ASSERT_TRUE(dialogue.Play("d_known", [&finished] { ++finished; }));
  DialogueWindow* window = DialogueWindow::Current();
  ASSERT_TRUE(window);
  EXPECT_EQ(OverlayUI::Current()->dialogueWindow.get(), window);
  EXPECT_TRUE(window->IsInDialogue());
  EXPECT_EQ(window->data.info->dialogueID, "d_known");
  // Still zero after both Play calls: the refused dialogue did not report an end, and the accepted
  // one has merely started.
  EXPECT_EQ(finished, 0);
  window->Skip();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(window->IsInDialogue());
  // The overlay is reached through a static accessor, so the test destroys it before it ends.
  engine::Object::DestroyImmediate(&OverlayUI::Current()->gameObject());
}

}  // namespace game_fight_end_dialogue_tests
