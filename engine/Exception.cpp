/*
 * Turns errors into text, following inner errors recursively until one has none.
 */
#include "engine/Exception.h"

#include "engine/Log.h"

namespace engine {

std::string Exception::FullText() const {
  std::string text = TypeName() + ": " + what();
  if (inner_) text += " ---> " + ExceptionFullText(inner_);
  return text;
}

// An exception_ptr can't be read in place, so it is rethrown here to reach what().
std::string ExceptionMessage(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
