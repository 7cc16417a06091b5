#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

// Kinds of log entries, as the device log reports them.
enum class LogType { Debug, Log, Warning, Error, Exception };

// The engine's log. Texts are written as given (UTF-8, no prefix added). Thread-safe.
class Log {
 public:
  static void Debug(std::string_view text);
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  // Writes the error's full text ("TypeName: message").
  static void Exception(const std::exception& error);
  static void Exception(std::exception_ptr error);

  static void Write(LogType type, std::string_view text);
  static void Flush();
};

// "TypeName: message" of any exception: engine exceptions report their own type name; others their
// demangled class name without namespace.
std::string ExceptionFullText(const std::exception& error);
std::string ExceptionFullText(std::exception_ptr error);

}  // namespace engine
