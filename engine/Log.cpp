/*
 * Sends each log entry to the console and, once Init has opened it, a log file, then to captures
 * and listeners. The public calls end in the longest Log::Write, which drops an unwanted stack
 * trace, writes to the sinks on the calling thread and then notifies. MessageReceived is raised at
 * once on the main thread; entries from other threads are copied and posted to it. Sinks is the
 * shared state: its levels and flags are atomic, while the file's setup is guarded by a mutex. The
 * exception helpers at the end produce the texts that the log writes for errors.
 */
#include "engine/Log.h"

#include <spdlog/common.h>
#include <spdlog/details/periodic_worker.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <typeinfo>

#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/MainThread.h"
#include "engine/di/TypeName.h"
#include "engine/ui/RichText.h"

namespace engine {

Event<LogType, std::string_view, std::string_view> Log::MessageReceived;

namespace {

namespace stdfs = std::filesystem;

// The logger writes to one mux, `all`, so the file can be attached and removed while the logger
// and console stay in place.
struct Sinks {
  std::shared_ptr<spdlog::sinks::dist_sink_mt> all = std::make_shared<spdlog::sinks::dist_sink_mt>();
  std::shared_ptr<spdlog::sinks::stdout_sink_mt> console = std::make_shared<spdlog::sinks::stdout_sink_mt>();
  std::shared_ptr<spdlog::logger> logger;
  std::atomic<LogLevel> consoleLevel{LogLevel::Info};
  // Indexed by the numeric value of LogType, so a type with a value above 4 would need a larger
  // array.
  std::array<std::atomic<bool>, 5> stackTrace{true, true, true, true, true};

  // Init and Shutdown only.
  std::mutex setupMutex;
  std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
  std::string filePath;
  // Flushes the file every second while it is open, so that a crash loses at most the last second.
  std::unique_ptr<spdlog::details::periodic_worker> flusher;

  Sinks() {
    // Patterns go on each sink: the mux would hand its own to all of them.
    console->set_pattern("%v");
    console->set_level(spdlog::level::info);
    all->add_sink(console);
    logger = std::make_shared<spdlog::logger>("dromak", all);
    // The logger lets everything through and each sink filters for itself; otherwise a debug entry
    // hidden from the console could not reach the file.
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::err);
  }
};

// Never destroyed, so that logging from other static destructors stays safe.
Sinks& LogSinks() {
  static Sinks* sinks = new Sinks();
  return *sinks;
}

spdlog::level::level_enum ToSpd(LogType type) {
  switch (type) {
    case LogType::Debug:
      return spdlog::level::debug;
    case LogType::Log:
      return spdlog::level::info;
    case LogType::Warning:
      return spdlog::level::warn;
    case LogType::Error:
    // Both share one severity, so a console level shows or hides them together.
    case LogType::Exception:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
    case LogLevel::Off:
      return spdlog::level::off;
  }
  return spdlog::level::info;
}

// An entry as views of the caller's texts: writing one on the main thread copies nothing.
struct Entry {
  LogType type;
  std::string_view text;
  std::string_view stackTrace;
  const void* context;
};

// `text` is a view that may move from the caller's text to `plain` and then to `withTrace`, so
// both strings must live until the log call is done. The stack trace is appended without
// stripping.
void ToSinks(const Entry& entry) {
  std::string_view text = entry.text;
  // The console and the file get plain text: the rich-text tags some callers add are for the overlay.
  std::string plain;
  if (text.find('<') != std::string_view::npos) {
    plain = ui::RichText::Strip(text);
    text = plain;
  }
  std::string withTrace;
  if (!entry.stackTrace.empty()) {
    withTrace.reserve(text.size() + 1 + entry.stackTrace.size());
    withTrace.append(text).append(1, '\n').append(entry.stackTrace);
    text = withTrace;
  }
  // This overload takes the text as it is, without formatting, so braces in a message are
  // harmless. Captures receive the original text, tags included.
  LogSinks().logger->log(spdlog::source_loc{}, ToSpd(entry.type), spdlog::string_view_t(text.data(), text.size()));
  detail::DeliverToCaptures(entry.type, entry.text, entry.stackTrace, entry.context);
}

// A listener that logs must not hear itself again.
thread_local bool t_raising = false;

void RaiseReceived(const Entry& entry) {
  if (t_raising) return;
  t_raising = true;
  try {
    Log::MessageReceived.RaiseAll(entry.type, entry.text, entry.stackTrace);
  } catch (...) {
    // RaiseAll has already run every listener and rethrows only the first failure. The report goes
    // to the sinks directly, not through Write, so the failing listener is not called for its own
    // error. Catching here also lets the flag below be cleared.
    const std::string failure =
        "[Log] A MessageReceived listener failed: " + ExceptionFullText(std::current_exception());
    ToSinks(Entry{LogType::Error, failure, {}, nullptr});
  }
  t_raising = false;
}

void Notify(const Entry& entry) {
  // Tested before anything is copied, so an entry from another thread costs no copies or post when
  // nobody listens.
  if (!Log::MessageReceived.HasSubscribers() || t_raising) return;
  if (MainThread::IsMainThread()) {
    RaiseReceived(entry);
    return;
  }
  // Another thread's texts may be gone by the next pass: the posted entry owns copies.
  LogLine line{entry.type, std::string(entry.text), std::string(entry.stackTrace), entry.context};
  MainThread::Post([line = std::move(line)] {
    RaiseReceived(Entry{line.type, line.text, line.stackTrace, line.context});
  });
}

// What `describe` makes of a caught error: `unknown` for one that is no std::exception, empty for none.
template <class Describe>
std::string DescribeCaught(const std::exception_ptr& error, Describe describe, const char* unknown) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return describe(e);
  } catch (...) {
    return unknown;
  }
}

