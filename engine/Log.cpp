#include "engine/Log.h"

#include "engine/Exception.h"

#include <cxxabi.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

std::string SimpleTypeName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : info.name();
  // Drop template arguments before looking for the last namespace separator.
  const auto angle = name.find('<');
  const auto cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogType::Debug, text); }
void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(const std::exception& error) { Write(LogType::Exception, ExceptionFullText(error)); }
void Log::Exception(std::exception_ptr error) { Write(LogType::Exception, ExceptionFullText(error)); }

void Log::Write(LogType type, std::string_view text) {
  switch (type) {
    case LogType::Debug: spdlog::debug("{}", text); break;
    case LogType::Log: spdlog::info("{}", text); break;
    case LogType::Warning: spdlog::warn("{}", text); break;
    case LogType::Error:
    case LogType::Exception: spdlog::error("{}", text); break;
  }
}

void Log::Flush() { spdlog::default_logger()->flush(); }

std::string ExceptionTypeName(const std::exception& error) {
  if (const auto* own = dynamic_cast<const engine::Exception*>(&error)) return own->TypeName();
  return SimpleTypeName(typeid(error));
}

std::string ExceptionFullText(const std::exception& error) {
  if (const auto* own = dynamic_cast<const engine::Exception*>(&error)) return own->FullText();
  return ExceptionTypeName(error) + ": " + error.what();
}

std::string ExceptionFullText(std::exception_ptr error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return ExceptionFullText(e);
  } catch (...) {
    return "Exception: unknown error";
  }
}

}  // namespace engine
