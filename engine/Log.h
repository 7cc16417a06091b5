#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace engine {

// Kinds of log entries, as the device log reports them.
enum class LogType { Debug, Log, Warning, Error, Exception };

// "Debug", "Log", "Warning", "Error", "Exception".
const char* LogTypeName(LogType type);

// The least severe entry the console shows.
enum class LogLevel { Debug, Info, Warning, Error, Off };

// "debug", "info", "warning", "error", "off" (exact case).
std::optional<LogLevel> ParseLogLevel(std::string_view name);

enum class LogOption { None, NoStackTrace };

// An error that knows where it was thrown; `Log::Exception` sends its trace with the entry.
class IStackTraceCarrier {
 public:
  virtual ~IStackTraceCarrier() = default;
  virtual std::string StackTrace() const = 0;
};

// One entry as the sinks and listeners see it.
struct LogLine {
  LogType type = LogType::Log;
  std::string text;
  std::string stackTrace;
  // The object the entry is about, if the caller named one; never dereferenced.
  const void* context = nullptr;
};

struct LogSettings {
  // Folder of dromak.log; empty writes no file.
  std::string folder;
  LogLevel consoleLevel = LogLevel::Info;
};

// The engine's log. Texts are written as given (UTF-8, no prefix added). Thread-safe. Works before
// `Init` with the console alone, so early code and tests can log.
class Log {
 public:
  static constexpr const char* kFileName = "dromak.log";
  static constexpr const char* kPreviousFileName = "dromak.prev.log";

  static void Debug(std::string_view text);
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Error(std::string_view text, const void* context);
  // Writes the error's full text ("TypeName: message"), with its stack trace when it carries one.
  static void Exception(const std::exception& error);
  static void Exception(const std::exception& error, const void* context);
  static void Exception(std::exception_ptr error);

  static void Write(LogType type, std::string_view text);
  static void Write(LogType type, LogOption option, std::string_view text, std::string_view stackTrace = {},
                    const void* context = nullptr);
  static void Flush();

  // Every entry: raised inside the call on the main thread; entries of other threads are posted to the
  // main thread's next task pass. Arguments: type, message, stack trace (views valid during the call).
  static Event<LogType, std::string_view, std::string_view> MessageReceived;

  // Whether entries of `type` keep their stack trace (all do by default).
  static void SetStackTrace(LogType type, bool enabled);
  static bool StackTraceEnabled(LogType type);

  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();

  // Opens `<folder>/dromak.log` (the previous one kept as dromak.prev.log) and sets the console level.
  // Calling it again closes the current file first.
  static void Init(const LogSettings& settings);
  // Flushes and closes the file; the console keeps working.
  static void Shutdown();
  // The open log file, empty when there is none.
  static std::string FilePath();
};

// "TypeName: message" of any exception: engine exceptions report their own type name; others their
// demangled class name without namespace.
std::string ExceptionFullText(const std::exception& error);
std::string ExceptionFullText(std::exception_ptr error);

}  // namespace engine

// Switch-only calls: compiled only in builds defining the switch; otherwise the call and the evaluation
// of its arguments are absent.
#if defined(DROMAK_QA_TRACE)
#define QA_TRACE(...) static_cast<void>(__VA_ARGS__)
#else
#define QA_TRACE(...) static_cast<void>(0)
#endif

#if defined(DROMAK_MEMORY_DIAG)
#define MEMORY_DIAG(...) static_cast<void>(__VA_ARGS__)
#else
#define MEMORY_DIAG(...) static_cast<void>(0)
#endif

namespace engine {
// Internal linkage on purpose: a test file may build with a switch the library does not have.
#if defined(DROMAK_QA_TRACE)
constexpr bool kQaTraceCompiled = true;
#else
constexpr bool kQaTraceCompiled = false;
#endif
#if defined(DROMAK_MEMORY_DIAG)
constexpr bool kMemoryDiagCompiled = true;
#else
constexpr bool kMemoryDiagCompiled = false;
#endif
}  // namespace engine
