/*
 * Describes an engine::Exception by its full text and other exceptions as type name, colon and
 * what().
 */
#include "startup/StartupProcess.h"

namespace startup_detail {

std::string DescribeError(const std::exception& error) {
  if (const auto* own = dynamic_cast<const engine::Exception*>(&error)) return own->FullText();
  return engine::ExceptionTypeName(error) + ": " + error.what();
}

}  // namespace startup_detail
