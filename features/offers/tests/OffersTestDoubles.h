#pragma once

// Stand-ins the offers' tests share: conditions held by id, save passes fired by hand, a content loader that
// records what it was asked for, a reward catalogue of special offers, and offer runs and rows set by hand.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/ITimeProvider.h"
#include "engine/rx/ReactiveProperty.h"
#include "features/offers/IOffersController.h"
#include "features/offers/IOffersDataProvider.h"
#include "content/IDemandLoader.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "playerdata/IPlayerDataStorageController.h"

namespace offers_test_doubles {

// Satisfied for the ids in `held`; every call to the all-of check is kept in `asked`.
class HeldConditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override { return held.count(std::string(id)) != 0; }
  bool IsAllConditionsSatisfied(const std::vector<std::string>& ids) override {
    asked.push_back(ids);
    for (const auto& id : ids)
      if (!IsConditionSatisfied(id)) return false;
    return true;
  }
  std::set<std::string> held;
  std::vector<std::vector<std::string>> asked;
};

// A save controller whose only working part is its save event, raised by `Pass`.
class SavePasses final : public IPlayerDataStorageController {
 public:
  std::string SaveDirectoryPath() const override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnGameSaved() const override { return saved.AsObservable(); }
  void StartLoadingData() override {}
  void ReloadFromDiskAndNotify() override {}
  void DeleteAllData() override {}
  std::vector<std::shared_ptr<IPlayerDataStorage>> GetPlayerDataStorages() const override { return {}; }
  void ApplyCloudData(std::string_view) override {}
  void UpdateAndSaveStoragesData(const std::vector<ModelObject>&) override {}
  void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>&) override {}
  void Save(IPlayerDataStorage&) override {}
  void Save(const std::vector<std::shared_ptr<IPlayerDataStorage>>&) override {}
  void RequestImmediateFlush() override {}
  void Pass() { saved.OnNext(); }
  mutable engine::rx::Subject<engine::rx::Unit> saved;
};

// Content that is always there: the labels of each readiness check and guarded opening are kept in
// `asked`, in call order, and an opening runs at once.
class RecordingLoader final : public IDemandLoader {
 public:
  engine::Task<> EnsureReadyAsync(std::vector<std::string> labels) override {
    asked.push_back(labels);
    co_return;
  }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> OpenGuardedAsync(std::vector<std::string> labels, std::function<engine::Task<>()> open) override {
    asked.push_back(labels);
    engine::Task<> opening = open();
    co_await opening;
  }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()>,
                                         std::function<void()> open) override {
    open();
    co_return;
  }
  std::vector<std::vector<std::string>> asked;
};

// The reward catalogue's special offers, in table order; nothing else is in it.
class SpecialOfferCatalogue final : public ILootboxDataProvider {
 public:
  std::vector<RewardContainerPtr> offers;
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string&) const override { return false; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string&) const override { return nullptr; }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>&) const override { return {}; }
  RewardContainerList WithType(EItemType type) const override {
    return type == EItemType::SpecialOffer ? offers : RewardContainerList{};
  }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
};

// The runs in `runs`, started, ended and bought only by the test raising the events; a run's time left is
// the one set in `timeLeft`, counted purchases are kept in `counted`.
class RunningOffers final : public IOffersController {
 public:
  engine::Event<const ActiveOfferModel&>& OnOfferStarted() override { return started; }
  engine::Event<const ActiveOfferModel&>& OnOfferEnded() override { return ended; }
  engine::Event<const ActiveOfferModel&>& OnOfferPurchased() override { return purchased; }
  const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const override { return runs; }
  void RefreshOffers() override {}
  void CheckExpiredOffers() override {}
  bool TryGetActiveOffer(const std::string& id, std::shared_ptr<ActiveOfferModel>& offer) const override {
    for (const auto& run : runs)
      if (run->OfferID == id) {
        offer = run;
        return true;
      }
    offer = nullptr;
    return false;
  }
  ITimeProvider::TimeLeft GetOfferTimeLeft(const std::string& id) override {
    const auto found = timeLeft.find(id);
    return found != timeLeft.end() ? found->second : nullptr;
  }
  bool TryPurchaseOffer(const std::string& id) override {
    counted.push_back(id);
    return true;
  }
  bool TryForceActivateOffer(const std::string&) override { return false; }
  std::vector<OfferConfigData> GetAvailableShopOffers() const override { return {}; }

  // Adds a run of the offer in its group and answers it.
  std::shared_ptr<ActiveOfferModel> Run(const std::string& id, const std::string& group = {}) {
    auto run = std::make_shared<ActiveOfferModel>();
    run->OfferID = id;
    run->OfferGroupID = group;
    runs.push_back(run);
    return run;
  }
  // Takes the run out, then announces its end, as the offers controller does.
  void End(const std::string& id) {
    for (auto it = runs.begin(); it != runs.end(); ++it)
      if ((*it)->OfferID == id) {
        const auto run = *it;
        runs.erase(it);
        ended.Raise(*run);
        return;
      }
  }
  void SetTimeLeft(const std::string& id, engine::TimeSpan left) {
    timeLeft[id] = std::make_shared<engine::rx::ReactiveProperty<engine::TimeSpan>>(left);
  }

  std::vector<std::shared_ptr<ActiveOfferModel>> runs;
  std::map<std::string, ITimeProvider::TimeLeft> timeLeft;
  std::vector<std::string> counted;
  engine::Event<const ActiveOfferModel&> started, ended, purchased;
};

// The offer rows and groups in `rows` and `groups`, in table order.
class OfferRows final : public IOffersDataProvider {
 public:
  bool IsReady() const override { return true; }
  const std::vector<OfferGroupConfigData>& Groups() const override { return groups; }
  const std::vector<OfferConfigData>& Offers() const override { return rows; }
  bool TryGetOfferBySku(const std::string&, OfferConfigData&) const override { return false; }
  bool TryGetOfferPriceBySku(const std::string&, float&) const override { return false; }
  bool TryGetGroup(const std::string&, OfferGroupConfigData&) const override { return false; }
  std::vector<OfferGroupConfigData> groups;
  std::vector<OfferConfigData> rows;
};

}  // namespace offers_test_doubles
