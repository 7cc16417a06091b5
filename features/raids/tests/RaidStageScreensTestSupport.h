#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/numeric/Value.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/text/Format.h"
#include "features/raids/IRaidRewardProvider.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/RaidScreenController.h"
#include "features/raids/tests/RaidTestSupport.h"
#include "features/raids/ui/ERaidScreenType.h"
#include "features/raids/ui/RaidScreenViews.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "ui/IViewProvider.h"
#include "features/shop/IGameCurrencySpend.h"
#include "tests/support/AdsControllerBase.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"
#include "ui/items/ItemCommonVisualData.h"

namespace raid_test_support {

// The level rows of raid "r" with `stages` stages.
inline std::string StagesOf(int stages) {
  // Commas go before every row but the first, so 2 gives two rows with `RaidFight` 1 and 2, and 0
  // gives the empty array "[]".
  std::string rows = "[";
  for (int stage = 1; stage <= stages; ++stage)
    rows += std::string(stage > 1 ? "," : "") + R"({"RaidID":"r","RaidFight":)" + std::to_string(stage) +
            R"(,"MobsterIDs":"a","BasePower":100,"Rewards":"RUB_S"})";
  return rows + "]";
}

// Terms by key, formatted as the shipped texts are; a missing key reads "#key#".
class FormattingTerms final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  std::string Get(std::string_view key) override {
    const auto found = terms.find(std::string(key));
    return found == terms.end() ? "#" + std::string(key) + "#" : found->second;
  }
  // With the arguments 2, 1 and 3 the progress term reads "Difficulty 2: stage 1 of 3". The
  // invariant culture keeps numbers the same on every machine.
  std::string GetFormat(std::string_view key, std::span<const engine::Value> args) override {
    return engine::text::FormatValues(engine::CultureInfo::Invariant(), Get(key), args);
  }
  // The replacement is ignored: callers get the term as it stands.
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}

  // Public, so a test can add or change a term; `Get` looks it up anew on each call.
  std::map<std::string, std::string> terms{{"Raids/raid.fight.progress.text", "Difficulty {0}: stage {1} of {2}"},
                                           {"Raids/raid.main.complexity", "Difficulty"},
                                           {"Raids/raid.docks.title", "The Docks"}};
  engine::Event<> changed;
};

// Rewarded ads whose outcome the test decides: each show waits for `Finish` unless `answer` is set.
class ScriptedAds final : public testing_support::AdsControllerBase {
 public:
  bool IsLoaded(AdType) const override { return true; }
  // The callback form answers at once with a default event; it is neither recorded in `shows` nor
  // steered by `answer`.
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string, EMechanicName,
                    EMechanicDetail) override {
    if (callback) callback(RewardAdEvent{});
  }
  engine::Task<RewardAdEvent> ShowRewardedAsync(std::string rewardId, EMechanicName name, EMechanicDetail detail,
                                                bool skip) override {
    // Recorded before any branch, so skipped ads are listed too. A skip then wins over `answer`:
    // with `skip` set the result is a success even when `answer` is false.
    shows.push_back({rewardId, skip});
    if (skip) return engine::Task<RewardAdEvent>::FromResult(RewardAdEvent{true, rewardId, name, detail});
    if (answer) return engine::Task<RewardAdEvent>::FromResult(RewardAdEvent{*answer, rewardId, name, detail});
    // Only one ad waits at a time; a further show replaces the source, and `Finish` reaches only
    // the latest.
    pending = engine::TaskCompletionSource<RewardAdEvent>();
    return pending->Task();
  }
  // False when no ad is waiting.
  bool Finish(bool success) {
    if (!pending) return false;
    // The source is moved out and `pending` cleared before the result is set, so if a continuation
    // shows the next ad right then, its new source isn't wiped.
    auto source = std::move(*pending);
    pending.reset();
    source.TrySetResult(RewardAdEvent{success, {}, EMechanicName::Raid, EMechanicDetail::Ad});
    return true;
  }

  // Empty holds each ad that isn't skipped until `Finish`; true or false settles it at once with
  // that outcome.
  std::optional<bool> answer;
  std::optional<engine::TaskCompletionSource<RewardAdEvent>> pending;
  std::vector<std::pair<std::string, bool>> shows;
};

// The flag is read at each call, so a test can switch premium on or off while a screen is open.
class ScriptedPremium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  bool active = false;
};

// Dollar payments that answer `paid`, recorded with what they were for.
class ScriptedSpend final : public IGameCurrencySpend {
 public:
  engine::Task<bool> SpendCurrency(CurrencyContainer price, std::string itemId, std::string goal, std::int32_t,
                                   std::string from) override {
    // Only the dollar amount is kept. A price of 10 for item "x", goal "y", from "z" is stored as
    // 10 and "x|y|z", and this happens even when the payment is then held.
    spends.push_back({price.Get(EItemType::USD).amount, itemId + "|" + goal + "|" + from});
    // A held payment finishes only when the test sets a result on `held`; `paid` plays no part in
    // it.
    if (pending) {
      held = engine::TaskCompletionSource<bool>();
      return held->Task();
    }
    return engine::Task<bool>::FromResult(paid);
  }
  bool paid = true;
  bool pending = false;
  std::optional<engine::TaskCompletionSource<bool>> held;
  std::vector<std::pair<std::int64_t, std::string>> spends;
};

