/*
 * Stands in for a dialogue by logging it, marking itself open and finishing in the next frame.
 */
#include "hud/DialogueWindowLeastForm.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace {

// Parameters are taken by value so they survive the suspension.
engine::Task<> FinishNextFrame(std::shared_ptr<bool> open, std::function<void()> onFinished) {
  engine::Wait next = engine::NextFrame();
  co_await next;
  *open = false;
  // Runs after the flag is cleared, so a dialogue opened from the callback stays open.
  if (onFinished) onFinished();
}

}  // namespace

void DialogueWindowLeastForm::Open(DialogueWindowData data) {
  const std::string id = data.info ? data.info->dialogueID : std::string();
  const std::size_t steps = data.info ? data.info->steps.size() : 0;
  engine::Log::Info("[DialogueWindow] " + id + ": " + std::to_string(steps) + " steps");
  _state->open = true;
  // Shares ownership of the whole State, so the flag outlives the form if needed.
  auto open = std::shared_ptr<bool>(_state, &_state->open);
  FinishNextFrame(std::move(open), std::move(data.onFinished)).Forget();
}
