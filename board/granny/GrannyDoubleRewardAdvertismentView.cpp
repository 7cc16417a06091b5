/*
 * Asks the player one question and waits for the answer: WaitForAdvertising shows the prompt, and
 * the two buttons and the cancellation token then compete to settle a single completion. The first
 * to do so decides what the caller gets. CleanUp runs on both ways out, so the next call starts
 * with a hidden prompt and no listeners.
 */
#include "board/granny/GrannyDoubleRewardAdvertismentView.h"

#include <fmt/format.h>

#include "core/MFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

engine::Task<bool> GrannyDoubleRewardAdvertismentView::WaitForAdvertising(
    std::int32_t reward, EItemType currencyType, engine::CancellationToken cancellationToken) {
  Show();
  if (_offerText)
    _offerText->SetText(
        fmt::format("{0} {1}", reward, MFormat::CurrencyName(currencyType, ECurrencyNameFormat::Single)));
  // The callbacks hold copies that settle the same task. Their Try forms make a second tap, or a
  // cancel after a tap, do nothing.
  engine::TaskCompletionSource<bool> completion;
  engine::CancellationTokenRegistration registration =
      cancellationToken.Register([completion] { completion.TrySetCanceled(); });
  if (_rewardButton) _rewardButton->onClick.AddListener([completion] { completion.TrySetResult(true); });
  if (_cancelButton) _cancelButton->onClick.AddListener([completion] { completion.TrySetResult(false); });
  engine::Task<bool> answer = completion.Task();
  bool accepted = false;
  try {
    accepted = co_await answer;
  } catch (...) {
    // A cancelled wait must also clean up before the exception leaves, or the prompt would stay on
    // screen with listeners for a finished call.
    CleanUp(registration);
    throw;
  }
  CleanUp(registration);
  co_return accepted;
}

void GrannyDoubleRewardAdvertismentView::CleanUp(engine::CancellationTokenRegistration& registration) {
  if (_rewardButton) _rewardButton->onClick.RemoveAllListeners();
  if (_cancelButton) _cancelButton->onClick.RemoveAllListeners();
  Hide();
  registration.Dispose();
}

void GrannyDoubleRewardAdvertismentView::Show() {
  gameObject().SetActive(true);
  if (!_rootCanvasGroup) return;
  _rootCanvasGroup->alpha = 1;
  _rootCanvasGroup->interactable = true;
  _rootCanvasGroup->blocksRaycasts = true;
}

void GrannyDoubleRewardAdvertismentView::Hide() {
  if (_rootCanvasGroup) {
    _rootCanvasGroup->alpha = 0;
    _rootCanvasGroup->interactable = false;
    _rootCanvasGroup->blocksRaycasts = false;
  }
  gameObject().SetActive(false);
}
