#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IPremiumService.h"
#include "ui/screens/IProfileScreenController.h"

// Least form until PremiumPackPopUpView exists. The offer cannot be listed or shown, so a grant or a show
// of it says so and its conditions never hold; it is ready at once and sells through no shop offer row; a
// premium change still redraws the profile's premium header.
class PremiumPackController final : public IPremiumPackController {
 public:
  PremiumPackController(
      std::shared_ptr<IPremiumService> premiumService,
      engine::di::Lazy<engine::di::Optional<IProfileScreenController>> profileScreenController);
  using Inject = engine::di::Deps<engine::di::Optional<IPremiumService>,
                                  engine::di::Lazy<engine::di::Optional<IProfileScreenController>>>;
  ~PremiumPackController() override;

  ESpecialOfferType SpecialOfferType() const override { return ESpecialOfferType::PremiumPack; }
  void Add() override;
  void Confiscate() override {}
  bool ShouldHideOffer() override { return true; }
  engine::rx::Observable<ESpecialOfferType> OnUpdated() override { return _onUpdated.AsObservable(); }
  std::string Timer() override { return {}; }
  engine::Event<>& OnBecameAvailable() override { return _onBecameAvailable; }
  std::string SubscriptionId() const override { return {}; }
  engine::Task<> WaitAndInitialize() override { return engine::CompletedTask(); }
  bool IsConditionsSatisfied() const override { return false; }
  void Show(bool stopTime) override;
  bool IsReady() const override { return true; }
  std::string OfferId() const override { return {}; }

 private:
  engine::rx::Disposable premiumChanged_;
  engine::rx::Subject<ESpecialOfferType> _onUpdated;
  engine::Event<> _onBecameAvailable;
};
