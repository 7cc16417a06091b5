/*
 * Runs one dialogue as a tutorial step: it takes an id from the payload, looks up the data, opens
 * the window and suspends until the window's callback or a cancellation completes one shared
 * completion source. A missing id, missing data or a window that does not open logs an error and
 * sets the failed flag without waiting. StepFailed is meaningful once the task has ended.
 */
#include "features/tutorial/TutorialStep_Dialogue.h"

#include <string>
#include <vector>

#include "board/dialogue/DialogueInfo.h"
#include "engine/Log.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/tutorial/ITutorialHud.h"
#include "features/tutorial/TutorialSteps.h"
#include "goals/dialogs/IDialogsController.h"

TutorialStep_Dialogue::TutorialStep_Dialogue(engine::di::Lazy<IDialogsController> dialogsProvider,
                                             std::shared_ptr<ITutorialHud> hud)
    : _dialogsProvider(std::move(dialogsProvider)), _hud(std::move(hud)) {}

engine::Task<> TutorialStep_Dialogue::Execute(const TutorialStepData& step, const engine::CancellationToken& token) {
  const std::vector<std::string> pieces = TutorialSteps::SplitPayload(step.Payload);
  const std::string dialogueId = pieces.empty() ? std::string() : pieces.front();
  // Only the first piece counts: ",x" gives "x" because empty pieces are dropped, but " ,x" gives
  // a blank first piece and fails here.
  if (dialogueId.empty()) {
    engine::Log::Error("[TutorialStep_Dialogue] Missing Payload for step " + step.StepId);
    _stepFailed = true;
    co_return;
  }
  const std::shared_ptr<const DialogueInfo> info = _dialogsProvider.Value()->GetDialogueInfo(dialogueId);
  if (!info) {
    engine::Log::Error("Dialogue data is null for " + dialogueId);
    _stepFailed = true;
    co_return;
  }
  const engine::TaskCompletionSource<void> finished;
  if (!_hud->OpenDialogue(info, [finished] { finished.TrySetResult(); })) {
    engine::Log::Error("[TutorialStep_Dialogue] No dialogue window for step " + step.StepId);
    _stepFailed = true;
    co_return;
  }
  const engine::CancellationToken runToken = token;
  // Both callbacks use a TrySet call, so whichever comes second, the last line or the
  // cancellation, changes nothing.
  engine::CancellationTokenRegistration registration =
      runToken.Register([finished, runToken] { finished.TrySetCanceled(runToken); });
  engine::Task<> wait = finished.Task();
  std::exception_ptr failure;
  try {
    co_await wait;
  } catch (...) {
    failure = std::current_exception();
  }
  // C++ forbids co_await inside a catch handler, so the exception is kept until the registration
  // is released and is rethrown after that.
  engine::Task<> released = registration.DisposeAsync();
  co_await released;
  if (failure) std::rethrow_exception(failure);
  _stepFailed = false;
}