// Stage rewards of a fixed list, recorded per stage asked.
class FixedRewards final : public IRaidRewardProvider {
 public:
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync(std::int32_t) override {
    return engine::Task<std::shared_ptr<const ItemCommonVisualList>>::FromResult(list);
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync() override {
    return engine::Task<std::shared_ptr<const ItemCommonVisualList>>::FromResult(list);
  }
  // Drops the second argument and forwards, so a request is recorded once whichever overload is
  // used. The full-raid requests above aren't recorded.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t stage,
                                                                                 std::int32_t) override {
    return GetStageRewardsAsync(stage);
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t stage) override {
    stages.push_back(stage);
    return engine::Task<std::shared_ptr<const ItemCommonVisualList>>::FromResult(list);
  }
  std::vector<std::shared_ptr<const RewardContainer>> GetStageRewardContainers(std::int32_t) override { return {}; }

  // Null until the test sets it; all the list requests hand out this same pointer.
  std::shared_ptr<const ItemCommonVisualList> list;
  std::vector<std::int32_t> stages;
};

// Makes the raid screens container from its shipped template at every request, edited by `edit` first.
class ShippedScreenViews final : public IViewProvider {
 public:
  std::function<void(RaidScreensContainer&)> edit;

 protected:
  // Each request makes a new container whatever it asks for, and `Cached` never offers an earlier
  // one, so edits to one container don't reach the next.
  engine::Task<engine::Component*> GetByBinding(Request) override {
    auto* container = engine::Instantiate(RaidScreenViews::MakeContainer()).GetComponent<RaidScreensContainer>();
    if (container && edit) edit(*container);
    co_return container;
  }
  engine::Task<engine::Component*> GetByReference(Request, AssetReference) override { co_return nullptr; }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return true; }
};

// A board HUD that is there and ready.
struct ReadyHud final : IRaidHud {
  bool HudExists() const override { return true; }
  bool IsGameReady() const override { return true; }
  RaidButtonView* GetRaidButtonView() const override { return nullptr; }
  // Fixed: `SetState` does nothing, so the state reads the same after any change a screen asks
  // for.
  std::optional<EGameUIState> State() const override { return EGameUIState::Vovurido; }
  void SetState(EGameUIState) override {}
  bool CanOpenRaid() const override { return true; }
};

// The raid's screen registry over the shipped container, loaded.
inline std::shared_ptr<RaidScreenController> LoadedScreens(testing_support::Harness& h,
                                                           std::function<void(RaidScreensContainer&)> edit = {}) {
  auto views = std::make_shared<ShippedScreenViews>();
  // Set before `Initialize`, so the edit is in place by the time the controller asks for its
  // container.
  views->edit = std::move(edit);
  auto screens = std::make_shared<RaidScreenController>(views, nullptr, std::make_shared<ReadyHud>());
  screens->Initialize();
  // Loading is asynchronous, so the harness runs until the controller is ready. A non-fatal check
  // is needed because the function returns a value; on a timeout the test is marked failed and
  // still gets the controller.
  EXPECT_TRUE(h.RunUntil([&] { return screens->IsReady(); }, 20));
  return screens;
}

// An edit that leaves the container without the screen of `type` (the fight-end screen for `EndFight`).
inline std::function<void(RaidScreensContainer&)> Without(ERaidScreenType type) {
  // `type` is captured by value because the returned function runs after this call has ended.
  return [type](RaidScreensContainer& container) {
    if (type == ERaidScreenType::EndFight) container.endFightScreen = nullptr;
    // The entry stays in the map with a null screen instead of being erased. `EndFight` is handled
    // apart since that screen has its own field.
    for (auto& [entryType, screen] : container.screens)
      if (entryType == type) screen = nullptr;
  };
}

// The stage screens of the shipped raid screens container on a headless player, served by the raid's screen
// registry over the raid run's real services.
struct StageScreens {
  // The locator is made once both services are bound, and the screens load last, so whatever they
  // look up through it while loading is already there.
  StageScreens() {
    h.Boot();
    services.Bind<ILocalization>().FromInstance(terms);
    // The screens get the very storage the run works on, so progress made through `run` is what
    // they read.
    services.Bind<IRaidStorage>().FromInstance(std::static_pointer_cast<IRaidStorage>(run.storage));
    locator = std::make_unique<ServiceLocator>(services);
    screens = LoadedScreens(h);
  }
  ~StageScreens() {
    // The controller is shut down while the harness, run and services still exist. The check
    // allows for a load that gave none or a test that has already released it.
    if (screens) screens->Dispose();
    screens.reset();
  }

  testing_support::Harness h;
  RaidRun run;
  std::shared_ptr<FormattingTerms> terms = std::make_shared<FormattingTerms>();
  // Declared before `locator`, which is built from it, so that the locator is destroyed first.
  engine::di::Container services;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<RaidScreenController> screens;
  // The constructor binds none of these four doubles; a test sets them up and passes them to the
  // objects it builds.
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<ScriptedPremium> premium = std::make_shared<ScriptedPremium>();
  std::shared_ptr<ScriptedSpend> spend = std::make_shared<ScriptedSpend>();
  std::shared_ptr<FixedRewards> rewards = std::make_shared<FixedRewards>();
};

}  // namespace raid_test_support
