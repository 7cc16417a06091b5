/*
 * Drives the building popup's controller over the production router and popup, with fakes for
 * header texts, visuals, fight end and battle balance. The fixture loads a board, wires the
 * controller in a second container and initialises it. Tests then raise play events, buy kiosks or
 * call ShowPopup, run the harness forward, and compare two things: what the controller asked of
 * the fakes, and what the popup's scene objects show. The fakes' notes pile up over a test, so
 * they are cleared before each step that checks them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/DefenceManager.h"
#include "board/Game.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapTile_Kiosk.h"
#include "board/tests/TileWorld.h"
#include "board/windows/BuildingPopupController.h"
#include "core/MEvent.h"
#include "core/RewardContainer.h"
#include "core/playevents/PlayEvent.h"
#include "economy/presentation/BuildingLootSubview.h"
#include "economy/presentation/BuildingRewardPopup.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/LootViewRouterTemplate.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "fight/BattleInfoData.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightEndController.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

namespace building_popup_controller_tests {

// A lazy dependency that answers `value`, as a container's would.
template <class I, class T>
engine::di::Lazy<I> LazyOf(std::shared_ptr<T> value) {
  // The lambda holds its own shared pointer, so the object lives as long as the lazy wrapper, and
  // each call answers that same object.
  return engine::di::Lazy<I>([value] { return std::static_pointer_cast<I>(value); });
}

// Hands out the shipped router and the popup made from its registered template.
class Views final : public IViewProvider {
 public:
  // Plain pointers to components the scene owns. A null popup plays the case where its view can't
  // be had.
  LootViewRouter* router = nullptr;
  BuildingRewardPopup* popup = nullptr;
  int popupRequests = 0;

 protected:
  // Answers with a finished task, so no loading time enters the timings. A request for another
  // view type gets null, and a popup request counts even when `popup` is null.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    engine::Component* view = nullptr;
    if (request.id.type == typeid(LootViewRouter)) view = router;
    if (request.id.type == typeid(BuildingRewardPopup)) {
      ++popupRequests;
      view = popup;
    }
    return engine::Task<engine::Component*>::FromResult(view);
  }
  // Takes the same path as a request by binding, so it counts in `popupRequests` too.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Reports nothing as cached, so a request count that stays at 1 means the popup was kept on the
  // asking side.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// Notes each header asked for as "<colour> '<title key>' '<message key>'".
class Details final : public IRewardPopupDetails {
 public:
  // The keys come back as the titles themselves, so no localisation is needed to tell the headers
  // apart.
  ResultViewData CreateRewardViewData(EColorPreset color, std::string_view topTitleKey,
                                      std::string_view bottomTitleKey) override {
    calls.push_back(engine::Enum::ToString(color) + " '" + std::string(topTitleKey) + "' '" +
                    std::string(bottomTitleKey) + "'");
    ResultViewData data;
    data.LocalizedUpTitle = std::string(topTitleKey);
    data.LocalizedDownTitle = std::string(bottomTitleKey);
    return data;
  }
  // The remaining members answer empty values and leave `calls` untouched, so a header made
  // through them would show up as a missing note.
  ResultViewData CreateForReward(const RewardContainer*) override { return {}; }
  std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset) override { return nullptr; }
  ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset, std::string_view) override { return {}; }
  std::string GetRandomLoseTitle() override { return {}; }
  std::string GetRandomLoseTitleKey() override { return {}; }
  std::vector<std::string> calls;
};

// Draws a building as a sprite named after its icon id, noting each item as "<id> <type> <icon id>".
class Visuals final : public IItemVisualProvider {
 public:
  // The sprite name ties the two checks together: icon id 7 is noted here as the item's last word
  // and comes back from Banner() as "banner_7".
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override {
    items.push_back(reward->Id + " " + engine::Enum::ToString(reward->ItemType) + " " + reward->IconId);
    VisualRef visual = std::make_shared<const BuildingVisual>(engine::Sprites::Get("banner_" + reward->IconId), "");
    return engine::Task<VisualRef>::FromResult(std::move(visual));
  }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { return None(); }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    return engine::Task<std::shared_ptr<const ItemCommonVisualList>>::FromResult(nullptr);
  }
  // Goes through CreateVisual, so a request by kind is noted in `items` in the same form.
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef reward, VisualKind) override { return CreateVisual(reward); }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { return None(); }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    return engine::Task<std::shared_ptr<const ItemCommonVisualData>>::FromResult(nullptr);
  }
  std::vector<std::string> items;

 private:
  static engine::Task<VisualListRef> None() { return engine::Task<VisualListRef>::FromResult(nullptr); }
};

// Tests steer it through `showing` alone. Neither event is raised here, so a popup that waits for
// the result to go has to notice the flag itself.
class FightEnd final : public IFightEndController {
 public:
  engine::Event<>& OnFightTransitionEnded() override { return ended; }
  engine::Event<const Analytics::Data::FightDetails&>& OnFightEnded() override { return fightEnded; }
  bool IsResultShowing() const override { return showing; }
  void OutFightTransition(FightData&, const Analytics::Data::FightDetails&) override {}
  void LeaveFight(FightData&) override {}
  engine::Task<> HidePopup() override { return engine::CompletedTask(); }
  bool showing = false;
  engine::Event<> ended;
  engine::Event<const Analytics::Data::FightDetails&> fightEnded;
};

// Two kiosks captured at each attack.
class AttackBalance final : public IFightDataProvider {
 public:
  std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t, EFightType type) const override {
    // Other fight types have no record. The first argument is ignored, so each defence gets the
    // same balance.
    if (type != EFightType::Defence) return nullptr;
    return std::make_shared<BattleInfoData>(EFightType::Defence, 0, 0.0f, engine::Vector2{}, engine::Vector2{},
                                            engine::Vector2Int{3, 5}, 5, 2, engine::Vector2{}, engine::Vector2{},
                                            engine::Vector2{1, 1}, engine::Vector2{1, 1});
  }
};

// The board of kiosks (banner 7), businesses (banner 3) and a warehouse S1_01 (tile 11), with the popup's
// controller over the shipped router and popup.
class BuildingPopupControllerTest : public board_testing::TileWorldTest {
 protected:
  BuildingPopupControllerTest() {
    auto warehouse = std::make_shared<WarehouseInfo>();
    warehouse->ID = "S1_01";
    // Registered before the tiles are loaded, so the record is there when tile 11 is made.
    buildings->warehouses["S1_01"] = warehouse;
    // A copy, which leaves the ring shared with other tests unchanged.
    std::vector<std::string> ring = kRing;
    ring[11] = "S1_01";
    SetRings({ring});
    board->LoadMapTiles(0);
    harness.RunFor(1);
    // Goes into the board's container, because the defence side reads it; the popup's own
    // dependencies go into `own` below.
    container.BindInstance(std::static_pointer_cast<IFightDataProvider>(balance));

    // Both registrations come before the popup template is looked up by name.
    ItemViewTemplates::Register();
    BuildingRewardPopup::RegisterTemplate();
    views->router = engine::Instantiate(LootViewRouterTemplate::Make()).GetComponent<LootViewRouter>();
    views->popup = engine::Instantiate(engine::Templates::Get(BuildingRewardPopup::TemplateName))
                       .GetComponent<BuildingRewardPopup>();
    // The popup is made from a template, not by the container, so its view provider is passed by
    // hand.
    views->popup->Construct(views);
    own.BindInstance(std::static_pointer_cast<IViewProvider>(views));
    own.BindInterfacesTo<BuildingRewardPopupViews>().AsSingle();
    own.BindInstance(std::static_pointer_cast<IRewardPopupDetails>(details));
    own.BindInstance(std::static_pointer_cast<IItemVisualProvider>(visuals));
    own.BindInstance(std::static_pointer_cast<IFightEndController>(fightEnd));
    own.BindInterfacesTo<BuildingPopupController>().AsSingle();
    // Kept as the concrete type, on which the tests call Initialize, Dispose, ShowPopup and
    // ShowId.
    controller = std::dynamic_pointer_cast<BuildingPopupController>(own.Resolve<IBuildingPopupController>());
    // Comes after the board has loaded and each dependency is bound, so the tests start with a
    // controller that hears the board's events.
    controller->Initialize();
  }
  ~BuildingPopupControllerTest() override {
    // The base fixture's board and harness still exist here, since base members are destroyed
    // after this body.
    controller->Dispose();
    // The pointer is static and outlives the test, so it is cleared before the next test could
    // find this one's manager through it.
    DefenceManager::inst = nullptr;
  }

  BuildingRewardPopup& Popup() const { return *views->popup; }
  // Stays true while the popup is hiding; CloseShown turns false as soon as the hide starts.
  bool Open() const { return Popup().gameObject().activeSelf(); }
  // The close button shows from the show until a hide starts.
  bool CloseShown() const { return Open() && Popup().CloseButton->gameObject().activeSelf(); }
  // The banner the building subview shows, by sprite name; empty while it shows none.
  std::string Banner() const {
    // Finds the building subview by type among the router's views. activeInHierarchy also covers a
    // hidden parent, so a banner left on a closed popup reads as empty.
    for (const auto& view : views->router->_lootViews)
      if (auto* building = dynamic_cast<BuildingLootSubview*>(view.get()))
        return building->gameObject().activeInHierarchy() && building->_icon->sprite() ? building->_icon->sprite()->name()
                                                                                        : "";
    return "";
  }
  void Tap(ObservedButton& button) {
    button.Click();
    // Lets the click's effects run before the test looks again.
    harness.RunFrames(2);
  }

  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Details> details = std::make_shared<Details>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<FightEnd> fightEnd = std::make_shared<FightEnd>();
  std::shared_ptr<AttackBalance> balance = std::make_shared<AttackBalance>();
  // Separate from the base fixture's `container`, which serves the board.
  engine::di::Container own;
  std::shared_ptr<BuildingPopupController> controller;
};

// Each kind of change raised by the board shows its building's banner under the title and message of its
// kind, and closes by itself 3 seconds after it appeared.
TEST_F(BuildingPopupControllerTest, EachChangeShowsItsTextsAndBannerAndClosesAfterThreeSeconds) {
  const auto buyKiosk = [] {
    PlayEvent_BuyKiosk e;
    e.tileID = "T1_02";
    MEvent::Trigger(e);
  };
  const auto buyBusiness = [] {
    PlayEvent_BuyBusiness e;
    e.tileID = "B1_01";
    MEvent::Trigger(e);
  };
  const auto conquer = [] {
    PlayEvent_ConquereKiosk e;
    e.tileID = "T1_03";
    MEvent::Trigger(e);
  };
  // This event carries its tile in kioskID, where the other three use tileID.
  const auto reclaim = [] {
    PlayEvent_ReclaimKiosk e;
    e.kioskID = "T1_04";
    MEvent::Trigger(e);
  };
  // The three kiosk cases share one title, so the message key is what tells a purchase, a won
  // claim and a reclaim apart.
  const struct {
    const char* name;
    std::function<void()> raise;
    std::string texts;
    std::string item;
    std::string banner;
  } cases[] = {
      {"kiosk bought", buyKiosk, "Positive 'Main/building.event.Purchased.Trade' 'Main/building.event.msg.Acquired'",
       "T1_02 Kiosk 7", "banner_7"},
      {"business bought", buyBusiness,
       "Positive 'Main/building.event.Purchased.Business' 'Main/building.event.msg.Acquired'", "B1_01 Business 3",
       "banner_3"},
      {"claim won", conquer, "Positive 'Main/building.event.Purchased.Trade' 'Main/tochka.claimed'",
       "T1_03 Kiosk 7", "banner_7"},
      {"kiosk taken back", reclaim,
       "Positive 'Main/building.event.Purchased.Trade' 'Main/building.event.msg.Reclaimed'", "T1_04 Kiosk 7",
       "banner_7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    details->calls.clear();
    visuals->items.clear();
    c.raise();
    // Header and visual are requested within three frames, before the popup has finished
    // appearing.
    harness.RunFrames(3);
    EXPECT_EQ(details->calls, std::vector<std::string>{c.texts});
    EXPECT_EQ(visuals->items, std::vector<std::string>{c.item});
    // An assertion, because the times below count from the moment the close button appears.
    ASSERT_TRUE(harness.RunUntil([&] { return CloseShown(); }, 60));
    EXPECT_EQ(Banner(), c.banner);
    // Checks both sides of the 3 seconds: still up after 2.8, closing after 2.8 + 0.3 = 3.1.
    harness.RunFor(2.8);
    EXPECT_TRUE(CloseShown());
    harness.RunFor(0.3);
    EXPECT_FALSE(CloseShown()) << "closing 3 seconds after it appeared";
    // The close button goes first and the popup object later. The next case must start with the
    // popup gone, or its banner would have to wait.
    ASSERT_TRUE(harness.RunUntil([&] { return !Open(); }, 120));
  }
  // Four cases were shown, yet the provider was asked for the popup a single time.
  EXPECT_EQ(views->popupRequests, 1) << "the popup is loaded once and kept";
}

// An enemy attack that takes two kiosks shows two lost-kiosk popups one after the other; a popup closed early
// by its button does not cut the next one's 3 seconds short.
TEST_F(BuildingPopupControllerTest, TwoCapturedKiosksShowOneAfterTheOtherAndAnEarlyCloseKeepsTheNextTimer) {
  // Four bought kiosks, their popups shown one after the other.
  for (int n : {1, 3, 6, 8}) Kiosk(n).BuyTile(false, false);
  // Allows 3.2 seconds for each of the four popups and one to spare, 13.8 in all.
  harness.RunFor(4 * 3.2 + 1);
  auto& object = engine::GameObject::Create("DefenceManager");
  auto* defence = &object.AddComponent<DefenceManager>();
  game->defenceManager = defence;
  // Set by hand next to the game's own pointer, so code that uses either finds this manager. The
  // fixture's destructor clears it.
  DefenceManager::inst = defence;
  harness.RunFor(4);
  // The attack has to start with no popup up, or the first lost kiosk would queue behind it.
  ASSERT_FALSE(Open());
  // Drops the notes left by the four purchases.
  details->calls.clear();
  visuals->items.clear();

  defence->GenerateEnemyAttack();
  harness.RunFrames(3);
  // Two of the four bought kiosks are taken, as the balance fake sets.
  ASSERT_EQ(defence->GetCapturedKiosks().size(), 2u);
  const std::string lost = "Aggresive 'Main/building.event.Captured.Trade' 'Main/building.event.msg.Captured'";
  // Both headers are asked for at once; it is the showing that happens one after the other.
  EXPECT_EQ(details->calls, (std::vector<std::string>{lost, lost}));
  // Just the count is checked, since the test does not fix which kiosks the attack takes.
  ASSERT_EQ(visuals->items.size(), 2u);
  ASSERT_TRUE(harness.RunUntil([&] { return CloseShown(); }, 60));
  // Later ids are compared with this one, because the purchases have shown popups before it.
  const std::int32_t first = controller->ShowId();

  // The first is closed after one second; the second follows and stands its own 3 seconds.
  harness.RunFor(1);
  EXPECT_EQ(controller->ShowId(), first) << "the second waits for the first";
  Tap(*Popup().CloseButton);
  // The id goes up by one when the next popup takes over, which tells the second from the first
  // although their texts are equal.
  ASSERT_TRUE(harness.RunUntil([&] { return controller->ShowId() == first + 1; }, 60));
  EXPECT_TRUE(CloseShown());
  // The first popup's 3 seconds would end about 2 seconds after the tap. Standing for 2.5 passes
  // that moment, and 2.5 + 0.7 = 3.2 passes the second popup's own end.
  harness.RunFor(2.5);
  EXPECT_TRUE(CloseShown()) << "the first popup's timer does not close the second";
  harness.RunFor(0.7);
  EXPECT_FALSE(CloseShown());
  ASSERT_TRUE(harness.RunUntil([&] { return !Open(); }, 120));
  // An unchanged id shows that no third popup followed.
  EXPECT_EQ(controller->ShowId(), first + 1);
}

// A popup waits while a fight's result is on screen; a warehouse, an unknown tile and a board without the
// popup's view show nothing.
TEST_F(BuildingPopupControllerTest, AFightResultHoldsThePopupAndTilesWithoutABuildingShowNothing) {
  // Set before the purchase, so the popup is held from the moment it is asked for.
  fightEnd->showing = true;
  Kiosk(1).BuyTile(false, false);
  harness.RunFor(1);
  EXPECT_FALSE(Open());
  fightEnd->showing = false;
  // Clearing the flag is enough: three frames later the held popup is open, with no event raised.
  harness.RunFrames(3);
  EXPECT_TRUE(Open());
  harness.RunFor(3.2);
  ASSERT_TRUE(harness.RunUntil([&] { return !Open(); }, 120));

  details->calls.clear();
  visuals->items.clear();
  // S1_01 is on the board but is a warehouse; Z9_99 is the unknown tile.
  for (const char* id : {"S1_01", "Z9_99"}) controller->ShowPopup(id, EBuildingSource::Buy);
  harness.RunFor(1);
  EXPECT_FALSE(Open());
  // Both lists stay empty, so the ids are turned down before a header or a visual is asked for.
  EXPECT_TRUE(details->calls.empty());
  EXPECT_TRUE(visuals->items.empty());

  views->popup = nullptr;
  // A new controller with a views object of its own, because the fixture's has already loaded the
  // popup and would keep using it. It is not initialised, so it reacts to the direct calls below
  // and not to board events.
  auto other = std::make_shared<BuildingPopupController>(std::make_shared<BuildingRewardPopupViews>(views),
                                                         LazyOf<IRewardPopupDetails>(details),
                                                         LazyOf<IItemVisualProvider>(visuals),
                                                         LazyOf<IFightEndController>(fightEnd));
  other->ShowPopup("T1_01", EBuildingSource::Buy);
  // Called before a frame has run, while the announcement is still pending, and has to cope with
  // there being no popup to hide.
  other->HidePopup();
  harness.RunFrames(3);
  EXPECT_TRUE(visuals->items.empty()) << "without a view the announcement is dropped";
}

}  // namespace building_popup_controller_tests
