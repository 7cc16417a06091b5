#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <map>

#include "config/IRemoteConfigs.h"
#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "features/passes/IBattlePassDataProvider.h"
#include "features/shop/IProductsManager.h"
#include "tests/support/PlayerStatsStorageStub.h"

namespace pass_tests {

// A lazy dependency that answers `object`.
template <class T>
engine::di::Lazy<T> LazyOf(std::shared_ptr<T> object) {
  // The lambda captures the pointer by value, so it shares ownership and hands out this same
  // object when asked again. A test can therefore keep its own pointer and see what the code under
  // test did to it.
  return engine::di::Lazy<T>([object] { return object; });
}

// Records every claim; throws from a claim while `fail` is set, as a broken catalogue would.
class RecordingRewards final : public IRewardController {
 public:
  // One record type serves the three recording overloads, so which fields are filled depends on
  // the overload: a single id or a box fills `args`, a list of ids fills `perReward`.
  struct Claimed {
    std::vector<std::string> ids;  // a box's payload, or the one id
    std::string title;             // a box's title key
    CurrencyOpArgs args;
    std::vector<CurrencyOpArgs> perReward;
    bool silent = false;
  };

  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received_; }
  bool IsContainsReward(const std::string&) override { return true; }
  RewardNodePtr Claim(const RewardContainerPtr& rewardData, const CurrencyOpArgs& currencyOpArgs,
                      const std::vector<CurrencyOpArgs>* multipleArgs, bool silent) override {
    // The check comes before the record, so a claim that throws leaves no trace in `claims`.
    Check();
    // A null payload and null `multipleArgs` are both recorded as empty vectors, so a test can't
    // tell null from empty here.
    claims.push_back({rewardData->Payload ? *rewardData->Payload : std::vector<std::string>{},
                      rewardData->LocalizedTitleKey, currencyOpArgs,
                      multipleArgs ? *multipleArgs : std::vector<CurrencyOpArgs>{}, silent});
    return std::make_shared<RewardNode>(rewardData);
  }
  // Throws instead of recording, so a pass that starts to use this overload is noticed at once.
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override {
    throw std::logic_error("not used by the passes");
  }
  // `args` stays at its defaults here because the arguments come one per reward. The result is
  // empty, so callers get no nodes to work with.
  RewardNodeList Claim(const std::vector<std::string>& rewardData, const std::vector<CurrencyOpArgs>& currencyOpArgs,
                       bool silent) override {
    Check();
    claims.push_back({rewardData, "", CurrencyOpArgs(), currencyOpArgs, silent});
    return {};
  }
  RewardNodePtr Claim(const std::string& rewardId, const CurrencyOpArgs& currencyOpArgs, bool silent) override {
    Check();
    claims.push_back({{rewardId}, "", currencyOpArgs, {}, silent});
    return std::make_shared<RewardNode>(ItemRewardFactory::CreateLootboxSlim(std::vector<std::string>{rewardId}, ""));
  }

  std::vector<Claimed> claims;
  bool fail = false;

 private:
  void Check() const {
    if (fail) throw std::runtime_error("catalogue down");
  }
  engine::Event<const RewardContainerPtr&> received_;
};

// A pass provider with fixed lines and products.
class FixedPassProvider final : public IBattlePassDataProvider {
 public:
  void InitializeConfig() override {}
  std::vector<BattlePassLineSavingModel> GetBattlePassLines() override { return lines; }
  std::vector<ShopData> GetAllShopProducts() override { return products; }

  std::vector<BattlePassLineSavingModel> lines;
  std::vector<ShopData> products;
};

// A configuration of several tables, each from its payload text; an absent table is no table.
class TablesConfigs final : public IRemoteConfigs {
 public:
  engine::Event<>& OnFetchStarted() override { return started_; }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return done_; }
  engine::Event<>& OnBakedFallbackUsed() override { return baked_; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return progress_;
  }
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings>, std::string) override {}
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings>, std::string) override {
    co_return true;
  }
  // Parses the stored text again on each call, so a table changed by a test shows at the next
  // read. An absent table gives null here but an empty string from GetRawConfig.
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override {
    const auto found = tables.find(config);
    return found == tables.end() ? nullptr : type.Parse(found->second);
  }
  std::string GetRawConfig(ERemoteConfigs config) override {
    const auto found = tables.find(config);
    return found == tables.end() ? std::string() : found->second;
  }
  void ReleaseStartupCaches() override {}

  std::map<ERemoteConfigs, std::string> tables;

 private:
  engine::Event<> started_;
  engine::Event<bool, std::int32_t> done_;
  engine::Event<> baked_;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> progress_;
};

// The shop's routing: keeps each purchase for the test to answer.
class HeldPurchases final : public IProductsManager {
 public:
  // The two vectors start in step but drift apart: `products` keeps the whole history, while
  // Answer removes entries from `pending`.
  void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) override {
    products.push_back(info);
    pending.push_back(args);
  }
  // Answers the oldest held purchase. With none held, `at(0)` throws std::out_of_range, which
  // fails the test.
  void Answer(bool outcome) {
    // The arguments are copied and their entry erased before the callback runs, so a callback that
    // starts another purchase can append to `pending` without touching the arguments in use.
    auto args = pending.at(0);
    pending.erase(pending.begin());
    args.OnPurchase(outcome);
  }
  std::vector<ShopData> products;
  std::vector<ProductPurchaseArgs> pending;
};

// A player without statistics: every count is 0, every date the earliest, and writes go nowhere.
class BlankStats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
};

}  // namespace pass_tests