std::string TraceOf(const std::exception& error) {
  // A cross-cast: the carrier interface need not derive from std::exception, and errors without it
  // give an empty trace.
  if (const auto* carrier = dynamic_cast<const IStackTraceCarrier*>(&error)) return carrier->StackTrace();
  return {};
}

// The caller must hold setupMutex. Joining the flusher under that lock can't deadlock, because its
// callback only flushes the logger and never takes setupMutex.
void CloseFileLocked(Sinks& s) {
  if (!s.file) return;
  // Joins the flusher before the file goes.
  s.flusher.reset();
  s.file->flush();
  s.all->remove_sink(s.file);
  s.file.reset();
  s.filePath.clear();
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Debug:
      return "Debug";
    case LogType::Log:
      return "Log";
    case LogType::Warning:
      return "Warning";
    case LogType::Error:
      return "Error";
    case LogType::Exception:
      return "Exception";
  }
  return "?";
}

// Matches exactly and in lower case: "info" is known, "Info" gives nullopt.
std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  if (name == "debug") return LogLevel::Debug;
  if (name == "info") return LogLevel::Info;
  if (name == "warning") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  if (name == "off") return LogLevel::Off;
  return std::nullopt;
}

void Log::Debug(std::string_view text) {
  Write(LogType::Debug, text);
}
void Log::Info(std::string_view text) {
  Write(LogType::Log, text);
}
void Log::Warning(std::string_view text) {
  Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogType::Error, text);
}
void Log::Error(std::string_view text, const void* context) {
  Write(LogType::Error, LogOption::None, text, {}, context);
}

void Log::Exception(const std::exception& error) {
  Exception(error, nullptr);
}

void Log::Exception(const std::exception& error, const void* context) {
  // The two temporary strings live until Write returns, which is long enough for the views it
  // passes on.
  Write(LogType::Exception, LogOption::None, ExceptionFullText(error), TraceOf(error), context);
}

void Log::Exception(std::exception_ptr error) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    // Goes through the reference overload so that a trace carried by the error is logged too.
    Exception(e);
  } catch (...) {
    Write(LogType::Exception, ExceptionFullText(error));
  }
}

void Log::Write(LogType type, std::string_view text) {
  Write(type, LogOption::None, text);
}

