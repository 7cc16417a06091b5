#pragma once

#include <memory>

#include "core/ILocalization.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

namespace sdk::store {
class IPaymentChannel;
class LocalPaymentChannel;
}  // namespace sdk::store

// Where test orders count (builds other than Prod) and the store only simulates payments, a purchase in a
// window asks the player first: the product and its price with Approve, Decline and Fail. Decline is a
// cancel, Fail the store's failed payment, and a dialog closed without an answer a decline. Without a window
// the store's configured automatic answer stands.
class StorePurchaseConfirmation final : public engine::IDisposable {
 public:
  static constexpr const char* MessageKey = "Main/store_confirm.message";
  static constexpr const char* ApproveKey = "Main/store_confirm.approve";
  static constexpr const char* DeclineKey = "Main/store_confirm.decline";
  static constexpr const char* FailKey = "Main/store_confirm.fail";

  using Inject = engine::di::Deps<engine::di::Optional<sdk::store::IPaymentChannel>, engine::di::Optional<GameConfigSO>,
                                  engine::di::Lazy<ILocalization>>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  StorePurchaseConfirmation(std::shared_ptr<sdk::store::IPaymentChannel> channel, std::shared_ptr<GameConfigSO> config,
                            engine::di::Lazy<ILocalization> localization);
  ~StorePurchaseConfirmation() override;

  void Dispose() override;

 private:
  std::shared_ptr<sdk::store::LocalPaymentChannel> _channel;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
