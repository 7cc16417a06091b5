/*
 * Asks a yes-or-no question on screen and hands the answer to an awaiting caller.
 * WaitForAdvertising shows the prompt and then races the two buttons against the cancellation
 * token; a shared finish step lets the first one win, cleans up and hides the prompt. MakeTemplate
 * builds the node tree and wires the fields that the wait relies on.
 */
#include "fight/presentation/FightSkipAdvertisementView.h"

#include <functional>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/UINodes.h"

// Only one wait may be open at a time: the clean-up removes every listener from both buttons, so a
// second waiter would lose its handlers and could end only through its token.
engine::Task<bool> FightSkipAdvertisementView::WaitForAdvertising(engine::CancellationToken token) {
  Show();
  engine::TaskCompletionSource<bool> answer;
  // Shared by the three ways out, so the clean-up runs once, for whichever ends the wait first.
  auto registration = std::make_shared<engine::CancellationTokenRegistration>();
  auto done = std::make_shared<bool>(false);
  engine::Ref<FightSkipAdvertisementView> self(this);
  // The token's own callback leaves its registration be: it has fired and goes with the token.
  // Held as a function, not a closure type, so the coroutine frame has no field of a type without linkage.
  std::function<bool(bool)> finish = [self, registration, done](bool byToken) {
    // Returns true only to the first caller, and only that caller may complete the answer. A
    // cancel click that follows a reward click gets false and leaves the result at true.
    if (*done) return false;
    *done = true;
    if (self) {
      if (self->rewardButton) self->rewardButton->onClick.RemoveAllListeners();
      if (self->cancelButton) self->cancelButton->onClick.RemoveAllListeners();
      self->Hide();
    }
    if (!byToken) registration->Dispose();
    return true;
  };
  // Both buttons get their handlers before the token is registered, so a token that fires during
  // Register still finds them in place to be removed.
  if (rewardButton) rewardButton->onClick.AddListener([finish, answer] {
    if (finish(false)) answer.TrySetResult(true);
  });
  if (cancelButton) cancelButton->onClick.AddListener([finish, answer] {
    if (finish(false)) answer.TrySetResult(false);
  });
  *registration = token.Register([finish, answer] {
    if (finish(true)) answer.TrySetCanceled();
  });
  // Nothing past this point touches the view, which may be destroyed while the caller waits.
  engine::Task<bool> answered = answer.Task();
  co_return co_await answered;
}

// Restores each canvas group setting that Hide clears; leaving one out would bring the prompt back
// invisible or deaf to clicks. The object is activated even without a group.
void FightSkipAdvertisementView::Show() {
  gameObject().SetActive(true);
  if (!rootCanvasGroup) return;
  rootCanvasGroup->alpha = 1;
  rootCanvasGroup->interactable = true;
  rootCanvasGroup->blocksRaycasts = true;
}

void FightSkipAdvertisementView::Hide() {
  if (rootCanvasGroup) {
    rootCanvasGroup->alpha = 0;
    rootCanvasGroup->interactable = false;
    rootCanvasGroup->blocksRaycasts = false;
  }
  gameObject().SetActive(false);
}

engine::Template FightSkipAdvertisementView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        // Over the fight screen, under the restart offer.
        ui_nodes::ScreenCanvas(root, 955);
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        const engine::Color ink{0.97f, 0.95f, 0.9f, 1};
        const engine::Color dark{0.1f, 0.08f, 0.12f, 1};
        auto& content = ui_nodes::Node("Content", root.transform(), {0.5f, 0.5f}, {0, 0}, {820, 420});
        ui_nodes::Plate(content, {0.95f, 0.7f, 0.2f, 1}, true);
        // The inner panel is smaller than the plate by 28 in both directions, which leaves an even
        // border of 14 around it.
        ui_nodes::Plate(ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {792, 392}), {0.16f, 0.13f, 0.2f, 1});
        auto& title = ui_nodes::Node("Title", content, {0.5f, 0.5f}, {0, 100}, {740, 140});
        ui_nodes::AddText(title, 48, ink);
        ui_nodes::Term(title, TitleTerm);
        auto button = [&content, dark](const char* name, engine::Vector2 at, engine::Color color,
                                       const char* term) -> engine::ui::Button& {
          auto& rt = ui_nodes::Node(name, content, {0.5f, 0.5f}, at, {340, 130});
          auto& made = ui_nodes::PlainButton(rt, color);
          auto& label = ui_nodes::Node("Label", rt, {0.5f, 0.5f}, {0, 0}, {320, 110});
          ui_nodes::AddText(label, 40, dark);
          ui_nodes::Term(label, term);
          return made;
        };
        // Centred at -185 and 185 with a width of 340, the buttons end at -15 and 15, a gap of 30.
        auto& reward = button("RewardButton", {-185, -100}, {0.35f, 0.8f, 0.4f, 1}, WatchTerm);
        auto& cancel = button("CancelButton", {185, -100}, {0.62f, 0.62f, 0.66f, 1}, CancelTerm);
        auto& view = root.AddComponent<FightSkipAdvertisementView>();
        view.rewardButton = &reward;
        view.cancelButton = &cancel;
        // Must be set before Hide below, or the group would keep its visible settings.
        view.rootCanvasGroup = &group;
        // No flow opens the prompt by itself: it waits hidden for WaitForAdvertising.
        view.Hide();
      },
      true);
}
