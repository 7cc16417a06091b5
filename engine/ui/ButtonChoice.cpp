#include "engine/ui/ButtonChoice.h"

#include <memory>
#include <utility>

#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"

namespace engine::ui {

// Named rather than anonymous: a coroutine frame holds it, and GCC warns about a frame field whose type is
// local to its file when the file is compiled inside a unity batch.
namespace tap_choice {

// The listeners of one wait, taken off their buttons when the wait ends however it ends.
class TapListeners {
 public:
  TapListeners() = default;
  TapListeners(const TapListeners&) = delete;
  TapListeners& operator=(const TapListeners&) = delete;
  ~TapListeners() {
    for (auto& [button, token] : listeners_)
      if (button) button->onClick.RemoveListener(token);
  }
  void Listen(const Ref<Button>& button, TaskCompletionSource<std::size_t> chosen, std::size_t index) {
    listeners_.emplace_back(button,
                            button->onClick.AddListener([chosen, index] { chosen.TrySetResult(index); }));
  }

 private:
  std::vector<std::pair<Ref<Button>, SubscriptionToken>> listeners_;
};

Task<std::size_t> AwaitTap(std::shared_ptr<TapListeners> listeners, Task<std::size_t> tapped) {
  const std::size_t index = co_await tapped;
  listeners.reset();  // heard until the tap, and no longer
  co_return index;
}

}  // namespace tap_choice

Task<std::size_t> WaitForTapOnOne(std::vector<Ref<Button>> buttons, CancellationToken token) {
  TaskCompletionSource<std::size_t> chosen;
  auto listeners = std::make_shared<tap_choice::TapListeners>();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) listeners->Listen(buttons[i], chosen, i);
  return tap_choice::AwaitTap(std::move(listeners), chosen.Task().AttachExternalCancellation(token));
}

}  // namespace engine::ui
