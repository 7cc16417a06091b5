/*
 * Collects log messages and console output in one bounded list of entries and draws them above an
 * input line. Two subscriptions feed Append, which also keeps the warning and error counts. Keys
 * enter through HandleKey, which decides what the game may still see and passes editing keys to
 * OnKey; text enters through HandleText. Enter sends the input line to the console, whose answers
 * come back through the output subscription. Draw only reads this state.
 */
#include "engine/console/ConsoleOverlay.h"

#include <algorithm>
#include <optional>

#include "engine/console/DebugConsole.h"
#include "engine/ui/RichText.h"

namespace engine::console {

// The subscriptions and commands capture `this`, so the destructor has to undo each of them. A
// limit of 0 becomes 1, so that Append never drops the entry it has just added.
ConsoleOverlay::ConsoleOverlay(std::shared_ptr<DebugConsole> console, std::size_t maxEntries)
    : console_(std::move(console)), maxEntries_(std::max<std::size_t>(1, maxEntries)) {
  // Debug lines (the start-up trail's crumbs and the like) are for the log file, not the player's screen.
  logToken_ = Log::MessageReceived.Subscribe([this](LogType type, std::string_view text, std::string_view) {
    if (type != LogType::Debug) Append(type, std::string(text));
  });
  // Without a console the overlay still shows log messages, but it has no counter command and
  // Enter only echoes the line.
  if (!console_) return;
  outputToken_ =
      console_->OnOutput.Subscribe([this](const std::string& line) { Append(LogType::Log, line); });
  const auto answer = [this] { return std::string("Log counter ") + (counterPopup ? "on" : "off"); };
  // Two overloads share the name: "log_counter true" fits this one, while a bare "log_counter" has
  // too few arguments for it and falls to the switching one below.
  console_->Add(kCounterCommand, "Shows (true) or hides (false) the floating count of warnings and errors",
                [this, answer](bool on) {
                  counterPopup = on;
                  return answer();
                },
                {{"on"}});
  console_->Add(kCounterCommand, "Switches the floating count of warnings and errors on or off",
                [this, answer] {
                  counterPopup = !counterPopup;
                  return answer();
                });
}

ConsoleOverlay::~ConsoleOverlay() {
  Log::MessageReceived.Unsubscribe(logToken_);
  if (!console_) return;
  // The console is shared and may outlive the overlay, so nothing that calls back into it may stay
  // registered.
  console_->OnOutput.Unsubscribe(outputToken_);
  // The commands answer through this overlay.
  console_->Remove(kCounterCommand);
}

void ConsoleOverlay::Append(LogType type, std::string text) {
  // The counts are running totals: they do not go down when old entries are dropped from the list.
  if (type == LogType::Warning) ++warnings_;
  if (type == LogType::Error || type == LogType::Exception) ++errors_;
  // Tags go before storage, so Wrap measures exactly the text that Draw paints.
  entries_.push_back({type, StripTags(text)});
  while (entries_.size() > maxEntries_) entries_.pop_front();
}

bool ConsoleOverlay::OnKey(Key key) {
  if (!visible_) return false;
  switch (key) {
    case Key::Enter: {
      if (input_.empty()) return true;
      const std::string line = std::move(input_);
      // A moved-from string has an unspecified value, so it is cleared explicitly.
      input_.clear();
      history_.push_back(line);
      // -1 means that no history line is being browsed; the next Up starts at the newest one.
      historyIndex_ = -1;
      scroll_ = 0;
      // The echo goes in before the command runs, so that its answers appear below it.
      Append(LogType::Log, "> " + line);
      if (console_) console_->Execute(line);
      return true;
    }
    case Key::Backspace:
      // Drop one whole UTF-8 character.
      while (!input_.empty()) {
        const auto c = static_cast<unsigned char>(input_.back());
        input_.pop_back();
        // Continuation bytes look like 10xxxxxx, so popping goes on until a lead or ASCII byte is
        // gone. For "é" (C3 A9), A9 is popped and the loop continues, then C3 is popped and ends
        // it.
        if ((c & 0xC0) != 0x80) break;
      }
      return true;
    case Key::Up:
      if (history_.empty()) return true;
      // With three history lines, repeated Up gives index 2, 1, 0 and then stays at 0.
      historyIndex_ =
          historyIndex_ < 0 ? static_cast<int>(history_.size()) - 1 : std::max(0, historyIndex_ - 1);
      input_ = history_[static_cast<std::size_t>(historyIndex_)];
      return true;
    case Key::Down:
      if (historyIndex_ < 0) return true;
      // Stepping past the newest line leaves the history with an empty input line.
      if (++historyIndex_ >= static_cast<int>(history_.size())) {
        historyIndex_ = -1;
        input_.clear();
      } else {
        input_ = history_[static_cast<std::size_t>(historyIndex_)];
      }
      return true;
    case Key::PageUp:
      // Scrolling counts entries, not wrapped lines, and stops with the oldest entry at the
      // bottom. With 25 entries the offset goes 10, 20, 24.
      scroll_ = std::min(scroll_ + 10, std::max(0, static_cast<int>(entries_.size()) - 1));
      return true;
    case Key::PageDown:
      scroll_ = std::max(0, scroll_ - 10);
      return true;
    case Key::Escape:
      visible_ = false;
      return true;
  }
  return false;
}

namespace {

std::optional<ConsoleOverlay::Key> ConsoleKey(KeyCode key) {
  using Key = ConsoleOverlay::Key;
  switch (key) {
    case KeyCode::Return:
      return Key::Enter;
    case KeyCode::Backspace:
      return Key::Backspace;
    case KeyCode::UpArrow:
      return Key::Up;
    case KeyCode::DownArrow:
      return Key::Down;
    case KeyCode::PageUp:
      return Key::PageUp;
    case KeyCode::PageDown:
      return Key::PageDown;
    case KeyCode::Escape:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool ConsoleOverlay::HandleKey(KeyCode key, bool down, bool repeat) {
  // Both the toggle and Escape can change visible_ below, so the old state is taken first for
  // FollowVisibility to compare.
  const bool wasVisible = visible_;
  bool used = false;
  if (down) {
    // The toggle's own text comes straight after its key, if at all (text input may have been off).
    if (key != KeyCode::BackQuote) swallowBackquoteText_ = false;
    if (key == KeyCode::BackQuote) {
      // Auto-repeat of a held backquote is used up without toggling, otherwise the overlay would
      // flicker.
      if (!repeat) {
        Toggle();
        swallowBackquoteText_ = true;
      }
      used = true;
    } else if (visible_) {
      // Letters typed into the console must not fire the game's hot keys either.
      if (const auto consoleKey = ConsoleKey(key)) OnKey(*consoleKey);
      used = true;
    }
  } else {
    // Other releases pass so that a key held when the console opened does not stick in Input.
    used = key == KeyCode::BackQuote || (visible_ && ConsoleKey(key).has_value());
  }
  FollowVisibility(wasVisible);
  return used;
}

bool ConsoleOverlay::HandleText(std::string_view utf8) {
  // Tested before visibility, because the backquote that closes the overlay also sends its text,
  // which would otherwise pass on to the game.
  if (swallowBackquoteText_ && utf8 == "`") {
    swallowBackquoteText_ = false;
    return true;
  }
  if (!visible_) return false;
  swallowBackquoteText_ = false;
  OnText(utf8);
  return true;
}

void ConsoleOverlay::FollowVisibility(bool wasVisible) {
  // Escape hides as well as the backquote.
  if (visible_ == wasVisible || !textInput_.set) return;
  if (visible_) {
    // The earlier state must be read before switching on. A missing isOn counts as off, so text
    // input is switched off again at close.
    textInputWasOn_ = textInput_.isOn && textInput_.isOn();
    textInput_.set(true);
  } else if (!textInputWasOn_) {
    textInput_.set(false);
  }
}

// Line breaks are dropped, so pasted text stays on a single input line, and a backquote can never
// be part of a command.
void ConsoleOverlay::OnText(std::string_view utf8) {
  if (!visible_) return;
  for (char c : utf8)
    if (c != '`' && c != '\n' && c != '\r') input_.push_back(c);
}

std::string ConsoleOverlay::StripTags(std::string_view text) {
  return ui::RichText::Strip(text);
}

Color ConsoleOverlay::ColorOf(LogType type) {
  switch (type) {
    case LogType::Warning:
      return {1.0f, 0.85f, 0.2f, 1};
    case LogType::Error:
    case LogType::Exception:
      return {1.0f, 0.35f, 0.35f, 1};
    case LogType::Debug:
      return {0.6f, 0.6f, 0.6f, 1};
    case LogType::Log:
      break;
  }
  return Color::white();
}

namespace {

// The byte after the UTF-8 character that starts at `at`.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
  // The first step is unconditional, so a start at the end of the text gives size + 1; Wrap tests
  // `fits` against the size before it relies on such a value.
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace

// With one unit per character and maxWidth 5, "ab cdefg" first fits "ab cd". The next character is
// not a space, so the cut moves back to the space at 2, giving "ab" and then "cdefg".
std::vector<std::string> ConsoleOverlay::Wrap(std::string_view text, int maxWidth,
                                              const std::function<int(std::string_view)>& widthOf) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    if (widthOf(text) <= maxWidth) {
      lines.emplace_back(text);
      break;
    }
    // The longest head of whole characters that fits, at least one character.
    std::size_t fits = NextCharacter(text, 0);
    for (std::size_t next = NextCharacter(text, fits); fits < text.size() && widthOf(text.substr(0, next)) <= maxWidth;
         next = NextCharacter(text, next))
      fits = next;
    std::size_t cut = fits;
    std::size_t resume = fits;
    // If a space follows the part that fits, that part already ends at a word's end and needs no
    // earlier cut.
    if (fits < text.size() && text[fits] != ' ') {
      const std::size_t space = text.substr(0, fits).rfind(' ');
      // A space at position 0 is no place to break, as it would give an empty line.
      if (space != std::string_view::npos && space > 0) {
        cut = space;
        resume = space;
      }
    }
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(resume);
    // The space the line broke at starts no line.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  // An empty entry still takes its line.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

void ConsoleOverlay::Draw(Painter& painter, int width, int height) const {
  // The log loop moves up by this height; with 0 it would paint every entry on the same row.
  const int lineHeight = std::max(1, painter.LineHeight());
  if (!visible_) {
    if (!counterPopup) return;
    const std::string counter = "W " + std::to_string(warnings_) + "  E " + std::to_string(errors_);
    const int x = width - 150;
    const int y = 8;
    painter.FillRect(x, y, 142, lineHeight + 8, {0, 0, 0, 160.0f / 255.0f});
    painter.DrawText(counter, errors_ ? ColorOf(LogType::Error) : Color::white(), x + 6, y + 4);
    return;
  }
  const int panelHeight = height / 2;
  painter.FillRect(0, 0, width, panelHeight, {0, 0, 0, 200.0f / 255.0f});

  // Newest at the bottom, just above the input line.
  const int inputY = panelHeight - lineHeight - 4;
  painter.DrawText("> " + input_ + "_", Color::white(), 6, inputY);
  // A long entry wraps onto the lines above its last one, within the panel's margins.
  const auto widthOf = [&painter](std::string_view part) { return painter.TextWidth(part); };
  const int maxWidth = std::max(1, width - 12);
  int y = inputY - lineHeight;
  // With 500 entries and an offset of 10, drawing starts at index 489. No entries give a negative
  // index, and the loop does not run.
  const int newest = static_cast<int>(entries_.size()) - 1 - scroll_;
  for (int i = newest; i >= 0 && y >= 0; --i) {
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    const std::vector<std::string> lines = Wrap(e.text, maxWidth, widthOf);
    // Wrapped lines are painted last to first while y climbs. An entry that reaches the panel's
    // top loses its first lines, not its last.
    for (auto line = lines.rbegin(); line != lines.rend() && y >= 0; ++line, y -= lineHeight)
      painter.DrawText(*line, ColorOf(e.type), 6, y);
  }
}

}  // namespace engine::console
