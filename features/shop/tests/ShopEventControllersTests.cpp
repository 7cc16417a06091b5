/*
 * Raises purchase events by hand and compares the analytics lines that PurchaseEventController
 * sends for them, text and order included. PurchaseFacts owns the events, the controller listens
 * to them, and the recording dispatcher keeps each result as one line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "features/shop/ShopEventControllers.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace shop_event_controllers_tests {

using Lines = std::vector<std::string>;

class PurchaseFacts final : public IProductsEvents {
 public:
  engine::Event<const ShopData&, const ProductPurchaseArgs&>& ProductBuyed() override { return bought; }
  engine::Event<const PurchaseDetails&>& OnPurchaseHappened() override { return happened; }
  engine::Event<const std::string&, double>& OnStorePurchaseCompleted() override { return completed; }
  engine::Event<const Analytics::Data::PurchaseIAPDetails&>& OnPurchase() override { return storePurchase; }
  void ReceiveProduct(const ShopData&, const ProductPurchaseArgs&) override {}
  engine::Event<const ShopData&, const ProductPurchaseArgs&> bought;
  engine::Event<const PurchaseDetails&> happened;
  engine::Event<const std::string&, double> completed;
  engine::Event<const Analytics::Data::PurchaseIAPDetails&> storePurchase;
};

TEST(PurchaseEventControllerTest, APurchaseNamesItsStoreAndPackageAndLeavesAnEmptyWindowOutAndATestOneIsSandbox) {
  testing_support::AnalyticsCommonDataScope scope;
  const auto dispatcher = std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  const auto products = std::make_shared<PurchaseFacts>();
  // The callback yields no payment channel, which is why the expected lines end with
  // store=NotDefined rather than a method name.
  PurchaseEventController purchases(
      dispatcher, products,
      PurchaseEventController::PaymentChannel([] { return engine::di::Optional<sdk::store::IPaymentChannel>(); }),
      std::make_shared<testing_support::SwitchableGameLoadState>(true));
  // Has to come before the first Raise, since it starts the controller that turns the events into
  // lines.
  purchases.Initialize();
  PurchaseDetails bought{"Shop", "Offers", "pack_3", "order-1", "Starter", "4.99", "USD", "shop", "", 20, "", false};
  products->happened.Raise(bought);
  // The same details are raised again with only the window and the sandbox flag changed, so any
  // other difference between the two lines would be an error.
  bought.WindowId = "w_7";
  bought.IsSandbox = true;
  products->happened.Raise(bought);
  const std::string common = "purchase LevelProfile=0 MapNum=0 LapNum=0 Subscription= MechanicName=Shop "
                             "MechanicDetail=Offers ObjectName=pack_3 OrderID=order-1 OrderName=Starter revenue=4.99 "
                             "currency=USD From=shop Discount=20";
  // The bundle id is expected only when the application has an identifier, so the test holds
  // whether or not the test process sets one.
  const std::string tail = " store=NotDefined" +
                           (engine::Application::Identifier().empty() ? std::string()
                                                                      : " bundle_id=" + engine::Application::Identifier());
  // An empty WindowId leaves the whole field out instead of printing an empty one; when set, it
  // sits between the discount and the store.
  EXPECT_EQ(dispatcher->events, (Lines{common + tail, common + " window_id=w_7" + tail + " [sandbox]"}));
  EXPECT_STREQ(PurchaseEventController::PaymentMethodName(sdk::store::EPaymentMethod::RuStore), "RuStore");
}

}  // namespace shop_event_controllers_tests
