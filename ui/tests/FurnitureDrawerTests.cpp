/*
 * Draws a FurnitureDrawer and taps it, with its services bound in a real container to fakes or
 * plain objects. The fixture's constructor binds the services and builds the drawer with its parts
 * by hand; Piece then makes a furniture whose level comes from the home save. A test calls Draw,
 * runs a frame and reads the texts, the windows the home was asked to open, or the sprite. Picture
 * loads stay pending until the test completes them, which lets it look at the drawer, or destroy
 * it, in between.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/FurnitureImagesDB.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/HomeInteriorStorage.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "features/homeinterior/IHomeController.h"
#include "hud/HudLink.h"
#include "hud/drawers/FurnitureDrawer.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"

namespace furniture_drawer_tests {

// Records the furniture windows it is asked to open.
class OpeningHome final : public IHomeController {
 public:
  std::vector<engine::Ref<Furniture>> opened;

  engine::Task<> ShowAsync() override { return engine::CompletedTask(); }
  void Hide() override {}
  void Draw() override {}
  void StartTutorial(std::function<void()>) override {}
  void SetInteractable(bool) override {}
  void ShowDrawers(bool) override {}
  void OpenFurniture(const FurnitureWindowData& data) override { opened.push_back(data.furniture); }
};

// Answers each furniture set load when the test says so, with the set it was given.
class HeldFurnitureAssets final : public IRemoteAssetsManager {
 public:
  // Nothing is ever unresolved and each group counts as loaded, so the only wait a test meets is
  // the one in LoadDataAsync.
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override {
    co_return engine::Template();
  }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader) override {
    // The key is noted before the wait, so a test can check what was requested while the picture
    // is still pending.
    loads.push_back(reference.RuntimeKey);
    engine::Task<std::shared_ptr<engine::Object>> wait = load.Task();
    co_return co_await wait;
  }
  void ReleaseAsset(const AssetReference&) override {}

  std::vector<std::string> loads;
  // One source serves all the loads: a single TrySetResult answers every waiting caller, whichever
  // key it asked for.
  engine::TaskCompletionSource<std::shared_ptr<engine::Object>> load;
};

// A drawer with every part, over a home and the short level term reached through the service locator.
class FurnitureDrawerTest : public ::testing::Test {
 protected:
  FurnitureDrawerTest() {
    // This colour is where the #00FF00 in the expected value texts comes from.
    db->colors = {{VezaDB::TEXT_GREEN, {0, 1, 0, 1}}};
    VezaDB::TryInit(db);
    // The furniture name is looked up by ID, so the 7 in the key must match the furnitureID set in
    // Piece. The {0} of the short level term takes the level, giving "Lv. 3" for level 3.
    localization->terms[DeviceLanguage::English] = {{"Main/level_short", "Lv. {0}"},
                                                         {"Main/furniture.name.7", "Old sofa"},
                                                         {"Main/buy", "Buy"}};
    // The bindings come before ResolveNonLazy, so whatever is created there already finds these
    // objects.
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<IHomeController>().FromInstance(home);
    container.Bind<IRemoteAssetsManager>().FromInstance(assets);
    container.Bind<IHomeInteriorStorage>().FromInstance(homeSave);
    container.BindInterfacesTo<HomeInteriorLocalizationProvider>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    container.ResolveNonLazy();

    auto& root = engine::GameObject::Create("FurnitureDrawer");
    drawer = &root.AddComponent<FurnitureDrawer>();
    // Each text starts as "-", so one that Draw leaves alone cannot pass for one it has written.
    for (auto* text : {&drawer->nameText, &drawer->levelText, &drawer->statText, &drawer->valueText}) {
      *text = &engine::GameObject::Create("Text", &root.transform()).AddComponent<engine::ui::Text>();
      (*text)->SetText("-");
    }
    drawer->button = &engine::GameObject::Create("Button", &root.transform()).AddComponent<MButton_Click>();
    drawer->buyButton = &engine::GameObject::Create("BuyButton", &root.transform()).AddComponent<MButton_Click>();
    // Two labels are needed: the first takes the caption and the second the price, which stays
    // empty while the step is locked.
    for (int i = 0; i < 2; ++i)
      drawer->buyButton->buttonTextList.emplace_back(
          &engine::GameObject::Create("Label", &drawer->buyButton->transform()).AddComponent<engine::ui::Text>());
    drawer->lockedGroup = &engine::GameObject::Create("Locked", &root.transform());
    // The style is appended to the stat's description as it stands, hence the leading space:
    // "Goods price" becomes "Goods price (goods)".
    drawer->statGoodsStyle = " (goods)";
    drawer->image = &engine::GameObject::Create("Image", &root.transform()).AddComponent<engine::ui::Image>();
  }
  ~FurnitureDrawerTest() override {
    // Game::inst is static and BoardWithPictures points it at this test's board, so it has to be
    // reset before the next test.
    Game::Testing::Reset();
    container.Dispose();
  }

  // A board whose furniture image database finds the beds' set under "beds".
  void BoardWithPictures() {
    auto& board = engine::GameObject::Create("game");
    // Switched off before Game is added, so the component joins an inactive object; only the
    // static pointer and the image database are filled in.
    board.SetActive(false);
    Game::inst = &board.AddComponent<Game>();
    Game::inst->furnitureImagesDB = std::make_shared<FurnitureImagesDB>();
    Game::inst->furnitureImagesDB->_bedsRef = AssetReference("beds");
  }
  // The beds' set: one sprite per level, named after it.
  static std::shared_ptr<FurnitureImagesSprites> Beds() {
    // The sprites go in by level, so level n is found at index n - 1: level 2 gives index 1,
    // "drawer_test_bed_2".
    auto set = std::make_shared<FurnitureImagesSprites>();
    set->FurnitureType = EHomeInteriorType::Bed;
    for (const char* name : {"drawer_test_bed_1", "drawer_test_bed_2", "drawer_test_bed_3"})
      set->_sprites->push_back(engine::Sprites::Get(name));
    return set;
  }

  // A bonus key of the given kind whose description is "Goods price".
  class StatKey final : public ModifierStackInfoData {
   public:
    explicit StatKey(EModifierStackType kind) : kind_(kind) {}
    EModifierStackType type() const override { return kind_; }
    std::string LocalizedDesc() const override { return "Goods price"; }

   private:
    EModifierStackType kind_;
  };

  // Furniture 7, a bed of three 15 % steps, alone in a home whose save holds it at `level`.
  engine::Ref<Furniture> Piece(std::int32_t level, EModifierStackType type) {
    // The piece keeps a pointer to this entry. A std::map does not move its entries when others
    // are added, so a second Piece of another type leaves the first one's data valid; one of the
    // same type rewrites the shared entry.
    FurnitureInfo& info = infos[type];
    info.furnitureID = 7;
    info.FurnitureType = EHomeInteriorType::Bed;
    // Prices, conditions and modifier values run in parallel, one entry per step, so their lengths
    // must stay equal when the number of steps changes.
    info.prices.assign(3, CurrencyContainer::RUB(100));
    info.ConditionIds.assign(3, "");
    info.modifiers = {{std::make_shared<StatKey>(type), {15, 15, 15}}};
    // The save is filled before Init below; its single room and single model line up with the one
    // room and one piece made here.
    homeSave->SetRooms({HomeInteriorRoomModel{true, 0, {FurnitureModel{level}}}});
    auto& homeObject = engine::GameObject::Create("HomeInterior");
    auto& manager = homeObject.AddComponent<InteriorManager>();
    auto& roomObject = engine::GameObject::Create("Room", &homeObject.transform());
    manager.rooms = {&roomObject.AddComponent<InteriorRoom>()};
    auto& piece = engine::GameObject::Create("Furniture", &roomObject.transform()).AddComponent<Furniture>();
    piece.furnitureID = 7;
    manager.Init();
    // Set after Init, so the piece ends up with this test's data whatever Init has stored in it.
    piece.info = &info;
    return engine::Ref<Furniture>(&piece);
  }

  // Declared first, so it is built before the other members and destroyed after them.
  testing_support::Harness harness;
  std::shared_ptr<VezaDB> db = std::make_shared<VezaDB>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<OpeningHome> home = std::make_shared<OpeningHome>();
  std::shared_ptr<HeldFurnitureAssets> assets = std::make_shared<HeldFurnitureAssets>();
  std::shared_ptr<HomeInteriorStorage> homeSave = std::make_shared<HomeInteriorStorage>();
  std::map<EModifierStackType, FurnitureInfo> infos;
  engine::di::Container container;
  // Not owned: the pointer dangles once the drawer's object is destroyed, so a test that destroys
  // it has to watch it through an engine::Ref.
  FurnitureDrawer* drawer = nullptr;
};

TEST_F(FurnitureDrawerTest, ABoughtPieceShowsItsNameLevelStatAndGreenPercentAndItsTapOpensItsWindow) {
  const auto piece = Piece(3, EModifierStackType::GoodsPrice);
  drawer->Draw(piece);
  harness.RunFrames(1);
  EXPECT_FALSE(drawer->lockedGroup->activeSelf());
  EXPECT_EQ(drawer->nameText->text(), "Old sofa");
  EXPECT_EQ(drawer->levelText->text(), "Lv. 3");
  EXPECT_EQ(drawer->statText->text(), "Goods price (goods)");
  // The percent is the current level's own entry, not a sum: level 3 reads the third 15 rather
  // than 45. It is also the last step, so no "> next" part follows.
  EXPECT_EQ(drawer->valueText->text(), "<color=#00FF00>15%</color>");
  drawer->button->OnClickEvent.Invoke();
  ASSERT_EQ(home->opened.size(), 1u);
  EXPECT_EQ(home->opened[0], piece);

  // Another modifier kind takes no goods style.
  drawer->Draw(Piece(1, EModifierStackType::FeeIncome));
  // The same drawer is drawn a second time, so this also shows that the earlier suffix and level
  // are replaced.
  harness.RunFrames(1);
  EXPECT_EQ(drawer->statText->text(), "Goods price");
  EXPECT_EQ(drawer->levelText->text(), "Lv. 1");
}

// Without a conditions service every step reads as locked: the row still names the piece and what its first
// level gives, its button says Buy without a price under the lock, and a tap on the row opens its window.
TEST_F(FurnitureDrawerTest, APieceNotBoughtShowsItsNameLevelAndNextBonusAndALockedStepsButton) {
  const auto piece = Piece(0, EModifierStackType::GoodsPrice);
  drawer->Draw(piece);
  harness.RunFrames(1);
  EXPECT_EQ(drawer->nameText->text(), "Old sofa");
  EXPECT_EQ(drawer->levelText->text(), "Lv. 0");
  EXPECT_EQ(drawer->statText->text(), "Goods price (goods)");
  // Level 0 has no bonus yet, so the text goes from 0% to the first entry, 15%.
  EXPECT_EQ(drawer->valueText->text(), "<color=#00FF00>0% > 15%</color>");
  EXPECT_TRUE(drawer->lockedGroup->activeSelf());
  EXPECT_EQ(drawer->buyButton->buttonTextList[0]->text(), "Buy");
  EXPECT_EQ(drawer->buyButton->buttonTextList[1]->text(), "");
  // This is the row's own button, not buyButton; the lock does not keep it from opening the
  // window.
  drawer->button->OnClickEvent.Invoke();
  ASSERT_EQ(home->opened.size(), 1u);
  EXPECT_EQ(home->opened[0], piece);
}

TEST_F(FurnitureDrawerTest, ThePictureIsTheLevelsSpriteOfTheKindOnceItsSetHasLoaded) {
  BoardWithPictures();
  drawer->Draw(Piece(2, EModifierStackType::GoodsPrice));
  harness.RunFrames(1);
  EXPECT_EQ(drawer->nameText->text(), "Old sofa");
  EXPECT_EQ(assets->loads, std::vector<std::string>{"beds"});
  // The texts are filled in without waiting for the set; the image has no sprite until the load is
  // answered.
  EXPECT_EQ(drawer->image->sprite(), nullptr);
  // The frame after the result lets the waiting coroutines carry on and set the sprite.
  assets->load.TrySetResult(Beds());
  harness.RunFrames(1);
  EXPECT_EQ(drawer->image->sprite(), engine::Sprites::Get("drawer_test_bed_2"));
}

TEST_F(FurnitureDrawerTest, ADrawerGoneBeforeItsPictureArrivesIsLeftAlone) {
  BoardWithPictures();
  drawer->Draw(Piece(1, EModifierStackType::FeeIncome));
  harness.RunFrames(1);
  // Taken while the drawer is alive, since the Ref turns false once the object is gone. The
  // destruction is complete only after the next frame, and the ASSERT makes sure of it before the
  // load is answered.
  const engine::Ref<FurnitureDrawer> gone(drawer);
  engine::Object::Destroy(&drawer->gameObject());
  harness.RunFrames(1);
  ASSERT_FALSE(gone);
  // The late result resumes a load whose drawer no longer exists. The test holds if that
  // continuation leaves the drawer untouched and asks for no second load.
  assets->load.TrySetResult(Beds());
  harness.RunFrames(1);
  EXPECT_EQ(assets->loads, std::vector<std::string>{"beds"});
}

}  // namespace furniture_drawer_tests
