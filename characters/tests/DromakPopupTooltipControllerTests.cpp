/*
 * Checks how the controller ties a tap on a class icon to the class tooltip of a card. Bind
 * enables the icon and gives it a click callback that reads the card's class and shows the
 * localized text through the tooltip service. One icon is bound at a time, so a further Bind, with
 * or without a usable card, first releases the earlier one, and Dispose releases the last.
 */
#include "characters/DromakPopupTooltipController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "tests/support/DromakNamesStub.h"
#include "tests/support/Harness.h"
#include "ui/components/HintTarget.h"
#include "ui/tutorial/ITooltipController.h"

namespace dromak_popup_tooltip_controller_tests {

// What was shown and hidden, in order.
class Tooltips final : public ITooltipController {
 public:
  engine::Event<>& OnClosed() override { return closed; }
  void Show(EPlaceHolder tooltipId, const std::optional<std::string>& placeId) override {
    seen.push_back("show " + engine::Enum::ToString(tooltipId) + " " + placeId.value_or(""));
  }
  void Show(EPlaceHolder, const std::optional<std::string>&, const std::vector<engine::Value>&) override {}
  // Records the tooltip id together with the finished text, so one string proves both. The place
  // is not recorded.
  void ShowLocalized(const std::string& text, EPlaceHolder tooltipId, const std::optional<std::string>&) override {
    seen.push_back(engine::Enum::ToString(tooltipId) + ": " + text);
  }
  // Like the Show overload with values, this leaves no trace in seen.
  void ShowWithTextId(EPlaceHolder, const std::string&, const std::optional<std::string>&) override {}
  void Hide() override { seen.push_back("hide"); }
  engine::Event<> closed;
  std::vector<std::string> seen;
};

class Names final : public testing_support::DromakNamesStub {
 public:
  // Name and description are both built from the class, so a mix-up of the two or of the class
  // shows in the recorded text.
  std::string GetDromakClassLocalized(EDromakClass c) override { return engine::Enum::ToString(c); }
  std::string GetDromakClassDescLocalized(EDromakClass c) override { return "about " + engine::Enum::ToString(c); }
};

class DromakPopupTooltipControllerTest : public ::testing::Test {
 protected:
  DromakPopupTooltipControllerTest() { harness.Boot(); }

  static HintTarget& Icon(const char* name) {
    auto& target = engine::GameObject::Create(name).AddComponent<HintTarget>();
    // Starts disabled, so that an enabled icon after Bind proves that Bind did it.
    target.Enable(false);
    return target;
  }
  // A card whose template (kept on the card) has the class.
  static DromakCard Card(EDromakClass dromakClass) {
    auto info = std::make_shared<DromakInfoData>(3, ERarity::Rare, std::vector<std::string>{});
    info->dromakClass = dromakClass;
    DromakCard card;
    card.ID = 3;
    card.SetDromakInfo(info);
    return card;
  }

  testing_support::Harness harness;
  std::shared_ptr<Tooltips> tooltips = std::make_shared<Tooltips>();
  // Declared after tooltips, which it receives when it is constructed.
  DromakPopupTooltipController controller{tooltips, std::make_shared<Names>()};
};

TEST_F(DromakPopupTooltipControllerTest, ATappedClassIconShowsTheClassNameAndDescriptionInTheCardClassTooltip) {
  HintTarget& icon = Icon("ClassIcon");
  const DromakCard card = Card(EDromakClass::Toughguy);
  controller.Bind(&icon, &card);
  EXPECT_TRUE(icon.Enabled());
  ASSERT_TRUE(icon._clickCallback);
  // Calls the stored callback directly, which stands in for a tap.
  icon._clickCallback();
  controller.Hide();
  EXPECT_EQ(tooltips->seen, (std::vector<std::string>{"CardClassInfo: Toughguy<br><br>about Toughguy", "hide"}));
}

TEST_F(DromakPopupTooltipControllerTest, BindingAgainReleasesThePreviousIconAndAMissingCardOrIconBindsNothing) {
  HintTarget& first = Icon("First");
  HintTarget& second = Icon("Second");
  const DromakCard card = Card(EDromakClass::Rat);
  controller.Bind(&first, &card);
  controller.Bind(&second, &card);
  EXPECT_FALSE(first._clickCallback) << "the previous icon has no click action left";
  EXPECT_EQ(controller.BoundTarget(), &second);

  // Without a card nothing new is bound, yet the earlier icon is still released, even though this
  // call names another icon.
  controller.Bind(&first, nullptr);
  EXPECT_FALSE(second._clickCallback);
  EXPECT_FALSE(first._clickCallback);
  EXPECT_EQ(controller.BoundTarget(), nullptr);

  controller.Bind(&second, &card);
  controller.Dispose();
  EXPECT_FALSE(second._clickCallback) << "disposal unbinds";
  EXPECT_EQ(controller.BoundTarget(), nullptr);
  controller.Bind(nullptr, &card);
  EXPECT_EQ(controller.BoundTarget(), nullptr);
  // Binding, releasing and disposing neither showed nor hid a tooltip.
  EXPECT_TRUE(tooltips->seen.empty());
}

}  // namespace dromak_popup_tooltip_controller_tests
