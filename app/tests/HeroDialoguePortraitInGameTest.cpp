#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/characterselection/CharacterScreen.h"
#include "ui/ICharacterScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace hero_dialogue_portrait_in_game_test {

// A new player chooses Vovan on the carousel; the first quest's greeting then has him answer Granny, and his
// line shows his name beside a portrait, as hers does, though no avatar has been chosen yet.
class HeroDialoguePortraitInGameTest : public BootedGameRuns {};

TEST_F(HeroDialoguePortraitInGameTest, TheChosenHerosLinesShowHisNameAndAPortraitBesideTheGrannys) {
  engine::LogCapture log;
  auto h = Boot(start, false, true);
  auto choice = ServiceLocator::Instance()->Get<ICharacterScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return choice->IsOpen(); }, 30)) << log.Dump();
  CharacterSelection::CharacterScreen* screen = nullptr;
  ASSERT_TRUE(ServiceLocator::Instance()->Get<IViewProvider>()->TryGet(screen));
  engine::ui::PointerEventData tap;
  screen->confirmButton->OnPointerClick(tap);
  h->RunFrames(2);
  ASSERT_FALSE(choice->IsOpen());

  // Granny's line, then Vovan's, each with its speaker's portrait on its own side.
  struct Shown {
    std::string name, line;
    bool portrait = false;
  };
  const auto shown = [] {
    const DialogueWindow* window = DialogueWindow::Current();
    Shown s;
    if (!window || !window->IsInDialogue()) return s;
    const bool left = !window->_dialogueLText->text().empty();
    s.name = (left ? window->_nameLText : window->_nameRText)->text();
    s.line = (left ? window->_dialogueLText : window->_dialogueRText)->text();
    const engine::ui::Image* portrait = left ? window->_leftCharacter.get() : window->_rightCharacter.get();
    s.portrait = portrait && portrait->sprite() && portrait->color().a > 0.99f;
    return s;
  };
  ASSERT_TRUE(h->RunUntil([&] { return shown().name == "Granny"; }, 10 * 60)) << log.Dump();
  h->RunFor(0.5);
  EXPECT_TRUE(shown().portrait) << "Granny's portrait";
  DialogueWindow::Current()->_skipButton->OnPointerClick(tap);
  ASSERT_TRUE(h->RunUntil([&] { return shown().name == "Vovan"; }, 10 * 60)) << shown().name;
  h->RunFor(0.5);
  const Shown vovan = shown();
  EXPECT_EQ(vovan.line, "Got it.");
  EXPECT_TRUE(vovan.portrait) << "Vovan's line has his portrait";
  EXPECT_EQ(DialogueWindow::Current()->_rightCharacter->sprite()->name(), "dromak_hero");
  Quit(*h);
}

}  // namespace hero_dialogue_portrait_in_game_test
