#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Single machine-readable lines of what the running game does, for a test-automation harness that reads the
// log: "[QA] <name> t=<seconds> <details>" for state and events, "[QAUI] ..." for UI listings.
//
// The writing entry points are declared in every build but called only through `QA_TRACE(...)`
// (engine/Log.h), so a build without the switch `DROMAK_QA_TRACE` drops the calls and the building of their
// arguments. Without the switch `Enabled` never becomes true. Callers build detail texts only after testing
// `Enabled`. Main thread only.
class QaTrace {
 public:
  static constexpr const char* Define = "QA_TRACE";
  static constexpr const char* Prefix = "[QA]";
  static constexpr const char* UiPrefix = "[QAUI]";
  static constexpr int Protocol = 2;
  static constexpr const char* Folder = "qa";
  static constexpr const char* AwakeFile = "awake";
  static constexpr const char* AwakeExtra = "qa_awake";
  static constexpr const char* Capabilities = "tutorial_target,awake_extra";
  static constexpr float InputWindowSeconds = 1.0f;
  static constexpr int StackLimit = 6;

  static bool Enabled() { return enabled_; }
  // Whether the game library was built with the switch.
  static bool Compiled();

  // Switch-only entry points.
  // Writes "trace" with "state=on" or "state=off" when the state changes; nothing otherwise.
  static void SetEnabled(bool enabled);
  static void Event(std::string_view name, std::string_view details = {});
  static void Ui(std::string_view name, std::string_view details = {});
  // A "transition" line when the key's value differs from the last one written ("null" for none).
  static void Transition(std::string_view key, std::optional<std::string_view> value,
                         std::string_view details = {});
  // Records the screen as opened or closed and writes a "screen" line with its cause and the stack.
  static void Screen(std::string_view name, bool open, std::string_view details = {});
  // The latest player input, the cause of a screen change within `InputWindowSeconds`.
  static void NoteInput(std::string_view kind, std::string_view target = {});
  // The next transition of the key is written without a previous value.
  static void Forget(std::string_view key);

  // "[QA] compiled=<True|False> enabled=<True|False> proto=2".
  static std::string StatusLine();

  struct Testing {
    // Everything back to its start values.
    static void Reset();
    // Lets `SetEnabled` act in a build without the switch, so the writer can be tested there.
    static void AllowWithoutSwitch(bool allow);
    // Every written line goes through this writer instead of the log until reset; it may throw.
    static void SetWriter(void (*writer)(const std::string& line));
    static const std::vector<std::string>& OpenScreens();
  };

 private:
  static void Write(std::string_view prefix, std::string_view name, std::string_view details);
  static void WriteTransition(std::string_view key, std::optional<std::string_view> value,
                              std::string_view details);
  static void WriteScreen(std::string_view name, bool open, std::string_view details);
  static void AppendRecentInput(std::string& out);
  static void AppendStack(std::string& out);
  static void Fail(std::string_view where, std::exception_ptr error);

  static inline bool enabled_ = false;
  static inline bool allowWithoutSwitch_ = false;
  static inline std::map<std::string, std::string, std::less<>> lastValues_;
  static inline std::vector<std::string> openScreens_;
  static inline std::string sb_;
  static inline std::optional<std::string> lastInput_;
  static inline float lastInputTime_ = -3.402823466e38f;
  static inline void (*writer_)(const std::string& line) = nullptr;
};
