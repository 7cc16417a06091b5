#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ScreenCommands.h"
#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "core/ServiceLocator.h"
#include "engine/fs/File.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "hud/characterselection/CharacterScreen.h"
#include "ui/ICharacterScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"

namespace character_choice_in_game_test {

// A new player's first launch offers the hero carousel over the booting game; the confirmed hero is stored
// once the game has started and the next launch goes straight to the board.
class CharacterChoiceInGameTest : public BootedGameRuns {
 protected:
  static std::shared_ptr<ICharacterScreenController> Choice() {
    return ServiceLocator::Instance()->Get<ICharacterScreenController>();
  }
  static std::shared_ptr<IHeroStorage> Heroes() { return ServiceLocator::Instance()->Get<IHeroStorage>(); }
  static CharacterSelection::CharacterScreen* Screen() {
    CharacterSelection::CharacterScreen* screen = nullptr;
    ServiceLocator::Instance()->Get<IViewProvider>()->TryGet(screen);
    return screen;
  }
  static void Click(MButton_Click& button) {
    engine::ui::PointerEventData tap;
    button.OnPointerClick(tap);
  }
  std::string SaveText(const std::string& model) const {
    const std::string path = SaveFile(model);
    return engine::fs::FileExists(path) ? engine::fs::ReadAllText(path) : std::string();
  }
};

TEST_F(CharacterChoiceInGameTest, AFreshStartShowsTheCarouselAndTheConfirmedHeroIsStoredOnce) {
  {
    auto h = Boot(start, false, true);
    ASSERT_TRUE(h->PumpRealTime([] { return Choice()->IsOpen(); }, 30)) << "the carousel shows at boot";
    EXPECT_TRUE(Choice()->WasNewPlayerAtStartup());
    CharacterSelection::CharacterScreen* screen = Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->drawers.size(), 3u);
    std::string selected;
    const auto token = Choice()->CharacterSelected().Subscribe([&](const std::string& name) { selected = name; });
    // A script reads the confirm with the hero it confirms, so a scroll changes the waiting line.
    h->RunFrames(2);
    const auto before = app::WaitingScreenLine();
    ASSERT_TRUE(before);
    EXPECT_NE(before->find("Confirm \"Choose Vovan\""), std::string::npos) << *before;
    Click(*screen->scrollButtons[1]);
    h->RunFrames(2);
    const auto after = app::WaitingScreenLine();
    ASSERT_TRUE(after);
    EXPECT_NE(after->find("Confirm \"Choose Lyokha\""), std::string::npos) << *after;
    Click(*screen->confirmButton);
    h->RunFrames(2);
    EXPECT_FALSE(Choice()->IsOpen());
    EXPECT_EQ(Heroes()->HeroCharacter(), 1);
    EXPECT_EQ(Heroes()->HeroName(), "Lyokha");
    EXPECT_EQ(selected, "Lyokha");
    Choice()->CharacterSelected().Unsubscribe(token);
    Quit(*h);
  }
  EXPECT_FALSE(SaveText("HeroModel").empty());
  auto h = Boot(start, false, true);
  h->RunFor(3);
  EXPECT_FALSE(Choice()->IsOpen()) << "a hero with a character is not asked again";
  EXPECT_FALSE(Choice()->WasNewPlayerAtStartup());
  EXPECT_EQ(Heroes()->HeroCharacter(), 1);
  EXPECT_EQ(Heroes()->HeroName(), "Lyokha");
  Quit(*h);
}

// On the carousel a mouse stroke to the left brings the next hero to the centre: the game scene's swipe
// detector moves the selection and the spring glides the row of portraits to it; the confirm takes that hero.
TEST_F(CharacterChoiceInGameTest, AStrokeToTheLeftGlidesTheCarouselToTheNextHero) {
  auto h = Boot(start, false, true);
  ASSERT_TRUE(h->PumpRealTime([] { return Choice()->IsOpen(); }, 30)) << "the carousel shows at boot";
  CharacterSelection::CharacterScreen* screen = Screen();
  ASSERT_TRUE(screen);
  h->RunFor(1);
  EXPECT_EQ(screen->currentPosition, 0);
  EXPECT_NEAR(screen->spring.position(), 0.0f, 0.01f);
  const engine::Vector2 from(450, 500), to(90, 505);
  engine::Input::QueueMouseButton(0, true, from);
  h->RunFrames(1);
  engine::Input::QueueMouseButton(0, false, to);
  h->RunFrames(2);
  EXPECT_EQ(screen->currentPosition, 1);
  const float early = screen->spring.position();
  EXPECT_GT(early, -1.0f) << "the row glides rather than jumps";
  h->RunFor(2);
  EXPECT_NEAR(screen->spring.position(), -1.0f, 0.02f);
  Click(*screen->confirmButton);
  h->RunFrames(2);
  EXPECT_FALSE(Choice()->IsOpen());
  EXPECT_EQ(Heroes()->HeroCharacter(), 1);
  EXPECT_EQ(Heroes()->HeroName(), "Lyokha");
  Quit(*h);
}

}  // namespace character_choice_in_game_test
