/*
 * Drives the gift widget's controller against in-memory doubles and checks what a player would see
 * and receive. World builds the doubles with one gift row and a small catalogue, and Start puts a
 * controller on top of them, so a test sets the row, the slots or the purchase flag before Start
 * when the initial state matters. Taps are raised straight on button events and followed by a few
 * frames, which lets pending tasks finish before the expectations run. Results are read back from
 * the doubles' public fields, such as placed widgets, recorded claims and shown tiles. The data
 * provider and the claimed flag are tested on their own, without a World.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakCardSlot.h"
#include "config/IRemoteConfigs.h"
#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IItemTilesView.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "features/offers/OfferFinanceConditionsStorage.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventDataProvider.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventStorage.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventWindowView.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetController.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetView.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "features/shop/IShopUiController.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

namespace gift_for_purchase_tests {

// Wraps a ready double in the lazy handle that the controller takes. The lambda holds a shared_ptr
// copy, so each resolution yields the same object. Callers name the interface explicitly, as in
// LazyOf<IRewardController>(grants), because deduction from a shared_ptr<Grants> would produce a
// handle to Grants instead.
template <typename I>
engine::di::Lazy<I> LazyOf(std::shared_ptr<I> value) {
  return engine::di::Lazy<I>([value] { return value; });
}

// A HUD on the board state that the test switches.
class BoardHud final : public IHudState {
 public:
  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
  // The answer is fixed and does not follow the event: after `changed` is raised with Fight this
  // still reports the board. A listener that polls here instead of reading the event's argument
  // would therefore see the wrong state.
  bool IsState(EGameUIState state) const override { return state == EGameUIState::Vovurido; }
  engine::Event<EGameUIState>* StateChanged() override { return &changed; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  engine::Event<EGameUIState> changed;
};

// Widget slots reduced to a map from id to placed transform, so a test can read which widgets are
// up. The transforms are stored as plain pointers and not owned.
class Slots final : public IWidgetSlotsController {
 public:
  bool TryPlace(const std::string& id, engine::Transform* view) override {
    // An id that is already placed is refused too, so placing it twice without a Remove in between
    // returns false and keeps the first view.
    if (refuse || placed.count(id)) return false;
    placed[id] = view;
    return true;
  }
  void SetActive(const std::string&, bool) override {}
  void Remove(const std::string& id) override { placed.erase(id); }
  std::map<std::string, engine::Transform*> placed;
  bool refuse = false;
};

// Hands out whatever `data` holds at the time of the call. A test can edit the row in place, or
// set the pointer to null to stand for a gift that is not configured.
class GiftRow final : public IGiftForPurchaseEventDataProvider {
 public:
  std::shared_ptr<const GiftForPurchaseEventData> Data() const override { return data; }
  std::shared_ptr<GiftForPurchaseEventData> data;
};

// The widget and the window made from their templates; a window load can be held by the test.
class GiftViews final : public IViewProvider {
 public:
  // World sets both pointers once, and each load returns the same instance, so repeated openings
  // work on one window object with the subscriptions it already has.
  GiftForPurchaseLiveOpsWidgetView* widget = nullptr;
  GiftForPurchaseEventWindowView* window = nullptr;
  // One promise for each window load made while `holdWindow` is set, in request order. The test
  // completes them by index and so decides when overlapping loads finish.
  std::vector<engine::TaskCompletionSource<engine::Component*>> heldWindows;
  bool holdWindow = false;
  int windowLoads = 0;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    // The widget is recognised by its type and comes at once, even while windows are held. A
    // request for another type counts as a window load.
    if (request.id.type == typeid(GiftForPurchaseLiveOpsWidgetView))
      return engine::Task<engine::Component*>::FromResult(widget);
    ++windowLoads;
    if (!holdWindow) return engine::Task<engine::Component*>::FromResult(window);
    heldWindows.emplace_back();
    return heldWindows.back().Task();
  }
  // A load by asset reference drops the reference and is then counted and held exactly like a load
  // by binding.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// A catalogue over a map from id to container. Lookups by id give results, while searches by
// predicate or by type come back empty whatever the map holds.
class Catalogue final : public ILootboxDataProvider {
 public:
  std::map<std::string, RewardContainerPtr> rows;
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string& id) const override { return rows.count(id) != 0; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  // An unknown id gives null instead of throwing, which is how a test plays a bundle that the data
  // does not contain.
  RewardContainerPtr WithId(const std::string& id) const override {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : found->second;
  }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  // Ids without a row are skipped, so the result may be shorter than the request and positions
  // need not match: asking for "RUB_L" and an unknown id gives one container.
  RewardContainerList WithId(const std::vector<std::string>& ids) const override {
    RewardContainerList found;
    for (const auto& id : ids)
      if (auto row = WithId(id)) found.push_back(row);
    return found;
  }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
};

// Items come out named by their ids; a character as its card.
class Visuals final : public IItemVisualProvider {
 public:
  // The branch goes by item type: a character gets a card with default drawer data, and other
  // items get a record whose name is the container's id. Tile later stores that name, which lets a
  // test compare a tile with a plain item id.
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override {
    if (reward->ItemType == EItemType::ConcreteDromak)
      co_return std::make_shared<DromakVisual>(std::make_shared<DromakCardDrawerData>());
    co_return std::make_shared<ItemCommonVisualData>(reward->Id, "1", nullptr, reward->ItemType);
  }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    co_return nullptr;
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
};

// The character portrait of any id, and the ids asked for.
class Portraits final : public IDromakVisualProvider {
 public:
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { co_return nullptr; }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    co_return nullptr;
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    co_return nullptr;
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t) override { co_return nullptr; }
  // This overload, which takes the id as a string, is the one that records the request and returns
  // a card. The numeric and container overloads answer null and leave `asked` untouched.
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string& id) override {
    asked.push_back(id);
    auto card = std::make_shared<DromakCardDrawerData>();
    card->DromakSprite = portrait;
    co_return std::make_shared<DromakVisual>(card);
  }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { co_return nullptr; }
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t) override { co_return nullptr; }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string&) override { co_return nullptr; }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { co_return nullptr; }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { co_return nullptr; }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override { co_return {}; }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override { co_return nullptr; }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { co_return; }
  engine::Task<> PreloadNeededSkinsAsync() override { co_return; }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override { co_return; }
  // Kept as a field so that a test can compare the widget's picture with the very sprite handed
  // out here.
  std::shared_ptr<engine::Sprite> portrait = engine::Sprites::Get("hud_widget_gift_for_purchase");
  std::vector<std::string> asked;
};

// Every claim: the ids granted, their mechanics and propagation, and whether the popup shows.
class Grants final : public IRewardController {
 public:
  // One call to the list form of Claim. `ids` and `propagate` run in parallel: entry i of each
  // describes the i-th reward of that call.
  struct Claimed {
    std::vector<std::string> ids;
    std::vector<bool> propagate;
    bool silent;
  };
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  RewardNodePtr Claim(const RewardContainerPtr&, const CurrencyOpArgs&, const std::vector<CurrencyOpArgs>*,
                      bool) override {
    return nullptr;
  }
  // Records one entry per call, not per reward, so two rewards granted together make one claim and
  // two separate calls make two. The other overloads leave no trace, and a grant sent through them
  // would show up in a test as a missing claim.
  RewardNodeList Claim(const RewardContainerList& rewards, const std::vector<CurrencyOpArgs>& args,
                       bool silent) override {
    Claimed claim{{}, {}, silent};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      // A character is recorded by the first string of its payload instead of its Id, so a payload
      // of {"16"} becomes "character 16". Such a reward must arrive with a payload of at least one
      // entry.
      claim.ids.push_back(rewards[i]->ItemType == EItemType::ConcreteDromak ? "character " + rewards[i]->Payload->at(0)
                                                                           : rewards[i]->Id);
      // There must be one CurrencyOpArgs for each reward, in the same order. With at(), a list
      // that is too short throws instead of being read past its end.
      EXPECT_EQ(args.at(i).MechanicName, EMechanicName::GiftForPurchase);
      EXPECT_EQ(args.at(i).MechanicDetail, EMechanicDetail::GiftForPurchase);
      claim.propagate.push_back(args.at(i).PropagateMechanicsToLootboxChildren);
    }
    claims.push_back(claim);
    return {};
  }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  std::vector<Claimed> claims;
  engine::Event<const RewardContainerPtr&> received;
};

// Counts initialisations separately from the visible flag, so a test can tell that the shop was
// both built and shown.
class Shop final : public IShopUiController {
 public:
  bool IsVisible() const override { return shown; }
  bool IsReady() const override { return true; }
  void Initialize() override { ++built; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const override { return {}; }
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override { return {}; }
  int built = 0;
  bool shown = false;
};

// A tile that keeps what it shows.
class Tile final : public IItemTileView {
 public:
  // The item is dereferenced without a check, so an empty tile has to go through HideItem, which
  // leaves an empty string behind.
  void ShowItem(const std::shared_ptr<const ItemCommonVisualData>& item) override { shown = item->LocalizedName; }
  void HideItem() override { shown.clear(); }
  std::string shown;
};

// Builds a container by hand. An empty list leaves Payload at its default instead of storing an
// empty one, and that is how the "no payload" case gets its bundle.
RewardContainerPtr Row(const std::string& id, EItemType type, std::vector<std::string> payload = {}) {
  auto row = std::make_shared<RewardContainer>();
  row->Id = id;
  row->ItemType = type;
  if (!payload.empty()) row->Payload = std::move(payload);
  return row;
}

// A full setup for one controller. The doubles are shared pointers that the test and the
// controller hold together, so a field changed by the test takes effect on the controller's next
// call. The harness is the first member: it is constructed before the doubles and destroyed after
// them.
struct World {
  testing_support::Harness h;
  std::shared_ptr<offers_test_doubles::HeldConditions> conditions = std::make_shared<offers_test_doubles::HeldConditions>();
  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  std::shared_ptr<GiftRow> row = std::make_shared<GiftRow>();
  std::shared_ptr<GiftForPurchaseEventStorage> storage = std::make_shared<GiftForPurchaseEventStorage>();
  std::shared_ptr<OfferFinanceConditionsStorage> finance = std::make_shared<OfferFinanceConditionsStorage>();
  std::shared_ptr<GiftViews> views = std::make_shared<GiftViews>();
  std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<Grants> grants = std::make_shared<Grants>();
  std::shared_ptr<Portraits> portraits = std::make_shared<Portraits>();
  std::shared_ptr<offers_test_doubles::RecordingLoader> loader = std::make_shared<offers_test_doubles::RecordingLoader>();
  std::shared_ptr<Shop> shop = std::make_shared<Shop>();
  std::shared_ptr<BoardHud> hud = std::make_shared<BoardHud>();
  // These are plain members whose addresses go into the window's reward fields, so a World must
  // not be moved or copied once it is built.
  Tile first, second;

  World() {
    h.Boot();
    row->data = std::make_shared<GiftForPurchaseEventData>();
    row->data->EventId = "gift_for_purchase";
    row->data->RewardsId = "Gift_Bundle_1";
    // The character is not part of the bundle's payload. It comes from this field and is granted
    // beside the bundle, which is why it can be given even when the bundle is not found.
    row->data->CharacterId = "16";
    catalogue->rows = {{"RUB_L", Row("RUB_L", EItemType::RUB)},
                       {"Energy_M", Row("Energy_M", EItemType::Energy)},
                       {"Big_Case_1", Row("Big_Case_1", EItemType::Lootbox)}};
    // Has to follow the assignment to `rows`, which replaces the whole map and would drop the
    // bundle's entry.
    Bundle({"RUB_L", "Energy_M", "Big_Case_1"});
    views->widget = engine::Instantiate(GiftForPurchaseLiveOpsWidgetView::MakeTemplate())
                        .GetComponent<GiftForPurchaseLiveOpsWidgetView>();
    views->window = engine::Instantiate(GiftForPurchaseEventWindowView::MakeTemplate())
                        .GetComponent<GiftForPurchaseEventWindowView>();
    // Points the window's two reward fields at the recording tiles. This is done before the window
    // is first opened, since the expectations read these objects.
    views->window->_firstReward = &first;
    views->window->_secondReward = &second;
  }
  // Stores a new container under the id that the gift row names, replacing the former one. A
  // container fetched earlier keeps its old payload, so a test calls this before Start.
  void Bundle(std::vector<std::string> payload) {
    catalogue->rows["Gift_Bundle_1"] = Row("Gift_Bundle_1", EItemType::Lootbox, std::move(payload));
  }
  // Each call makes a new controller over the same doubles, so a second call acts like a restart
  // in which the storage, slots and purchase flag have survived. Dispose the previous controller
  // first, because both would share one widget, one window and one HUD event. The caller keeps the
  // returned pointer for as long as the test needs the controller.
  std::shared_ptr<GiftForPurchaseLiveOpsWidgetController> Start() {
    auto controller = std::make_shared<GiftForPurchaseLiveOpsWidgetController>(
        conditions, slots, row, storage, finance, views, catalogue, LazyOf<IItemVisualProvider>(visuals),
        LazyOf<IRewardController>(grants), LazyOf<IDromakVisualProvider>(portraits), loader,
        LazyOf<IShopUiController>(shop), hud);
    controller->Initialize();
    // Gives work that Initialize started without waiting for it the frames to finish, so that the
    // slots can be checked right after Start.
    h.RunFrames(3);
    return controller;
  }
  // Raises the button's event directly instead of simulating pointer input. The tap therefore
  // arrives even after the widget has left its slot, and the check against a second claim depends
  // on that.
  void TapWidget() {
    views->widget->_button->Clicked.Raise();
    h.RunFrames(2);
  }
  // Works on a closed window as well, which lets a test press a button that the player could no
  // longer see.
  void TapClaim() {
    views->window->_claimButton->Clicked.Raise();
    h.RunFrames(2);
  }
  // Returns the localisation term, not the translated text, so the expectations do not depend on a
  // language.
  std::string Caption() const { return views->window->_claimButtonText->term(); }
};

// Before the first purchase the window's button reads "To the shop" and opens the shop, granting nothing;
// after one it reads "Main/claim" and one press grants the bundle and the character together, saves the
// flag and takes the widget away, which a later start does not bring back.
TEST(GiftForPurchaseTest, TheButtonLeadsToTheShopBeforeAPurchaseAndClaimsOnceAfterIt) {
  World w;
  auto gift = w.Start();
  ASSERT_EQ(w.slots->placed.count("gift_for_purchase"), 1u);
  EXPECT_EQ(gift->PlacedWidget(), w.views->widget);

  w.TapWidget();
  // The outer list holds one entry per recorded request, so the comparison also shows that one tap
  // asked the loader once.
  EXPECT_EQ(w.loader->asked, (std::vector<std::vector<std::string>>{{"feature_offers"}}));
  EXPECT_TRUE(w.views->window->gameObject().activeSelf());
  EXPECT_EQ(w.Caption(), "Shop/to_shop_loc");
  w.TapClaim();
  EXPECT_EQ(w.shop->built, 1);
  EXPECT_TRUE(w.shop->shown);
  EXPECT_FALSE(w.views->window->gameObject().activeSelf());
  EXPECT_TRUE(w.grants->claims.empty());
  EXPECT_FALSE(w.storage->IsRewardClaimed());

  // The flag changes while the controller is running. The caption is read after a new opening, so
  // the test does not demand that a window already open switches by itself.
  w.finance->SetIsFirstPurchaseMade(true);
  w.TapWidget();
  EXPECT_EQ(w.Caption(), "Main/claim");
  w.TapClaim();
  ASSERT_EQ(w.grants->claims.size(), 1u);
  // Both rewards arrive in a single call, bundle first. The order carries over to the next check,
  // where {true, false} means that the bundle passes its mechanic on to its contents and the
  // character does not.
  EXPECT_EQ(w.grants->claims[0].ids, (std::vector<std::string>{"Gift_Bundle_1", "character 16"}));
  EXPECT_EQ(w.grants->claims[0].propagate, (std::vector<bool>{true, false}));
  EXPECT_FALSE(w.grants->claims[0].silent);
  EXPECT_TRUE(w.storage->IsRewardClaimed());
  EXPECT_TRUE(w.slots->placed.empty());
  EXPECT_EQ(gift->PlacedWidget(), nullptr);
  EXPECT_FALSE(w.views->window->gameObject().activeSelf());

  // Neither the old window's button nor the widget gives it twice.
  w.TapClaim();
  w.TapWidget();
  EXPECT_EQ(w.grants->claims.size(), 1u);
  // Disposing the first controller leaves the new one alone to react to the HUD event below. The
  // slots are already empty, so a widget found at the end could only come from the restart.
  gift->Dispose();
  auto restarted = w.Start();
  // A return to the board is a moment when a missing widget is tried again, so the claimed flag
  // has to hold here and not just during Initialize.
  w.hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_TRUE(w.slots->placed.empty());
}

// A condition that does not hold keeps the widget away; it comes at the next return of the HUD to the board
// once the condition holds. A refused slot is tried again the same way.
TEST(GiftForPurchaseTest, TheWidgetWaitsForItsConditionAndItsSlotUntilTheNextBoardReturn) {
  World w;
  // Two obstacles stand at once, an unmet condition and a refusing slot. They are lifted one after
  // the other, and the widget has to stay away until both are gone.
  w.row->data->Conditions = "paid_once";
  w.slots->refuse = true;
  auto gift = w.Start();
  EXPECT_TRUE(w.slots->placed.empty());
  w.slots->refuse = false;
  // The slot would accept the widget now, so an empty map here is due to the condition alone.
  w.hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_TRUE(w.slots->placed.empty());
  w.conditions->held.insert("paid_once");
  // Both obstacles are gone, yet a change to Fight must not place the widget. The HUD double still
  // answers that it is on the board, so the decision has to come from the event's argument.
  w.hud->changed.Raise(EGameUIState::Fight);
  EXPECT_TRUE(w.slots->placed.empty());
  w.hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_EQ(w.slots->placed.count("gift_for_purchase"), 1u);
}

// The window shows the bundle's first two items at most, and the character's card even without a bundle.
TEST(GiftForPurchaseTest, TheWindowShowsUpToTwoBundleItemsAndTheCharacter) {
  // An empty expected string means that the tile was cleared or never filled, because a Tile
  // starts out empty and HideItem empties it again.
  struct Case {
    const char* name;
    std::vector<std::string> payload;
    std::string first, second;
  };
  // The second case has one item more than there are tiles: "RUB_L" and "Energy_M" fill them, and
  // "Big_Case_1" must not push either of them out.
  const std::vector<Case> cases{
      {"one item", {"RUB_L"}, "RUB_L", ""},
      {"three items", {"RUB_L", "Energy_M", "Big_Case_1"}, "RUB_L", "Energy_M"},
      {"no payload", {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own World, since tiles filled in one case would otherwise still show
    // their names in the next.
    World w;
    w.Bundle(c.payload);
    auto gift = w.Start();
    w.TapWidget();
    EXPECT_EQ(w.first.shown, c.first);
    EXPECT_EQ(w.second.shown, c.second);
    // CharacterId stays "16" in all three cases, so the card is due whatever the bundle holds.
    EXPECT_TRUE(w.views->window->_characterReward->gameObject().activeSelf());
  }
}

// The widget's picture is the gift character's portrait; "-1" keeps what the asset shows.
TEST(GiftForPurchaseTest, TheWidgetShowsTheCharacterPortraitUnlessTheIdIsMinusOne) {
  // The braces make a list of C strings. Taking each one as a std::string makes the comparison
  // with "16" below compare text and not pointers.
  for (const std::string id : {"16", "-1"}) {
    SCOPED_TRACE(id);
    World w;
    w.row->data->CharacterId = id;
    // A sprite other than the portrait goes on first, so that a picture left alone can be told
    // from one that was never set. This has to come before Start, where the portrait is requested.
    const auto assetPicture = engine::Sprites::Get("gift_for_purchase_window");
    w.views->widget->_characterImage->SetSprite(assetPicture);
    auto gift = w.Start();
    const bool portrait = id == "16";
    // For "-1" the list must stay empty: the portrait is not even asked for, as opposed to being
    // fetched and then ignored.
    EXPECT_EQ(w.portraits->asked, portrait ? std::vector<std::string>{"16"} : std::vector<std::string>{});
    EXPECT_EQ(w.views->widget->_characterImage->sprite(), portrait ? w.portraits->portrait : assetPicture);
  }
}

// Two openings whose window loads overlap keep one window with its button bound once: one press, one claim.
TEST(GiftForPurchaseTest, OverlappingOpeningsBindTheClaimOnce) {
  World w;
  w.finance->SetIsFirstPurchaseMade(true);
  // Holds window loads but not the widget's, so Start still places the widget and it can be
  // tapped.
  w.views->holdWindow = true;
  auto gift = w.Start();
  w.TapWidget();
  w.TapWidget();
  // Two pending loads confirm that the openings really overlap. If the second tap were ignored
  // while the first load was pending, the rest of the test would prove nothing about double
  // binding.
  ASSERT_EQ(w.views->heldWindows.size(), 2u);
  int bound = 0;
  w.views->window->_claimButton->Clicked.Subscribe([&] { ++bound; });
  // Both loads deliver the same window, in request order. Code that bound the button at each
  // completion without removing the earlier binding would leave two handlers on it.
  w.views->heldWindows[0].TrySetResult(w.views->window);
  w.views->heldWindows[1].TrySetResult(w.views->window);
  w.h.RunFrames(2);
  EXPECT_EQ(gift->Window(), w.views->window);
  w.TapClaim();
  EXPECT_EQ(w.grants->claims.size(), 1u);
}

// A bundle id the catalogue lacks still grants the character; without a row nothing shows, with a log.
TEST(GiftForPurchaseTest, AnUnknownBundleGrantsTheCharacterAloneAndNoRowLeavesTheGiftDormant) {
  {
    World w;
    // No container has this id, so the lookup gives null and the claim must carry on with the
    // character alone. The claimed flag is set all the same, so the gift is used up.
    w.row->data->RewardsId = "Missing_Bundle";
    w.finance->SetIsFirstPurchaseMade(true);
    auto gift = w.Start();
    w.TapWidget();
    w.TapClaim();
    ASSERT_EQ(w.grants->claims.size(), 1u);
    EXPECT_EQ(w.grants->claims[0].ids, (std::vector<std::string>{"character 16"}));
    EXPECT_TRUE(w.storage->IsRewardClaimed());
  }
  {
    World w;
    w.row->data = nullptr;
    // Capturing begins before Start, so that a message written while the controller initialises is
    // not missed.
    engine::LogCapture log;
    auto gift = w.Start();
    // The attempt made on a return to the board has to cope with the missing row as well, not just
    // the one made at start.
    w.hud->changed.Raise(EGameUIState::Vovurido);
    EXPECT_TRUE(w.slots->placed.empty());
    EXPECT_TRUE(log.ContainsPart("[GiftForPurchaseLiveOpsWidgetController] No gift configured"));
  }
}

// The provider keeps the table's first row; an empty table leaves it without data and not ready.
TEST(GiftForPurchaseTest, TheProviderKeepsTheFirstRowOfItsTable) {
  GiftForPurchaseEventData a;
  a.EventId = "first";
  GiftForPurchaseEventData b;
  b.EventId = "second";
  for (const bool empty : {false, true}) {
    // With `empty` false the table holds `a` and then `b`, so reading "first" shows that table
    // order decides and that the second row does not replace the first.
    auto configs = std::make_shared<OneTableConfigs>(
        ERemoteConfigs::GiftForPurchase,
        std::make_shared<const std::vector<GiftForPurchaseEventData>>(
            empty ? std::vector<GiftForPurchaseEventData>{} : std::vector<GiftForPurchaseEventData>{a, b}));
    GiftForPurchaseEventDataProvider provider(configs);
    provider.InitializeConfig();
    EXPECT_EQ(provider.IsReady(), !empty);
    // Data is null after an empty table, hence the check before the dereference; "none" marks that
    // case on both sides of the comparison.
    EXPECT_EQ(provider.Data() ? provider.Data()->EventId : "none", empty ? "none" : "first");
  }
}

// A second marking changes nothing.
TEST(GiftForPurchaseTest, TheClaimedFlagIsMarkedOnce) {
  GiftForPurchaseEventStorage storage;
  int changes = 0;
  // Subscribed ahead of the first marking so that each notification is counted. A repeated marking
  // must return false and also stay silent, which leaves the count at 1.
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });
  EXPECT_FALSE(storage.IsRewardClaimed());
  EXPECT_TRUE(storage.TryMarkRewardClaimed());
  EXPECT_FALSE(storage.TryMarkRewardClaimed());
  EXPECT_TRUE(storage.IsRewardClaimed());
  EXPECT_EQ(changes, 1);
}

}  // namespace gift_for_purchase_tests
