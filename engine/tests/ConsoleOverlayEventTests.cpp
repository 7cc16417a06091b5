/*
 * Feeds hand-built SDL events to the console overlay through RouteToConsole and checks the
 * returned flag: true means the console kept the event, false that it is left to the game. The
 * fixture's echo command appends its argument to a string, which shows what the Enter key really
 * ran. Further cases cover the switching of text input around opening and closing, and the
 * wrapping of long lines with a made-up width function.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/console/DebugConsole.h"
#include "tests/support/Harness.h"

namespace console_overlay_event_tests {

using Overlay = engine::console::ConsoleOverlay;

// A nonzero repeat marks the key-down events that a held key produces; the defaults describe a
// fresh press.
SDL_Event Key(SDL_Keycode sym, bool down = true, int repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.repeat = static_cast<Uint8>(repeat);
  return e;
}

SDL_Event Text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the field holds. The event was zeroed, so the text stays
  // terminated even when it is cut.
  std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
  return e;
}

class ConsoleOverlayEvents : public ::testing::Test {
 protected:
  ConsoleOverlayEvents() {
    // The handler writes to a member declared later, which is fine because the constructor's body
    // runs after all members exist.
    console->Add("echo", "", [this](std::string s) { ran += s + ";"; });
  }
  testing_support::Harness h;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  Overlay overlay{console};
  std::string ran;

  // As the window hands its events over.
  bool Route(const SDL_Event& event) { return engine::SdlBackend::RouteToConsole(overlay, event); }
};

TEST_F(ConsoleOverlayEvents, BackquoteTogglesAndItsOwnTextIsNotTyped) {
  EXPECT_TRUE(Route(Key(SDLK_BACKQUOTE)));
  EXPECT_TRUE(overlay.IsVisible());
  EXPECT_TRUE(Route(Text("`"))) << "the toggling key's text is swallowed";
  EXPECT_TRUE(Route(Key(SDLK_BACKQUOTE, false)));
  EXPECT_TRUE(Route(Key(SDLK_BACKQUOTE, true, 1))) << "auto-repeat";
  EXPECT_TRUE(overlay.IsVisible()) << "a held key does not flicker the overlay";
  EXPECT_EQ(overlay.InputLine(), "");

  Route(Key(SDLK_BACKQUOTE));
  EXPECT_FALSE(overlay.IsVisible());
  EXPECT_TRUE(Route(Text("`")));
  EXPECT_FALSE(Route(Text("`"))) << "a later backquote typed into a game field passes";

  // With text input off the toggle brings no text: the next backquote typed elsewhere is not eaten.
  Route(Key(SDLK_BACKQUOTE));
  // These two presses open and close the overlay with no text event in between, so the overlay is
  // still expecting the toggle's own text.
  Route(Key(SDLK_BACKQUOTE));
  // Another key's press must end that expectation; otherwise the backquote below would be
  // swallowed.
  Route(Key(SDLK_a));
  EXPECT_FALSE(Route(Text("`")));
}

TEST_F(ConsoleOverlayEvents, WhileVisibleTextAndConsoleKeysStayOutOfTheGame) {
  EXPECT_FALSE(Route(Text("x"))) << "hidden: the game gets its text";
  EXPECT_FALSE(Route(Key(SDLK_RETURN)));
  EXPECT_FALSE(Route(Key(SDLK_ESCAPE))) << "hidden: Escape is the back button";

  Route(Key(SDLK_BACKQUOTE));
  Route(Text("`"));
  // Two erasures turn "echo ab" into "echo ", the key press of g adds no text, and "z" completes
  // the line that Enter runs.
  EXPECT_TRUE(Route(Text("echo ab")));
  EXPECT_TRUE(Route(Key(SDLK_BACKSPACE)));
  EXPECT_TRUE(Route(Key(SDLK_BACKSPACE, true, 1))) << "held backspace keeps erasing";
  EXPECT_TRUE(Route(Key(SDLK_g))) << "game hot keys are blocked while typing";
  EXPECT_FALSE(Route(Key(SDLK_g, false))) << "releases pass so nothing sticks";
  Route(Text("z"));
  EXPECT_TRUE(Route(Key(SDLK_KP_ENTER)));
  EXPECT_TRUE(Route(Key(SDLK_RETURN, false)));
  EXPECT_EQ(ran, "z;");

  EXPECT_TRUE(Route(Key(SDLK_UP)));
  EXPECT_EQ(overlay.InputLine(), "echo z") << "history through the arrow key";
  EXPECT_TRUE(Route(Key(SDLK_ESCAPE)));
  EXPECT_FALSE(overlay.IsVisible());
  EXPECT_FALSE(Route(Key(SDLK_ESCAPE))) << "the next Escape is the game's again";
}

// The window's text input is on while the overlay shows; at close it goes off again only when the overlay
// turned it on (an input field of the game may have it on already).
TEST_F(ConsoleOverlayEvents, TextInputIsOnWhileVisibleAndStaysAsTheGameHadItAfterClose) {
  for (const bool wasOn : {false, true}) {
    SCOPED_TRACE(wasOn ? "on before" : "off before");
    bool on = wasOn;
    std::vector<bool> switched;
    // Both functions refer to locals of this loop pass, so each pass installs its own pair before
    // opening the overlay and closes the overlay before those locals end.
    overlay.SetTextInputSwitch({[&] { return on; },
                                [&](bool value) {
                                  on = value;
                                  switched.push_back(value);
                                }});
    Route(Key(SDLK_BACKQUOTE));
    EXPECT_TRUE(on);
    Route(Key(SDLK_ESCAPE));
    EXPECT_FALSE(overlay.IsVisible());
    EXPECT_EQ(on, wasOn);
    // Opening calls the setter with true even if input was on already. Only the pass that began
    // with input off gets the second call, with false.
    const std::vector<bool> expected = wasOn ? std::vector<bool>{true} : std::vector<bool>{true, false};
    EXPECT_EQ(switched, expected);
  }
}

// Every character is 10 wide, a Cyrillic letter (two bytes) too, so the cuts are easy to read.
TEST(ConsoleOverlayWrap, LongLinesBreakAtSpacesElseBetweenWholeCharacters) {
  const auto widthOf = [](std::string_view text) {
    int characters = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes 0xD0
    // 0x94 count as one character.
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters * 10;
  };
  using Lines = std::vector<std::string>;
  // In the log row the limit of 130 fits 13 characters: "T1_01 pays" takes 100, and adding " +40"
  // would need 140. Blanks at a break are dropped, even two in a row. Empty text still gives one
  // empty line, and a width too small for any character still places one per line, so wrapping
  // always ends.
  const struct {
    const char* text;
    int maxWidth;
    Lines lines;
  } cases[] = {
      {"short", 100, {"short"}},
      {"", 100, {""}},
      {"[TileIncome] T1_01 pays +40 RUB", 130, {"[TileIncome]", "T1_01 pays", "+40 RUB"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"\xd0\x94\xd0\xb0\xd0\xb4\xd0\xb0", 20, {"\xd0\x94\xd0\xb0", "\xd0\xb4\xd0\xb0"}},
      {"wide", 5, {"w", "i", "d", "e"}},
      {"a  b", 10, {"a", "b"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::console::ConsoleOverlay::Wrap(c.text, c.maxWidth, widthOf), c.lines) << c.text;
}

}  // namespace console_overlay_event_tests
