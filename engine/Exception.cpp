#include "engine/Exception.h"

#include "engine/Log.h"

namespace engine {

std::string Exception::FullText() const {
  std::string text = TypeName() + ": " + what();
  if (inner_) text += " ---> " + ExceptionFullText(inner_);
  return text;
}

}  // namespace engine
