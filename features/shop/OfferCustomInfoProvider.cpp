/*
 * Waits for the premium pack, then builds a table from offer id to the action that opens its
 * window. Initialize starts the wait, Fill publishes the table in one step, and GetOfferCustomInfo
 * only reads it.
 */
#include "features/shop/OfferCustomInfoProvider.h"

#include <utility>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/shop/IPremiumPackController.h"

OfferCustomInfoProvider::OfferCustomInfoProvider(engine::di::Lazy<IPremiumPackController> premiumPackController)
    : _premiumPackController(std::move(premiumPackController)) {}

void OfferCustomInfoProvider::Initialize() {
  // A repeated call must not start a second wait.
  if (_started) return;
  _started = true;
  engine::Task<> filling = FillWhenReady(weak_from_this());
  filling.Forget();
}

engine::Task<> OfferCustomInfoProvider::FillWhenReady(std::weak_ptr<OfferCustomInfoProvider> weak) {
  // Tested once a frame; the wait holds no share of the provider, so it ends quietly once the provider goes.
  engine::Task<> ready = engine::WaitUntil([weak] {
    const auto self = weak.lock();
    // True here just ends the wait; the lock after it fails too, so Fill is skipped.
    if (!self) return true;
    const auto& pack = self->_premiumPackController.Value();
    // With no pack at all the wait also ends, and the table is then empty rather than absent.
    return !pack || pack->IsReady();
  });
  co_await ready;
  if (const auto self = weak.lock()) self->Fill();
}

void OfferCustomInfoProvider::Fill() {
  std::map<std::string, std::function<void()>> actions;
  const std::shared_ptr<IPremiumPackController> pack = _premiumPackController.Value();
  if (pack && !pack->OfferId().empty())
    actions.emplace(pack->OfferId(), [weakPack = std::weak_ptr<IPremiumPackController>(pack)] {
      // Callers receive copies of this action; the weak pointer keeps them from prolonging the
      // pack's life.
      if (const auto open = weakPack.lock()) open->Show(false);
    });
  _offerActions = std::move(actions);
}

std::function<void()> OfferCustomInfoProvider::GetOfferCustomInfo(const std::string& offerId, EItemType itemType) {
  // An empty function means no action, so callers test it before calling.
  if (itemType != EItemType::Subscription || !_offerActions) return {};
  const auto found = _offerActions->find(offerId);
  return found == _offerActions->end() ? std::function<void()>{} : found->second;
}
