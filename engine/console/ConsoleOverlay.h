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
#include "engine/math/Color.h"

struct SDL_Renderer;
union SDL_Event;
typedef struct _TTF_Font TTF_Font;

namespace engine::console {

class DebugConsole;

// The window front end of the debug console: a log window (coloured by level, scrollable), an input line
// with history and a floating counter of warnings and errors. The backend feeds it keys and text while it
// is visible and draws it last; the backquote key toggles it. Main thread only.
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

  // Routes one window event: the backquote toggles the overlay; while visible, text and the console's
  // keys go here. True when the event was used and must not reach Input.
  bool HandleEvent(const SDL_Event& event);

  // Draws with SDL_ttf over what is on screen; `font` may be null (then nothing is drawn).
  void Draw(SDL_Renderer* renderer, TTF_Font* font, int width, int height) const;

 private:
  void Append(LogType type, std::string text);

  std::shared_ptr<DebugConsole> console_;
  std::size_t maxEntries_;
  std::deque<Entry> entries_;
  std::vector<std::string> history_;
  int historyIndex_ = -1;
  std::string input_;
  bool visible_ = false;
  // Text input was already on when the overlay opened (an input field wants it): leave it on at close.
  bool textInputWasOn_ = false;
  // The backquote that toggled also arrives as text; that one is not typed anywhere.
  bool swallowBackquoteText_ = false;
  int scroll_ = 0;
  int warnings_ = 0;
  int errors_ = 0;
  SubscriptionToken logToken_ = 0;
  SubscriptionToken outputToken_ = 0;
};

}  // namespace engine::console
