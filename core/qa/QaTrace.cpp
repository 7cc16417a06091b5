/*
 * Turns calls about events, input, value changes and screens into single text lines. Entry points
 * test the enabled flag, compose their details and hand them to one common writer, which adds
 * prefix and time and sends the line to the log or a test's writer. Value changes and screens go
 * through an inner step whose errors become an error line. The static state is shared without
 * locking: last values, open screens, latest input and one reused text buffer.
 */
#include "core/qa/QaTrace.h"

#include <cstdio>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"

bool QaTrace::Compiled() {
  return engine::kQaTraceCompiled;
}

void QaTrace::SetEnabled(bool enabled) {
  if (!Compiled() && !allowWithoutSwitch_) return;
  if (enabled == enabled_) return;
  // The flag is set before the line is written. `Write` does not test it, so "state=off" still
  // comes out.
  enabled_ = enabled;
  Write(Prefix, "trace", enabled ? "state=on" : "state=off");
}

void QaTrace::Event(std::string_view name, std::string_view details) {
  if (!enabled_) return;
  Write(Prefix, name, details);
}

void QaTrace::Ui(std::string_view name, std::string_view details) {
  if (!enabled_) return;
  Write(UiPrefix, name, details);
}

void QaTrace::Transition(std::string_view key, std::optional<std::string_view> value, std::string_view details) {
  if (!enabled_ || key.empty()) return;
  try {
    WriteTransition(key, value, details);
  } catch (...) {
    Fail("transition", std::current_exception());
  }
}

void QaTrace::Screen(std::string_view name, bool open, std::string_view details) {
  if (!enabled_ || name.empty()) return;
  try {
    WriteScreen(name, open, details);
  } catch (...) {
    Fail("screen", std::current_exception());
  }
}

// Stores "kind:target", or the kind alone without a target. This happens even while the trace is
// off, so a screen opened just after enabling can still name its cause.
void QaTrace::NoteInput(std::string_view kind, std::string_view target) {
  std::string input(kind);
  if (!target.empty()) {
    input += ':';
    input += target;
  }
  lastInput_ = std::move(input);
  lastInputTime_ = engine::Time::realtimeSinceStartup();
}

void QaTrace::Forget(std::string_view key) {
  // The map's transparent comparison lets the view be looked up without building a string.
  if (const auto it = lastValues_.find(key); it != lastValues_.end()) lastValues_.erase(it);
}

std::string QaTrace::StatusLine() {
  const auto flag = [](bool value) { return value ? "True" : "False"; };
  return std::string(Prefix) + " compiled=" + flag(Compiled()) + " enabled=" + flag(enabled_) +
         " proto=" + std::to_string(Protocol);
}

void QaTrace::Write(std::string_view prefix, std::string_view name, std::string_view details) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(engine::Time::realtimeSinceStartup()));
  std::string line;
  line.reserve(prefix.size() + name.size() + details.size() + 16);
  line.append(prefix).append(" ").append(name).append(" t=").append(seconds);
  if (!details.empty()) line.append(" ").append(details);
  // One entry is one line: a control character inside a name or detail never starts another.
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20) c = '_';
  if (writer_) {
    writer_(line);
    return;
  }
  engine::Log::Write(engine::LogType::Log, engine::LogOption::NoStackTrace, line);
}

void QaTrace::WriteTransition(std::string_view key, std::optional<std::string_view> value,
                              std::string_view details) {
  // An absent value is stored as the text "null", so it compares equal to a literal "null".
  const std::string_view text = value ? *value : std::string_view("null");
  auto it = lastValues_.find(key);
  if (it != lastValues_.end() && it->second == text) return;
  sb_.clear();
  sb_.append("key=").append(key);
  // The old value must be appended before the assignment below overwrites it. Setting key "tab" to
  // "a", then "b", writes "key=tab to=a", then "key=tab from=a to=b".
  if (it != lastValues_.end()) sb_.append(" from=").append(it->second);
  sb_.append(" to=").append(text);
  if (!details.empty()) sb_.append(" ").append(details);
  if (it != lastValues_.end())
    it->second.assign(text);
  else
    lastValues_.emplace(std::string(key), std::string(text));
  Write(Prefix, "transition", sb_);
}

void QaTrace::WriteScreen(std::string_view name, bool open, std::string_view details) {
  // Removing an equal name first keeps each name in the list once, and reopening a screen moves it
  // to the end. The erase invalidates the iterator, so the loop must stop there.
  for (auto it = openScreens_.begin(); it != openScreens_.end(); ++it) {
    if (*it == name) {
      openScreens_.erase(it);
      break;
    }
  }
  if (open) openScreens_.emplace_back(name);
  sb_.clear();
  sb_.append("name=").append(name).append(open ? " open=1" : " open=0");
  if (!details.empty()) sb_.append(" ").append(details);
  sb_.append(open ? " src=" : " by=");
  AppendRecentInput(sb_);
  AppendStack(sb_);
  Write(Prefix, "screen", sb_);
}

void QaTrace::AppendRecentInput(std::string& out) {
  // An input exactly `InputWindowSeconds` old still counts; an older one, or none, gives "auto".
  if (lastInput_ && engine::Time::realtimeSinceStartup() - lastInputTime_ <= InputWindowSeconds) {
    out.append(*lastInput_);
    return;
  }
  out.append("auto");
}

void QaTrace::AppendStack(std::string& out) {
  out.append(" stack=");
  const int count = static_cast<int>(openScreens_.size());
  if (count == 0) {
    out.append("-");
    return;
  }
  // The newest screens are kept. With 8 open and a limit of 6, `skipped` is 2 and the text starts
  // with "+2>", followed by the third to the eighth.
  const int skipped = count > StackLimit ? count - StackLimit : 0;
  if (skipped > 0) out.append("+").append(std::to_string(skipped)).append(">");
  for (int i = skipped; i < count; ++i) {
    if (i > skipped) out.append(">");
    std::string_view screen = openScreens_[static_cast<std::size_t>(i)];
    // "Kind:detail" screens list their kind only; a leading colon is part of the name.
    if (const auto colon = screen.find(':'); colon != std::string_view::npos && colon > 0)
      screen = screen.substr(0, colon);
    out.append(screen);
  }
}

void QaTrace::Fail(std::string_view where, std::exception_ptr error) {
  try {
    std::string type = "Exception";
    try {
      // Rethrowing is the way to look inside an exception_ptr. Anything not derived from
      // std::exception keeps the plain "Exception".
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      type = engine::ExceptionTypeName(e);
    } catch (...) {
    }
    std::string details = "where=";
    details.append(where).append(" error=").append(type);
    Write(Prefix, "qa_error", details);
  } catch (...) {
    // The trace never reaches its caller with an error, not even its own report of one.
  }
}

void QaTrace::Testing::Reset() {
  // Set directly rather than through `SetEnabled`, so a reset writes no "state=off" line.
  enabled_ = false;
  allowWithoutSwitch_ = false;
  lastValues_.clear();
  openScreens_.clear();
  sb_.clear();
  lastInput_.reset();
  lastInputTime_ = -3.402823466e38f;
  writer_ = nullptr;
}

void QaTrace::Testing::AllowWithoutSwitch(bool allow) {
  allowWithoutSwitch_ = allow;
}

void QaTrace::Testing::SetWriter(void (*writer)(const std::string& line)) {
  writer_ = writer;
}

// Oldest first, as a reference to the live list: later `Screen` calls change what the caller sees.
const std::vector<std::string>& QaTrace::Testing::OpenScreens() {
  return openScreens_;
}
