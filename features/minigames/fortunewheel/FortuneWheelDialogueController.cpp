/*
 * Tracks whether the wheel's dialogue is due and lets a caller await its end. ShowDialogue opens
 * the window and suspends on a completion source; the window's callback and HideDialogue both lead
 * to Finish, which resets the flags, stamps the time and resumes the waiter.
 */
#include "features/minigames/fortunewheel/FortuneWheelDialogueController.h"

#include <utility>

#include "board/dialogue/DialogueWindowData.h"
#include "core/TimeManager.h"
#include "engine/rx/Sources.h"
#include "engine/task/Task.h"
#include "features/minigames/IMinigameDialogues.h"

FortuneWheelDialogueController::FortuneWheelDialogueController(std::shared_ptr<IMinigameDialogues> dialogues)
    : _dialogues(std::move(dialogues)) {
  // The subscription captures this, so Dispose has to end it before the object goes away; the
  // destructor sees to that.
  _timer = engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Unscaled)
               .Subscribe([this](const std::int64_t&) { Tick(); });
}

FortuneWheelDialogueController::~FortuneWheelDialogueController() {
  Dispose();
}

void FortuneWheelDialogueController::Tick() {
  if (_dialogueIsNeeded) return;
  if (TimeManager::UtcNow() - _lastDialogueEnd >= engine::TimeSpan::FromMinutes(TimeoutMinutes))
    _dialogueIsNeeded = true;
}

engine::Task<> FortuneWheelDialogueController::ShowDialogue() {
  std::shared_ptr<const DialogueInfo> info = _dialogues ? _dialogues->GetDialogueInfo(DialogueId) : nullptr;
  if (!info) {
    _dialogueIsNeeded = false;
    co_return;
  }
  _isInDialogue = true;
  _dialogueIsNeeded = true;
  auto pending = std::make_shared<engine::TaskCompletionSource<void>>();
  // Stored before the window opens, so a callback that fires during the opening call already finds
  // its match.
  _pending = pending;
  DialogueWindowData data;
  data.info = std::move(info);
  data.onFinished = [this, pending] {
    // The comparison ignores a late callback from an earlier window, which would otherwise end the
    // newer dialogue.
    if (_pending == pending) Finish();
  };
  _dialogues->OpenDialogueWindow(std::move(data));
  engine::Task<> done = pending->Task();
  co_await done;
}

void FortuneWheelDialogueController::HideDialogue() {
  if (!_isInDialogue) return;
  if (_dialogues) _dialogues->HideDialogueWindow();
  Finish();
}

// Both ways out of a dialogue restart the wait from now.
void FortuneWheelDialogueController::Finish() {
  _isInDialogue = false;
  _dialogueIsNeeded = false;
  _lastDialogueEnd = TimeManager::UtcNow();
  // Moved out before completion, because the resumed waiter may call ShowDialogue again and store
  // a new source. A second Finish finds null and completes nothing.
  std::shared_ptr<engine::TaskCompletionSource<void>> pending = std::move(_pending);
  _pending = nullptr;
  if (pending) pending->TrySetResult();
}

void FortuneWheelDialogueController::Dispose() {
  if (_timer) _timer->Dispose();
  _timer = nullptr;
}
