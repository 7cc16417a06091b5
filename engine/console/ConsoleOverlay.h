#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"

namespace engine::console {

class DebugConsole;

// The window front end of the debug console: a log window (coloured by level, scrollable; debug-level lines
// stay in the log file), an input line with history and a floating counter of warnings and errors. The
// backend feeds it keys and text while it is visible and draws it last through a Painter; the backquote key
// toggles it. Main thread only.
class ConsoleOverlay {
 public:
  // QA listings of the UI skip the object of this name.
  static constexpr const char* kRootName = "[DebugConsole]";

  enum class Key { Enter, Backspace, Up, Down, PageUp, PageDown, Escape };
  struct Entry {
    LogType type = LogType::Log;
    std::string text;
  };

  explicit ConsoleOverlay(std::shared_ptr<DebugConsole> console, std::size_t maxEntries = 500);
  ~ConsoleOverlay();
  ConsoleOverlay(const ConsoleOverlay&) = delete;
  ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }
  // The floating counter shows while the window is hidden; the console command switches it.
  bool counterPopup = false;
  static constexpr const char* kCounterCommand = "log_counter";

  // Answers whether the overlay used the key (only while visible).
  bool OnKey(Key key);
  void OnText(std::string_view utf8);
  const std::string& InputLine() const { return input_; }
  const std::deque<Entry>& Entries() const { return entries_; }
  int WarningCount() const { return warnings_; }
  int ErrorCount() const { return errors_; }
  // Lines scrolled up from the newest.
  int ScrollOffset() const { return scroll_; }

  // "<b>x</b>" and the other tags removed: the window shows plain text.
  static std::string StripTags(std::string_view text);
  static Color ColorOf(LogType type);
  // `text` cut into lines no wider than `maxWidth` by `widthOf`: at the last space that fits, else at the
  // last whole character that fits; a line always keeps at least one character, so nothing is lost.
  static std::vector<std::string> Wrap(std::string_view text, int maxWidth,
                                       const std::function<int(std::string_view)>& widthOf);

  // Routes one key of the window: the backquote toggles the overlay; while visible, the console's keys go
  // here and every other key press is held back from the game. True when the key was used and must not
  // reach Input.
  bool HandleKey(KeyCode key, bool down, bool repeat);
  // Routes text typed in the window: while visible it goes to the input line. True when used.
  bool HandleText(std::string_view utf8);

  // The window's text input, switched on while the overlay shows (and off again at close unless it was on
  // before it opened). Without one nothing is switched (tests route keys without a window).
  struct TextInputSwitch {
    std::function<bool()> isOn;
    std::function<void(bool on)> set;
  };
  void SetTextInputSwitch(TextInputSwitch textInput) { textInput_ = std::move(textInput); }

  // What the overlay draws with: the window's font and fills, in window pixels from the top left.
  class Painter {
   public:
    virtual ~Painter() = default;
    virtual int LineHeight() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    virtual void FillRect(int x, int y, int width, int height, Color color) = 0;
    virtual void DrawText(const std::string& text, Color color, int x, int y) = 0;
  };
  // Draws over what is on screen in a window of `width` × `height` pixels.
  void Draw(Painter& painter, int width, int height) const;

 private:
  void Append(LogType type, std::string text);
  // After a key: the window's text input follows the visibility when it changed.
  void FollowVisibility(bool wasVisible);

  std::shared_ptr<DebugConsole> console_;
  std::size_t maxEntries_;
  std::deque<Entry> entries_;
  std::vector<std::string> history_;
  int historyIndex_ = -1;
  std::string input_;
  bool visible_ = false;
  // Text input was already on when the overlay opened (an input field wants it): leave it on at close.
  bool textInputWasOn_ = false;
  TextInputSwitch textInput_;
  // The backquote that toggled also arrives as text; that one is not typed anywhere.
  bool swallowBackquoteText_ = false;
  int scroll_ = 0;
  int warnings_ = 0;
  int errors_ = 0;
  SubscriptionToken logToken_ = 0;
  SubscriptionToken outputToken_ = 0;
};

}  // namespace engine::console
