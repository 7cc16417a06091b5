#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// The test id of a scene object, for the QA listing; the game's own buttons carry theirs in their id field.
class QaId : public engine::Component {
 public:
  std::string Id;

  // Switch-only. While the QA trace is on, tags the object of `target` with `value` (reusing its tag);
  // nothing for no target or an empty value.
  static void Tag(engine::Component* target, std::string_view value);
};