void Log::Write(LogType type, LogOption option, std::string_view text, std::string_view stackTrace,
                const void* context) {
  // A trace needs both the caller's option and the type's flag; when dropped here it is missing
  // for sinks, captures and listeners alike.
  const bool traced = option != LogOption::NoStackTrace && StackTraceEnabled(type);
  const Entry entry{type, text, traced ? stackTrace : std::string_view(), context};
  ToSinks(entry);
  Notify(entry);
}

void Log::Flush() {
  LogSinks().logger->flush();
}

void Log::SetStackTrace(LogType type, bool enabled) {
  LogSinks().stackTrace[static_cast<std::size_t>(type)] = enabled;
}

bool Log::StackTraceEnabled(LogType type) {
  return LogSinks().stackTrace[static_cast<std::size_t>(type)];
}

void Log::SetConsoleLevel(LogLevel level) {
  auto& s = LogSinks();
  // Affects the console alone; the file keeps taking every level.
  s.consoleLevel = level;
  s.console->set_level(ToSpd(level));
}

LogLevel Log::ConsoleLevel() {
  return LogSinks().consoleLevel;
}

void Log::Init(const LogSettings& settings) {
  auto& s = LogSinks();
  SetConsoleLevel(settings.consoleLevel);
  std::string problem;
  {
    std::lock_guard lock(s.setupMutex);
    // Closes any earlier file first, so a repeated Init doesn't rename a file that is still open.
    // With an empty folder, logging then goes on without a file.
    CloseFileLocked(s);
    if (settings.folder.empty()) return;
    const stdfs::path folder(settings.folder);
    const stdfs::path current = folder / kFileName;
    try {
      stdfs::create_directories(folder);
      // Keeps one older log: the third Init in a folder moves the second log over the first.
      if (stdfs::exists(current)) stdfs::rename(current, folder / kPreviousFileName);
      auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(current.string(), true);
      file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
      file->set_level(spdlog::level::trace);
      // Attached only after its pattern and level are set, since other threads may write through
      // the mux at once.
      s.all->add_sink(file);
      s.file = std::move(file);
      s.filePath = current.generic_string();
      s.flusher = std::make_unique<spdlog::details::periodic_worker>([] { LogSinks().logger->flush(); },
                                                                     std::chrono::seconds(1));
    } catch (const std::exception& e) {
      // Kept until the lock is released: a listener calling FilePath would otherwise lock
      // setupMutex twice on one thread.
      problem = e.what();
    }
  }
  // Outside the lock: a listener may log.
  if (!problem.empty()) Warning("[Log] Can't open the log file in " + settings.folder + ": " + problem);
}

// Only the file is closed. Later entries still reach the console, a second call finds no file to
// close, and Init may open one again.
void Log::Shutdown() {
  auto& s = LogSinks();
  s.logger->flush();
  std::lock_guard lock(s.setupMutex);
  CloseFileLocked(s);
}

std::string Log::FilePath() {
  auto& s = LogSinks();
  std::lock_guard lock(s.setupMutex);
  return s.filePath;
}

std::string ExceptionTypeName(const std::exception& error) {
  if (const auto* own = dynamic_cast<const engine::Exception*>(&error)) return own->TypeName();
  // typeid on the reference gives the error's actual class, not std::exception.
  return di::SimpleTypeName(typeid(error));
}

std::string ExceptionTypeName(const std::exception_ptr& error) {
  return DescribeCaught(
      error, [](const std::exception& e) { return ExceptionTypeName(e); }, "Exception");
}

// Together with Exception::FullText this walks the chain: an IOError "save failed" holding a
// FormatError "bad digit" gives "IOException: save failed ---> FormatException: bad digit". An
// error from outside the engine ends the chain, as only its own name and message are added.
std::string ExceptionFullText(const std::exception& error) {
  if (const auto* own = dynamic_cast<const engine::Exception*>(&error)) return own->FullText();
  return ExceptionTypeName(error) + ": " + error.what();
}

std::string ExceptionFullText(std::exception_ptr error) {
  return DescribeCaught(
      error, [](const std::exception& e) { return ExceptionFullText(e); }, "Exception: unknown error");
}

}  // namespace engine
