/*
 * Fills numbered placeholders in a message and passes the finished line to the sdk log. The
 * SdkLogger methods all format first and then choose a level; critical messages also gain the
 * error's text and go out at error level.
 */
#include "sdk/web/Logger.h"

#include <cctype>
#include <cstddef>

#include "engine/Exception.h"

namespace sdk::web {

std::string FormatLogMessage(std::string_view message, const ILogger::Args& args) {
  std::string out;
  out.reserve(message.size());
  std::size_t i = 0;
  while (i < message.size()) {
    if (message[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      // At most six digits are read, which keeps the index below 1000000 and free of overflow. The
      // cast matters because isdigit is undefined for negative char values.
      while (j < message.size() && std::isdigit(static_cast<unsigned char>(message[j])) && j - i <= 6)
        index = index * 10 + static_cast<std::size_t>(message[j++] - '0');
      if (j > i + 1 && j < message.size() && message[j] == '}' && index < args.size()) {
        out += args[index];
        // Resumes after the brace, so placeholders inside an argument are not expanded.
        i = j + 1;
        continue;
      }
    }
    // Only one character is copied, so "{{0}" with "x" gives "{x".
    out += message[i++];
  }
  return out;
}

void SdkLogger::LogDebug(std::string_view message, const Args& args) {
  log_.Debug(FormatLogMessage(message, args));
}
void SdkLogger::LogInformation(std::string_view message, const Args& args) {
  log_.Info(FormatLogMessage(message, args));
}
void SdkLogger::LogWarning(std::string_view message, const Args& args) {
  log_.Warning(FormatLogMessage(message, args));
}
void SdkLogger::LogError(std::string_view message, const Args& args) {
  log_.Error(FormatLogMessage(message, args));
}
void SdkLogger::LogCritical(std::exception_ptr error, std::string_view message, const Args& args) {
  std::string line = FormatLogMessage(message, args);
  // Rethrowing a null pointer is undefined, hence the check. Handlers are tried in order, so
  // engine::Exception comes first to supply its full text.
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const engine::Exception& e) {
      line += ": " + e.FullText();
    } catch (const std::exception& e) {
      line += ": " + std::string(e.what());
    } catch (...) {
      line += ": unknown error";
    }
  }
  log_.Error(line);
}

}  // namespace sdk::web
