/*
 * Puts a question to the player between a simulated store and its payment. The constructor
 * installs a hook in the local payment channel; for each purchase the hook either opens a dialog
 * through Ask or, without a window, returns the channel's configured answer. Ask is a coroutine
 * whose buttons and close event complete one shared source, and the first of them to do so
 * decides. Dispose takes the hook out again.
 */
#include "features/shop/StorePurchaseConfirmation.h"

#include <utility>

#include "core/VezaDB.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/OverlayUI.h"
#include "ui/screens/MessageScreen.h"

namespace {

using sdk::store::PurchaseAnswer;

// A missing player or backend counts as no window, just as a headless backend does.
bool InWindow() {
  const engine::Player* player = engine::Player::Current();
  const engine::IPlatformBackend* backend = player ? player->Backend() : nullptr;
  return backend && !backend->IsHeadless();
}

// Opens the dialog on the overlay's message screen and answers once: the button pressed, or Cancel when
// the dialog closes without one.
engine::Task<PurchaseAnswer> Ask(sdk::store::StoreProduct product, std::shared_ptr<ILocalization> localization) {
  MessageScreen* screen = OverlayUI::inst().messageScreen.get();
  if (!screen) co_return PurchaseAnswer::Cancel;
  // The handlers below hold copies of this source, and a completion through any copy has to reach
  // the task awaited at the end.
  engine::TaskCompletionSource<PurchaseAnswer> answer;
  const engine::Ref<MessageScreen> self(screen);
  MessageArgs args;
  args.title = product.title;
  args.message = localization->Get(StorePurchaseConfirmation::MessageKey) + " " + product.displayPrice;
  const std::pair<const char*, PurchaseAnswer> choices[] = {{StorePurchaseConfirmation::ApproveKey, PurchaseAnswer::Approve},
                                                            {StorePurchaseConfirmation::DeclineKey, PurchaseAnswer::Cancel},
                                                            {StorePurchaseConfirmation::FailKey, PurchaseAnswer::Fail}};
  for (const auto& [key, choice] : choices) {
    MessageButton button;
    button.text = localization->Get(key);
    button.backgroundColor = VezaDB::Color(choice == PurchaseAnswer::Approve ? "button_green" : "button_grey");
    // The answer is set before the dialog closes, so the close does not count as a decline. It is copied
    // out of the binding first: clang 14 cannot capture a structured binding.
    const PurchaseAnswer value = choice;
    button.OnClick = [answer, self, value] {
      answer.TrySetResult(value);
      if (self) self->Show(false);
    };
    args.buttons.push_back(std::move(button));
  }
  screen->Open(args);
  screen->Show(true);
  // Subscribed after Open and Show, so an event raised inside those two calls cannot cancel the
  // new question.
  const auto token = screen->OnEvent.Subscribe([answer](const ScreenEvent& e) {
    if (e.type == ScreenEventType::BeforeClose || e.type == ScreenEventType::AfterClose)
      answer.TrySetResult(PurchaseAnswer::Cancel);
  });
  engine::Task<PurchaseAnswer> wait = answer.Task();
  const PurchaseAnswer result = co_await wait;
  if (self) self->OnEvent.Unsubscribe(token);
  co_return result;
}

}  // namespace

StorePurchaseConfirmation::StorePurchaseConfirmation(std::shared_ptr<sdk::store::IPaymentChannel> channel,
                                                     std::shared_ptr<GameConfigSO> config,
                                                     engine::di::Lazy<ILocalization> localization)
    : _channel(std::dynamic_pointer_cast<sdk::store::LocalPaymentChannel>(channel)) {
  // The cast gives null for no channel and for any other kind of channel. A missing config does
  // not count as Prod, so the hook is installed then.
  if (!_channel || (config && config->BuildEnvironment == EBuildEnvironment::Prod)) {
    _channel = nullptr;
    return;
  }
  // The channel holds the hook, so a strong pointer inside it would make the channel keep itself
  // alive.
  std::weak_ptr<sdk::store::LocalPaymentChannel> store = _channel;
  _channel->SetConfirmationHook(
      [store, localization](const sdk::store::StoreProduct& product) -> engine::Task<PurchaseAnswer> {
        if (InWindow()) return Ask(product, localization.Value());
        const auto channel = store.lock();
        return engine::Task<PurchaseAnswer>::FromResult(channel ? channel->Settings().autoAnswer : PurchaseAnswer::Cancel);
      });
}

StorePurchaseConfirmation::~StorePurchaseConfirmation() { Dispose(); }

// Can run twice, by an explicit call and again from the destructor: the second run finds no
// channel and does nothing.
void StorePurchaseConfirmation::Dispose() {
  *_alive = false;
  if (_channel) _channel->SetConfirmationHook(nullptr);
  _channel = nullptr;
}
