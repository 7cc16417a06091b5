/*
 * Exercises the shards exchange controller and its view together, on a small UI tree built in
 * code. The Panel fixture wires real widgets to the view, binds the view to the controller and
 * backs both with in-memory balances and a ready portrait. Each test sets the balance, calls Show
 * with a preset amount, then raises the view's events directly and compares the drawn texts and
 * button states. The balances are checked as well wherever a confirm is raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/IDromakCardPortraitProvider.h"
#include "characters/shards/DromakShardsExchangeUIController.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/support/ShardsControllerStub.h"
#include "ui/MButton.h"
#include "ui/UIContainer.h"

namespace shards_exchange_panel_tests {

// One character's balances: universal shards exchange one for one, none at the highest rank.
class Balances final : public testing_support::ShardsControllerStub {
 public:
  // The limit is the whole universal balance, so a test sets `universal` before Show to choose the
  // maximum on the panel.
  std::int32_t GetMaxExchangeAmount(std::int32_t) const override { return maxRank ? 0 : universal; }
  // Clamps to what can be exchanged: with 5 universal shards, 12 gives 5 and -1 gives 0. The
  // balance must not be negative, since std::clamp needs its lower bound not to exceed the upper.
  std::int32_t CalculateExchangeResult(std::int32_t id, std::int32_t amount) const override {
    return std::clamp(amount, 0, GetMaxExchangeAmount(id));
  }
  bool TryExchangeUniversalShards(std::int32_t id, std::int32_t amount) override {
    // Refuses instead of clamping: with 5 universal shards both 0 and 6 return false and leave the
    // two balances as they were.
    if (amount < 1 || amount > GetMaxExchangeAmount(id)) return false;
    universal -= amount;
    own += amount;
    return true;
  }
  std::int32_t universal = 0;
  std::int32_t own = 0;
  bool maxRank = false;
};

// A portrait for every card.
class Portraits final : public IDromakCardPortraitProvider {
 public:
  // The task is already finished, so the icon can be checked straight after Show without running
  // frames.
  engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t) override {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(portrait);
  }
  engine::Task<std::shared_ptr<const DromakSO>> GetCardSkin(std::int32_t) override {
    return engine::Task<std::shared_ptr<const DromakSO>>::FromResult(nullptr);
  }
  std::shared_ptr<engine::Sprite> portrait = engine::Sprites::Get("portrait_7");
};

// Members are built in declaration order, before the constructor body boots the harness. The
// controller is initialised from `shards` and `portraits`, so both have to stay declared above it.
struct Panel {
  Panel() {
    h.Boot();
    auto& root = engine::GameObject::CreateUI("Exchange");
    auto& content = engine::GameObject::CreateUI("Content", &root.transform());
    auto& container = root.AddComponent<UIContainerBasic>();
    container.Root = static_cast<engine::RectTransform*>(&content.transform());
    // Showing and hiding take effect at once, so Shown() can be asserted right after a call.
    container._showInstant = container._hideInstant = true;
    container._containerAnimator = &root.AddComponent<UIContainerAnimatorBasic>();
    view = &root.AddComponent<DromakShardsExchangeView>();
    view->_container = &container;
    auto text = [&content](const char* name) {
      return &engine::GameObject::CreateUI(name, &content.transform()).AddComponent<engine::ui::Text>();
    };
    auto button = [&content](const char* name) {
      return &engine::GameObject::CreateUI(name, &content.transform()).AddComponent<MButton_Click>();
    };
    view->_amountText = text("Amount");
    view->_universalLeftText = text("Left");
    view->_dromakGainText = text("Gain");
    view->_dromakShardIcon = &engine::GameObject::CreateUI("Icon", &content.transform()).AddComponent<engine::ui::Image>();
    view->_amountSlider =
        &engine::GameObject::CreateUI("Slider", &content.transform()).AddComponent<engine::ui::Slider>();
    view->_plusButton = button("Plus");
    view->_minusButton = button("Minus");
    view->_confirmButton = button("Confirm");
    // Comes after the three buttons are assigned, because there is nothing to wire before that.
    view->WireButtons();
    controller.Bind(view);
    card.ID = 7;
    card.level = 1;
    card.rank = 1;
  }
  // "amount/max left gain", then plus, minus and confirm as 1 (interactable) or 0.
  std::string Drawn() const {
    auto on = [](const engine::Ref<MButton_Click>& b) { return b->interactable ? '1' : '0'; };
    return view->_amountText->text() + " " + view->_universalLeftText->text() + " " + view->_dromakGainText->text() +
           " " + on(view->_plusButton) + on(view->_minusButton) + on(view->_confirmButton);
  }
  bool Shown() const { return view->_container->IsShown(); }

  testing_support::Harness h;
  std::shared_ptr<Balances> shards = std::make_shared<Balances>();
  std::shared_ptr<Portraits> portraits = std::make_shared<Portraits>();
  DromakShardsExchangeUIController controller{shards, portraits};
  DromakShardsExchangeView* view = nullptr;
  DromakCard card;
};

TEST(ShardsExchangePanelTest, ThePresetIsClampedAndPlusAndMinusStayWithinTheBalance) {
  Panel panel;
  panel.shards->universal = 5;
  panel.controller.Show(panel.card, 12);
  EXPECT_TRUE(panel.Shown());
  // The preset 12 is cut to the balance of 5: nothing is left, 5 are gained, plus is off, minus
  // and confirm are on.
  EXPECT_EQ(panel.Drawn(), "5/5 0 5 011");
  EXPECT_EQ(panel.view->_dromakShardIcon->sprite(), panel.portraits->portrait);
  // Raised on the view and not through the disabled plus button, so the limit has to hold without
  // the button's help.
  panel.view->OnIncreaseClicked.Raise();
  EXPECT_EQ(panel.controller.Amount(), 5);

  // Seven steps down from 5 go two past zero, and the amount must stop at 0.
  for (int i = 0; i < 7; ++i) panel.view->OnDecreaseClicked.Raise();
  EXPECT_EQ(panel.Drawn(), "0/5 5 0 100");
  EXPECT_EQ(panel.view->_amountSlider->maxValue(), 5);
  EXPECT_EQ(panel.view->_amountSlider->value(), 0);
}

TEST(ShardsExchangePanelTest, AtTheHighestRankNothingCanBeChosen) {
  Panel panel;
  panel.shards->universal = 9;
  panel.shards->maxRank = true;
  panel.controller.Show(panel.card, 4);
  EXPECT_EQ(panel.Drawn(), "0/0 0 0 000");
  // The slider keeps a range of 1 although the maximum amount is 0.
  EXPECT_EQ(panel.view->_amountSlider->maxValue(), 1);
  // Confirming an amount of 0 neither closes the panel nor touches the balance.
  panel.view->OnConfirmClicked.Raise();
  EXPECT_TRUE(panel.Shown());
  EXPECT_EQ(panel.shards->universal, 9);
}

TEST(ShardsExchangePanelTest, ConfirmExchangesTheAmountAndCloses) {
  Panel panel;
  panel.shards->universal = 7;
  panel.controller.Show(panel.card, 3);
  // 3 of 7 are chosen, which leaves 4 and gains 3, with all three buttons on.
  EXPECT_EQ(panel.Drawn(), "3/7 4 3 111");
  panel.view->OnConfirmClicked.Raise();
  EXPECT_EQ(panel.shards->universal, 4);
  EXPECT_EQ(panel.shards->own, 3);
  EXPECT_FALSE(panel.Shown());

  // Unbound, the old view's buttons no longer reach the controller and a show does nothing.
  panel.controller.Dispose();
  panel.controller.Show(panel.card, 2);
  EXPECT_FALSE(panel.Shown());
  panel.view->OnConfirmClicked.Raise();
  EXPECT_EQ(panel.shards->universal, 4);
}

}  // namespace shards_exchange_panel_tests
