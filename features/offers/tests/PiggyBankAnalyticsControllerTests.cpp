/*
 * Feeds the real `PiggyBankAnalyticsController` events by hand and compares the report lines it
 * sends, word for word and in order. One object, `OnePiggy`, plays the data source, the
 * availability, the discount, the milestones, the popup and the purchase, so raising one of its
 * subjects stands for something that happened in the game. The recording dispatcher collects the
 * lines. The order of the raised events matters, because the start of the piggy bank's life is
 * reported with its first known popup and not again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "features/offers/PiggyBankAnalyticsController.h"
#include "features/offers/piggybank/PiggyBankStorage.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace piggy_bank_analytics_controller_tests {

using Lines = std::vector<std::string>;

// One configured piggy bank, "piggy", collecting " RUB " up to 1000; it is the available one.
class OnePiggy final : public IPiggyBankDataProvider,
                       public IPiggyBankAvailabilityProvider,
                       public IPiggyBankDiscountController,
                       public IPiggyBankAccumulatorController,
                       public IPiggyBankUiController,
                       public IPiggyBankPurchaseController {
 public:
  OnePiggy() {
    row.OfferID = "piggy";
    row.Sku = "piggy_sku";
    // Padded and in capitals, while the expected lines say `Type=rub`, so the value must be
    // normalized before it is sent.
    row.Currency = " RUB ";
    // The two limits turn a purchased amount into a milestone number: 1000 reaches the second and
    // is reported as 2, 999 lies between them and is reported as 1.
    row.Milestone1 = 500;
    row.Milestone2 = 1000;
  }
  void Initialize() override {}
  void Dispose() override {}
  bool TryGetPiggyBankData(const std::vector<PiggyBankData>*& rows) override {
    // The caller receives the address of the table, so it is a member; a local one would be gone
    // on return.
    table = {row};
    rows = &table;
    return true;
  }
  bool TryGetPiggyBankDataByOfferId(std::string_view offerId, const PiggyBankData*& found) override {
    // A miss also resets the caller's pointer to null, so a row from an earlier call cannot be
    // mistaken for a match.
    found = offerId == row.OfferID ? &row : nullptr;
    return found != nullptr;
  }
  engine::rx::Observable<engine::rx::Unit> OnFeatureBecomeAvailable() const override { return available.AsObservable(); }
  bool IsFeatureAvailable(const PiggyBankData*& found) override {
    found = &row;
    return true;
  }
  engine::rx::Observable<std::string> OnDiscountFirstActivated() const override { return discounted.AsObservable(); }
  std::optional<std::string> GetActiveSku(const PiggyBankData* found, const std::string&) override {
    return found ? std::optional<std::string>(found->Sku) : std::nullopt;
  }
  engine::rx::Observable<engine::rx::Unit> OnMilestone1Reached() const override { return milestone1.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> OnMilestone2Reached() const override { return milestone2.AsObservable(); }
  bool IsFirstMilestoneReached() const override { return false; }
  bool IsLastMilestoneReached() const override { return false; }
  std::int32_t GetMilestoneState(std::string_view) const override { return 0; }
  engine::rx::Observable<PiggyBankPopupShowArgs> OnPopupShowRequested() const override { return shown.AsObservable(); }
  engine::Task<bool> TryShowFromPopupQueue(std::string, EAutoShowType) override { co_return false; }
  engine::Event<const std::string&, int>& OnPurchasedSuccess() override { return bought; }
  void TryPurchasePiggyBank(const std::string&, std::function<void()>) override {}

  PiggyBankData row;
  std::vector<PiggyBankData> table;
  engine::rx::Subject<engine::rx::Unit> available;
  engine::rx::Subject<std::string> discounted;
  engine::rx::Subject<engine::rx::Unit> milestone1;
  engine::rx::Subject<engine::rx::Unit> milestone2;
  engine::rx::Subject<PiggyBankPopupShowArgs> shown;
  engine::Event<const std::string&, int> bought;
};

TEST(PiggyBankAnalyticsControllerTest, ThePiggyBanksLifeIsReportedWithItsFirstOpenDateAndItsMilestone) {
  testing_support::Harness h;
  h.Boot();
  testing_support::AnalyticsCommonDataScope scope;
  const auto dispatcher = std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  const auto piggy = std::make_shared<OnePiggy>();
  const auto storage = std::make_shared<PiggyBankStorage>();
  // Six of the arguments are the same object seen through its different interfaces, in the order
  // the constructor asks for them.
  PiggyBankAnalyticsController analytics(dispatcher, piggy, piggy, piggy, storage, piggy, piggy, piggy,
                                         std::make_shared<testing_support::SwitchableGameLoadState>(true));
  analytics.Initialize();
  const std::string common = " LevelProfile=0 MapNum=0 LapNum=0 Subscription=";
  // Built with the controller's own formatter from the current time, so the expected text follows
  // the clock instead of holding a fixed date.
  const std::string today = PiggyBankAnalyticsController::FormatEventStart(TimeManager::UtcNow());
  const std::string life = " EventId=piggy EventStart=" + today + " Type=rub";

  // Neither id belongs to a configured row. These come before the first valid popup, so a line
  // sent for them could not hide among the expected ones.
  piggy->shown.OnNext(PiggyBankPopupShowArgs("unknown", "manual"));
  piggy->shown.OnNext(PiggyBankPopupShowArgs("", "manual"));
  EXPECT_TRUE(dispatcher->events.empty()) << "a popup without a configured row sends nothing";

  piggy->shown.OnNext(PiggyBankPopupShowArgs("piggy", "manual"));
  // A second popup with another mechanic adds its own `OfferShowed` line but no second
  // `PiggyStart`.
  piggy->shown.OnNext(PiggyBankPopupShowArgs("piggy", "auto"));
  piggy->milestone2.OnNext();
  piggy->bought.Raise("piggy", 1000);
  piggy->bought.Raise("piggy", 999);
  // A purchase of an unknown offer sends nothing, so three purchases leave two `PiggyBuy` lines.
  piggy->bought.Raise("unknown", 1000);
  EXPECT_EQ(dispatcher->events,
            (Lines{"OfferShowed" + common + " OrderName=piggy ObjectName=piggy_sku MechanicDetail=manual",
                   "PiggyStart" + common + life,
                   "OfferShowed" + common + " OrderName=piggy ObjectName=piggy_sku MechanicDetail=auto",
                   "PiggyFill" + common + life + " Milestone=2", "PiggyBuy" + common + life + " Milestone=2",
                   "PiggyBuy" + common + life + " Milestone=1"}));
  analytics.Dispose();
  // Raised after `Dispose` and for the configured offer, so it would add a seventh line if the
  // controller were still subscribed.
  piggy->bought.Raise("piggy", 1000);
  EXPECT_EQ(dispatcher->events.size(), 6u);
  // Trims the spaces in front and the tab behind, then lowers the case.
  EXPECT_EQ(PiggyBankAnalyticsController::NormalizeType("  Dollars\t"), "dollars");
  EXPECT_EQ(PiggyBankAnalyticsController::NormalizeType(""), "");
}

}  // namespace piggy_bank_analytics_controller_tests
