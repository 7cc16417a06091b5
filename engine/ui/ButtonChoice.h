#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

namespace engine::ui {

class Button;

// Waits for a tap on one of the buttons and answers its index in the list. The buttons are heard only while
// the wait lasts, so an earlier wait cannot answer a later one; a destroyed button is skipped. A cancelled
// token ends the wait with OperationCanceled.
Task<std::size_t> WaitForTapOnOne(std::vector<Ref<Button>> buttons, CancellationToken token = {});

}  // namespace engine::ui
