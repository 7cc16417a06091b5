#pragma once

#include "engine/Exception.h"

namespace engine::di {

// A dependency the container cannot provide: missing or ambiguous binding, cycle, misconfigured binding.
// The message ends with the chain of types being resolved ("A -> B -> C").
DROMAK_ENGINE_EXCEPTION(ResolveError, "ResolveError", "The dependency could not be resolved.");

}  // namespace engine::di
