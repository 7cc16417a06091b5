/*
 * Exercises three battle pass panels: the level purchase popup and the premium selection and
 * upgrade panels. The level popup goes through the whole popup service, built in a container and
 * answered by simulated taps, while the premium panels are instantiated from their templates and
 * their buttons are clicked directly. Showing a panel and waiting for an answer both give tasks,
 * so a test starts one, acts, runs harness frames until the task completes and only then reads the
 * result. Input and screen size are shared by the whole process, so the level fixture resets them
 * on both sides of a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/visuals/CurrencyVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/IEventVisualProvider.h"
#include "ui/ModalPopupController.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/items/ItemAmountView.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/modal/AlertPopupInstaller.h"
#include "ui/modal/BattlepassLevelPurchaseSubview.h"
#include "ui/modal/BattlepassPremiumSelectionParams.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"
#include "ui/modal/BattlepassPremiumSubviewTemplates.h"
#include "ui/modal/BattlepassPremiumUpgradeParams.h"
#include "ui/modal/BattlepassPremiumUpgradeSubview.h"

namespace battlepass_subview_tests {

using testing_support::ModalPopupInput;
using Which = testing_support::ModalPopupInput::Which;

// Answers at once with a null sprite, so a popup that asks for an event icon has nothing to wait
// for.
class NoEventIcons final : public IEventVisualProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetEventSprite(std::string) override {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
  }
};

// The amount is ready-made text and the icon is null, so a tile given "50" is expected to show
// exactly "50".
std::shared_ptr<const ItemCommonVisualData> Reward(const std::string& amount) {
  return std::make_shared<ItemCommonVisualData>("Bucks", amount, nullptr, EItemType::RUB);
}

// Reads the object's own flag and not its parents', so a tile can be judged apart from the panel
// around it. A null part counts as inactive, which means an expectation of false also holds for a
// part that was never assigned.
bool Active(const engine::Component* part) {
  return part && part->gameObject().activeSelf();
}

// The level purchase popup as the game opens it: the modal popup service over a fake localization, driven by
// taps on the virtual clock.
class LevelPurchaseTest : public ::testing::Test {
 protected:
  LevelPurchaseTest() {
    // Clears input left by an earlier test before the harness boots; the destructor does the same
    // for the next one.
    engine::Input::Reset();
    engine::Screen::SetSize(1080, 1920);
    h.Boot();
    // Taps are delivered through the event system, so one has to exist before a test uses the
    // input helper.
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    auto& en = localization->terms[DeviceLanguage::English];
    en["PopupInfo/modal.ok"] = "OK";
    en["PopupInfo/modal.no"] = "No";
    en["Main/buy"] = "Buy level";
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<ICurrencyVisualProvider>().FromInstance(currency);
    container.Bind<IEventVisualProvider>().FromInstance(std::make_shared<NoEventIcons>());
    container.Install<AlertPopupInstaller>();
    // Resolved last, once the localization, the currency visuals, the event icons and the
    // installer's own bindings are all in the container.
    popups = container.Resolve<IModalPopupController>();
  }
  ~LevelPurchaseTest() override {
    container.Dispose();
    engine::Input::Reset();
    engine::Screen::Reset();
  }

  // The title is a key and the description is literal text: "Main/buy" appears as "Buy level"
  // through the fake terms, while "Level 8" appears as written.
  static ModalPopupParams Level(std::int32_t cost) {
    ModalPopupParams p;
    p.TitleKey = "Main/buy";
    p.DescriptionText = "Level 8";
    p.PurchaseCost = cost;
    p.TargetLevel = 8;
    return p;
  }
  // Gives null both when no popup is up and when the one shown is another kind of panel, so a
  // non-null result also proves that the size picked the right panel.
  static BattlepassLevelPurchaseSubview* Shown() {
    return dynamic_cast<BattlepassLevelPurchaseSubview*>(ModalPopupInput::Shown());
  }

  // Declared first, so it exists before the input helper that is built from it and is destroyed
  // after all the other members.
  testing_support::Harness h;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<CurrencyVisualProvider> currency =
      std::make_shared<CurrencyVisualProvider>(AssetReference(), nullptr, nullptr, nullptr);
  engine::di::Container container;
  std::shared_ptr<IModalPopupController> popups;
  ModalPopupInput input{h};
};

TEST_F(LevelPurchaseTest, TheModeChoosesTheButtonsAndEachButtonGivesItsAnswer) {
  struct Case {
    EModalViewMode mode;
    Which tap;
    bool answer;
  };
  // Choice mode offers Ok and Cancel, and confirm mode offers the single Confirm button, which
  // answers true just as Ok does.
  const Case cases[] = {
      {EModalViewMode::HaveChoiceMode, Which::Ok, true},
      {EModalViewMode::HaveChoiceMode, Which::Cancel, false},
      {EModalViewMode::OnlyConfirmMode, Which::Confirm, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::Enum::ToString(c.mode)) + " " + std::to_string(static_cast<int>(c.tap)));
    // The task is kept and not waited for here, because the popup can only be answered by the tap
    // further down.
    engine::Task<bool> answer =
        popups->ShowModal(Level(40), c.mode, EModalPopupSize::LevelPurchaseConfirmation);
    BattlepassLevelPurchaseSubview* shown = Shown();
    ASSERT_NE(shown, nullptr) << "the level purchase size draws the pass's level panel";
    const bool choice = c.mode == EModalViewMode::HaveChoiceMode;
    EXPECT_EQ(ModalPopupInput::IsVisible(Which::Ok), choice);
    EXPECT_EQ(ModalPopupInput::IsVisible(Which::Cancel), choice);
    EXPECT_EQ(ModalPopupInput::IsVisible(Which::Confirm), !choice);
    EXPECT_EQ(shown->_title->text(), "Buy level");
    EXPECT_EQ(shown->_description->text(), "Level 8");
    ASSERT_TRUE(input.Tap(c.tap));
    h.RunUntil([&] { return answer.IsCompleted(); }, 60);
    // Checked before Result() is read, so an answer that never came fails here.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), c.answer);
    EXPECT_FALSE(Active(shown)) << "the panel goes with its answer";
    h.RunFrames(2);
  }
}

// The lock needs both a paid reward and a locked pass. In the third row locked is true but there
// is no paid reward, so neither the second tile nor the lock shows.
TEST_F(LevelPurchaseTest, TheRewardTilesAndTheLockFollowTheRewardsAndThePriceIsPlainDigits) {
  struct Case {
    const char* name;
    bool free, paid, locked;
    bool tile1, tile2, lock;
  };
  const Case cases[] = {
      {"both rewards, locked", true, true, true, true, true, true},
      {"both rewards, owned pass", true, true, false, true, true, false},
      {"the free reward alone stays unlocked", true, false, true, true, false, false},
      {"no reward", false, false, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModalPopupParams params = Level(12500);
    // A reward is absent when its view data is left unset; there is no separate flag for it.
    if (c.free) params.Reward1ViewData = Reward("50");
    if (c.paid) params.Reward2ViewData = Reward("300");
    params.IsPremiumLocked = c.locked;
    engine::Task<bool> answer =
        popups->ShowModal(params, EModalViewMode::HaveChoiceMode, EModalPopupSize::LevelPurchaseConfirmation);
    BattlepassLevelPurchaseSubview* shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Active(shown->_reward1View.get()), c.tile1);
    EXPECT_EQ(Active(shown->_reward2View.get()), c.tile2);
    EXPECT_EQ(shown->_premiumLock->activeSelf(), c.lock);
    if (c.free) {
      EXPECT_EQ(shown->_reward1View->_amountRange->text(), "50");
    }
    EXPECT_EQ(shown->_priceText->text(), "12500") << "whole digits, no grouping or short form";
    // No button is tapped in this test, so the service closes the popup and thereby ends the
    // pending answer before the next row opens its own.
    popups->ForceClose();
    h.RunUntil([&] { return answer.IsCompleted(); }, 60);
    h.RunFrames(2);
  }
}

TEST_F(LevelPurchaseTest, AnUnknownModeIsRefusedAndDeactivatesAShownPanel) {
  engine::LogCapture log;
  // The cast makes a mode the popup does not know. The refusal comes back as an already completed
  // task holding false, with no frame run in between, and the exception appears as a logged error
  // and does not reach the caller.
  engine::Task<bool> refused = popups->ShowModal(Level(40), static_cast<EModalViewMode>(7),
                                                 EModalPopupSize::LevelPurchaseConfirmation);
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_FALSE(refused.Result());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException(mode, 7)")) << log.Dump();

  // A valid popup opened next shows that the refusal did not leave the service blocked.
  engine::Task<bool> answer = popups->ShowModal(Level(40), EModalViewMode::OnlyConfirmMode,
                                                EModalPopupSize::LevelPurchaseConfirmation);
  BattlepassLevelPurchaseSubview* shown = Shown();
  ASSERT_NE(shown, nullptr);
  auto params = std::make_shared<ModalPopupParamsView>();
  // Differs from the 40 the popup was opened with, so the price text reveals whether the refused
  // call still drew its parameters.
  params->PurchaseCost = 99;
  // A fresh capture, because the first refusal logged the same message and would otherwise satisfy
  // the check below.
  engine::LogCapture second;
  engine::Task<> again = shown->Show(static_cast<EModalViewMode>(7), params);
  EXPECT_FALSE(shown->gameObject().activeSelf());
  EXPECT_TRUE(second.Contains(engine::LogType::Error, "ArgumentOutOfRangeException(mode, 7)"))
      << second.Dump();
  EXPECT_NE(shown->_priceText->text(), "99") << "a refused mode draws nothing more";

  engine::LogCapture third;
  engine::Task<> none = shown->Show(EModalViewMode::OnlyConfirmMode, nullptr);
  // The searched text stops after the parameter name, so it matches whatever the message adds
  // before its closing bracket.
  EXPECT_TRUE(third.Contains(engine::LogType::Error, "ArgumentNullException(popupParams")) << third.Dump();
  popups->ForceClose();
  h.RunUntil([&] { return answer.IsCompleted(); }, 60);
}

// A premium panel built from its template, with one spinning icon kept outside it so that the icon outlives
// the panel.
template <typename Panel>
class PremiumPanelTest : public ::testing::Test {
 protected:
  PremiumPanelTest() : h(0.05) {
    canvas = &engine::GameObject::CreateUI("Canvas", nullptr);
    canvas->rectTransform()->SetSizeDelta({1080, 1920});
    // An ordinary conditional, so both calls compile for either panel. Any type other than the
    // selection panel gets the upgrade template, so a third panel type needs its own branch here
    // or GetComponent will look for a component the template was not made with.
    const engine::Template tmpl = std::is_same_v<Panel, BattlepassPremiumSelectionSubview>
                                      ? BattlepassPremiumSubviewTemplates::MakeSelection()
                                      : BattlepassPremiumSubviewTemplates::MakeUpgrade();
    panel = engine::Instantiate(tmpl, &canvas->transform()).template GetComponent<Panel>();
    outsideIcon = &ui_nodes::Node("OutsideIcon", *canvas->rectTransform(), {0.5f, 0.5f}, {0, 0}, {50, 50});
    // Joins the icons the template already lists, so the panel spins it along with its own.
    panel->_spinningIcons.emplace_back(outsideIcon);
  }
  // Takes the outside icon and, if a test has not destroyed it already, the panel as well. It is
  // immediate because no frame runs after the test to carry out a deferred destruction.
  ~PremiumPanelTest() override { engine::Object::DestroyImmediate(canvas); }

  float IconAngle() const { return outsideIcon->localEulerAngles().z; }

  testing_support::Harness h;
  engine::GameObject* canvas = nullptr;
  Panel* panel = nullptr;
  engine::RectTransform* outsideIcon = nullptr;
};

using SelectionTest = PremiumPanelTest<BattlepassPremiumSelectionSubview>;
using UpgradeTest = PremiumPanelTest<BattlepassPremiumUpgradeSubview>;

TEST_F(SelectionTest, ShowFillsTheOffersAndABonusOrBoostOfZeroHidesItsLine) {
  struct Case {
    int bonus, boost;
    bool bonusShown, boostShown;
  };
  // Each row with a zero keeps the other value set, which shows that the two lines are hidden
  // independently. The shown values are the same in all rows, so the expected texts can be fixed:
  // 300 in "+{0} XP now" gives "+300 XP now".
  const Case cases[] = {{300, 20, true, true}, {0, 20, false, true}, {300, 0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bonus) + " " + std::to_string(c.boost));
    BattlepassPremiumSelectionParams p;
    p.RegularPassTitle = "PASS";
    p.RegularPassPrice = "$4.99";
    p.PassPlusTitle = "PASS PLUS";
    p.PassPlusPrice = "$9.99";
    p.PassPlusExpBonus = c.bonus;
    p.PassPlusExpBoostPercent = c.boost;
    p.ExpBonusFormat = "+{0} XP now";
    p.ExpBoostFormat = "{0}% more XP";
    engine::Task<> shown = panel->Show(&p);
    // No frame has run yet, so Show has to activate the panel and fill its texts within the call
    // itself; its task is waited for only afterwards.
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->_regularPassTitle->text(), "PASS");
    EXPECT_EQ(panel->_regularPassPriceText->text(), "$4.99");
    EXPECT_EQ(panel->_passPlusPriceText->text(), "$9.99");
    EXPECT_EQ(Active(panel->_passPlusExpBonus.get()), c.bonusShown);
    EXPECT_EQ(Active(panel->_passPlusExpBoost.get()), c.boostShown);
    if (c.bonusShown) {
      EXPECT_EQ(panel->_passPlusExpBonus->text(), "+300 XP now");
    }
    if (c.boostShown) {
      EXPECT_EQ(panel->_passPlusExpBoost->text(), "20% more XP");
    }
    h.RunUntil([&] { return shown.IsCompleted(); }, 60);
    engine::Task<> hidden = panel->Hide();
    h.RunUntil([&] { return hidden.IsCompleted(); }, 60);
    // Read after the hide task completes, since the panel may stay active while it is still on its
    // way out.
    EXPECT_FALSE(panel->gameObject().activeSelf());
  }
  engine::LogCapture log;
  engine::Task<> none = panel->Show(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentNullException(selectionParams")) << log.Dump();
  // The last row left the panel hidden, and a call with null parameters must not bring it back.
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(UpgradeTest, ShowFillsTheUpgradeAndHidesAnEmptyTitleAndAZeroLine) {
  BattlepassPremiumUpgradeParams p;
  p.Title = "PASS GRANTED";
  p.PassPlusTitle = "PASS PLUS";
  p.PassPlusExpBonus = 0;
  p.PassPlusExpBoostPercent = 15;
  p.ExpBoostFormat = "{0}% more XP";
  p.UpgradePrice = "$5.99";
  engine::Task<> shown = panel->Show(&p);
  EXPECT_TRUE(Active(panel->_title.get()));
  EXPECT_EQ(panel->_title->text(), "PASS GRANTED");
  EXPECT_FALSE(Active(panel->_passPlusExpBonus.get()));
  EXPECT_EQ(panel->_passPlusExpBoost->text(), "15% more XP");
  EXPECT_EQ(panel->_upgradePriceText->text(), "$5.99");
  p.Title.clear();
  // Shown again without a hide in between, so the title that was visible a moment ago has to be
  // switched off by this call.
  engine::Task<> again = panel->Show(&p);
  EXPECT_FALSE(Active(panel->_title.get()));
  engine::LogCapture log;
  engine::Task<> none = panel->Show(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentNullException(upgradeParams")) << log.Dump();
}

TEST_F(SelectionTest, TheWaitAnswersThePressedPassOrNoneForCloseAHideFromOutsideOrTheGoingPanel) {
  enum class End { RegularPass, PassPlus, Close, HideFromOutside, Deactivated, NewerWait };
  struct Case {
    const char* name;
    End end;
    std::optional<EPremiumPurchaseType> answer;
  };
  // Only the two buy buttons give a value; every other way for the wait to end gives an empty
  // optional.
  const Case cases[] = {
      {"regular pass", End::RegularPass, EPremiumPurchaseType::RegularPass},
      {"pass plus", End::PassPlus, EPremiumPurchaseType::PassPlus},
      {"close", End::Close, std::nullopt},
      {"hidden from outside", End::HideFromOutside, std::nullopt},
      {"the screen below went inactive", End::Deactivated, std::nullopt},
      {"a newer wait", End::NewerWait, std::nullopt},
  };
  BattlepassPremiumSelectionParams p;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Task<std::optional<EPremiumPurchaseType>> choice = panel->ShowAndWaitChoice(&p);
    h.RunFrames(10);
    // The panel being up must not count as an answer by itself.
    ASSERT_FALSE(choice.IsCompleted());
    // Stays an empty task except in the newer wait row, which is the only one that reads it.
    engine::Task<std::optional<EPremiumPurchaseType>> newer;
    switch (c.end) {
      case End::RegularPass:
        panel->_regularPassBuyButton->Click();
        break;
      case End::PassPlus:
        panel->_passPlusBuyButton->Click();
        break;
      case End::Close:
        panel->_closeButton->Click();
        break;
      case End::HideFromOutside:
        // The hide's own task is dropped because the test follows the wait, which has to notice
        // the hide by itself.
        panel->Hide().Forget();
        break;
      case End::Deactivated:
        // Goes around Hide altogether, so the wait must also end when the object is merely
        // switched off; otherwise its caller would hang.
        panel->gameObject().SetActive(false);
        break;
      case End::NewerWait:
        // One panel serves one wait at a time: the second call ends the first with no choice and
        // takes over the buttons.
        newer = panel->ShowAndWaitChoice(&p);
        break;
    }
    h.RunUntil([&] { return choice.IsCompleted(); }, 60);
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_EQ(choice.Result(), c.answer);
    if (c.end == End::NewerWait) {
      EXPECT_FALSE(newer.IsCompleted());
      // Ends the newer wait too, so the hidden panel check below holds for this row as for the
      // others.
      panel->_closeButton->Click();
      h.RunUntil([&] { return newer.IsCompleted(); }, 60);
      ASSERT_TRUE(newer.IsCompleted());
    }
    h.RunFrames(10);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "every answer leaves the panel hidden";
    // Past the button's debounce.
    h.RunFrames(10);
  }
  // A press after the answer reaches nobody and leaves the panel as it is.
  panel->_passPlusBuyButton->Click();
  // With no wait pending, the click must neither show the panel nor fail.
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

// The answer is a plain bool, so a caller cannot tell a pressed close button from a panel that was
// destroyed: both give false.
TEST_F(UpgradeTest, TheWaitAnswersTrueForTheUpgradeAndFalseForCloseOrAPanelThatGoes) {
  // Left at its defaults, since only the answers matter here and not the texts.
  BattlepassPremiumUpgradeParams p;
  engine::Task<bool> upgrade = panel->ShowAndWaitUpgrade(&p);
  h.RunFrames(10);
  panel->_upgradeBuyButton->Click();
  h.RunUntil([&] { return upgrade.IsCompleted(); }, 60);
  ASSERT_TRUE(upgrade.IsCompleted());
  EXPECT_TRUE(upgrade.Result());
  EXPECT_FALSE(panel->gameObject().activeSelf());
  h.RunFrames(10);

  engine::Task<bool> closed = panel->ShowAndWaitUpgrade(&p);
  h.RunFrames(10);
  panel->_closeButton->Click();
  h.RunUntil([&] { return closed.IsCompleted(); }, 60);
  ASSERT_TRUE(closed.IsCompleted());
  EXPECT_FALSE(closed.Result());

  engine::Task<bool> gone = panel->ShowAndWaitUpgrade(&p);
  h.RunFrames(10);
  // Comes last because the fixture's panel pointer is no longer usable afterwards. The wait has to
  // complete even though the panel it belongs to is gone.
  engine::Object::Destroy(&panel->gameObject());
  h.RunUntil([&] { return gone.IsCompleted(); }, 60);
  ASSERT_TRUE(gone.IsCompleted());
  EXPECT_FALSE(gone.Result());
}

TEST_F(SelectionTest, IconsSpinWhileShownStandUprightAfterHideButStayTurnedWhenThePanelIsDestroyed) {
  BattlepassPremiumSelectionParams p;
  engine::Task<> shown = panel->Show(&p);
  h.RunFrames(7);
  const float turning = IconAngle();
  // The remainder folds the angle into -180 to 180, so distance from upright is measured in both
  // directions: 350 becomes -10 and counts as turned, while 359.5 becomes -0.5 and does not.
  EXPECT_GT(std::abs(std::remainder(turning, 360.0f)), 1.0f) << "the icon turns while the panel is shown";
  EXPECT_EQ(panel->iconSpins().RunningCount(), 1 + 2u) << "its own two stars and the outside icon";
  engine::Task<> hidden = panel->Hide();
  // Read right after the call with no frame run, so Hide must stop the spins and reset the angles
  // at once and not when its task completes.
  EXPECT_FLOAT_EQ(std::remainder(IconAngle(), 360.0f), 0.0f);
  EXPECT_EQ(panel->iconSpins().RunningCount(), 0u);
  h.RunUntil([&] { return hidden.IsCompleted(); }, 60);

  engine::Task<> again = panel->Show(&p);
  h.RunFrames(7);
  // Destroyed without a Hide, so the reset to upright that Hide performs never happens and the
  // icon keeps its angle.
  engine::Object::Destroy(&panel->gameObject());
  // The angle is sampled only after this frame, when the destruction has taken effect and the spin
  // should have ended.
  h.RunFrames(1);
  const float left = IconAngle();
  EXPECT_GT(std::abs(std::remainder(left, 360.0f)), 1.0f) << "destruction stops the spin where it stands";
  h.RunFrames(5);
  // A spin that was still running would have moved the icon during those five frames.
  EXPECT_FLOAT_EQ(IconAngle(), left) << "and it turns no more";
}

}  // namespace battlepass_subview_tests
