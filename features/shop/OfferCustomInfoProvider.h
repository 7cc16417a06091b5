#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "features/shop/IOfferCustomInfoProvider.h"
#include "startup/foundation/Initializables.h"

class IPremiumPackController;

// The premium pack's offer row opens the pack's own window from its info button; no other offer has an
// action of its own.
class OfferCustomInfoProvider final : public IOfferCustomInfoProvider,
                                      public IInitializable,
                                      public std::enable_shared_from_this<OfferCustomInfoProvider> {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IPremiumPackController>>;
  using Interfaces = engine::di::Implements<IOfferCustomInfoProvider, IInitializable>;
  explicit OfferCustomInfoProvider(engine::di::Lazy<IPremiumPackController> premiumPackController);

  void Initialize() override;
  std::function<void()> GetOfferCustomInfo(const std::string& offerId, EItemType itemType) override;

 private:
  static engine::Task<> FillWhenReady(std::weak_ptr<OfferCustomInfoProvider> weak);
  void Fill();

  engine::di::Lazy<IPremiumPackController> _premiumPackController;
  bool _started = false;
  // Absent until the premium pack is ready.
  std::optional<std::map<std::string, std::function<void()>>> _offerActions;
};
