/*
 * Exercises building objects from templates, copying live subtrees and data assets, and
 * instantiating through a dependency-injection container. Small components record what they saw
 * when they woke, which lets the tests check order as well as results. A journal lists Awake and
 * OnEnable calls, and a price read during Awake shows whether injection came first. The remaining
 * tests compare placement, references, names and ownership between an original and its instance.
 */
#include "engine/scene/Template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace template_tests {

using engine::Component;
using engine::GameObject;
using engine::Instantiate;
using engine::Object;
using engine::Ref;
using engine::Template;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;
using testing_support::Harness;

using Journal = std::vector<std::string>;

// Records its wake-up calls under the object's name at that moment, so the clone suffix shows up
// in the entries. The journal is borrowed and must exist whenever an instance wakes.
class Wakes : public Component {
 public:
  explicit Wakes(Journal& journal) : journal_(&journal) {}

 protected:
  void Awake() override { journal_->push_back(name() + ".Awake"); }
  void OnEnable() override { journal_->push_back(name() + ".OnEnable"); }

 private:
  Journal* journal_;
};

// Serialized fields: a value, a reference inside its tree and one outside it.
class Tile : public Component {
 public:
  int cost = 0;
  Ref<Transform> model;
  Ref<GameObject> board;
};

struct IPrices {
  virtual ~IPrices() = default;
  virtual int Price(const std::string& item) const = 0;
};

// Gives a fixed 5, which cannot be mistaken for the -1 that stands for "no prices injected".
struct FixedPrices : IPrices {
  int Price(const std::string&) const override { return 5; }
};

// Injected through its `Construct` before it wakes.
class PriceTag : public Component {
 public:
  void Construct(std::shared_ptr<IPrices> prices) { prices_ = std::move(prices); }
  using InjectMethod = engine::di::Method<&PriceTag::Construct>;
  int awakePrice = -1;
  std::shared_ptr<IPrices> prices_;

 protected:
  // Reads the price at wake-up and stores it, because a later look at the pointer could not show
  // whether it was set before or after Awake.
  void Awake() override { awakePrice = prices_ ? prices_->Price("tile") : -1; }
};

class Hud : public Component {};

// Each test gets a new harness and an empty journal; the template builders capture the fixture to
// reach that journal.
class Templates : public ::testing::Test {
 protected:
  Harness h;
  Journal journal;
};

TEST_F(Templates, AnInstanceKeepsTheTemplatesActiveStateAndWakesBeforeReturning) {
  Template active("Coin", [this](GameObject& root) {
    GameObject& shine = GameObject::Create("shine", &root.transform());
    shine.AddComponent<Wakes>(journal);
    root.AddComponent<Wakes>(journal);
    EXPECT_TRUE(journal.empty()) << "nothing wakes while the template builds";
  });
  Template hidden("Popup", [this](GameObject& root) {
    root.AddComponent<Wakes>(journal);
    root.SetActive(false);
  });
  Transform& parent = GameObject::Create("parent").transform();

  GameObject& coin = Instantiate(active, &parent);
  // The child's component was added first, yet the root wakes first, and each object gets Awake
  // and OnEnable before the next one starts. Only the root's name takes the clone suffix.
  EXPECT_THAT(journal,
              ElementsAre("Coin(Clone).Awake", "Coin(Clone).OnEnable", "shine.Awake", "shine.OnEnable"));
  EXPECT_EQ(coin.transform().parent(), &parent);

  journal.clear();
  GameObject& popup = Instantiate(hidden);
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_TRUE(journal.empty());
  // The template's root is inactive, so instantiation wakes nothing. The first activation delivers
  // Awake and OnEnable together.
  popup.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("Popup(Clone).Awake", "Popup(Clone).OnEnable"));
}

TEST_F(Templates, PlacementFollowsParentAndPose) {
  Template marker("Marker", [](GameObject& root) { root.transform().SetLocalPosition({1, 0, 0}); });
  Transform& parent = GameObject::Create("parent").transform();
  parent.SetPosition({10, 0, 0});

  // The flag decides what the template's own (1, 0, 0) means under a parent at (10, 0, 0). With
  // false it stays a local position, so the world position is 11; with true it is kept as the
  // world position, 1.
  EXPECT_EQ(Instantiate(marker, &parent, false).transform().position(), Vector3(11, 0, 0));
  EXPECT_EQ(Instantiate(marker, &parent, true).transform().position(), Vector3(1, 0, 0));
  // A position passed explicitly is a world position, so the local one is worked out from the
  // parent: 0 - 10 gives -10 on x.
  GameObject& placed = Instantiate(marker, Vector3(0, 0, 5), engine::Quaternion::identity(), &parent);
  EXPECT_EQ(placed.transform().position(), Vector3(0, 0, 5));
  EXPECT_EQ(placed.transform().localPosition(), Vector3(-10, 0, 5));

  // The last argument asks for a root with a RectTransform instead of a plain Transform.
  Template panel(
      "Panel", [](GameObject&) {}, true);
  EXPECT_TRUE(Instantiate(panel).transform().IsRectTransform());
}

// The tree is board > tile > model, and the tile is what gets copied. Its reference to the model
// points inside the copied subtree and must move to the new model, while its reference to the
// board points outside and must stay the same.
TEST_F(Templates, CopyOfALiveSubtreeRemapsInnerReferencesAndKeepsOuterOnes) {
  GameObject& board = GameObject::Create("board");
  GameObject& tile = GameObject::Create("tile", &board.transform());
  GameObject& model = GameObject::Create("model", &tile.transform());
  model.transform().SetLocalPosition({0, 1, 0});
  auto& original = tile.AddComponent<Tile>();
  original.cost = 7;
  original.model = &model.transform();
  original.board = &board;
  model.SetActive(false);

  // Passing a component copies its whole game object with the children, and the result is the
  // matching component on the copy.
  Tile& copy = Instantiate(original, &board.transform());

  EXPECT_NE(&copy, &original);
  EXPECT_EQ(copy.name(), "tile(Clone)");
  EXPECT_EQ(copy.cost, 7);
  ASSERT_TRUE(copy.model);
  EXPECT_NE(copy.model.get(), &model.transform()) << "points at the copy's own model";
  EXPECT_TRUE(copy.model->IsChildOf(copy.transform()));
  EXPECT_EQ(copy.model->localPosition(), Vector3(0, 1, 0));
  EXPECT_FALSE(copy.model->gameObject().activeSelf()) << "active states are copied";
  EXPECT_EQ(copy.board.get(), &board) << "references outside the subtree stay";
  EXPECT_EQ(original.model.get(), &model.transform()) << "the original is untouched";
  // The original tile and its copy, both directly under the board.
  EXPECT_EQ(board.transform().childCount(), 2);
}

// The price tag sits on a child rather than on the root, so this also checks that injection
// reaches descendants. A recorded price of 5 is possible only if Construct ran before Awake.
TEST_F(Templates, InstantiationThroughAContainerInjectsEveryComponentBeforeAwake) {
  engine::di::Container container;
  container.Bind<IPrices>().To<FixedPrices>().AsSingle();
  Template shop("Shop", [](GameObject& root) {
    root.AddComponent<Hud>();
    GameObject& item = GameObject::Create("item", &root.transform());
    item.AddComponent<PriceTag>();
  });
  Transform& parent = GameObject::Create("ui").transform();

  PriceTag* tag = container.InstantiateTemplate<PriceTag>(shop, &parent);

  ASSERT_NE(tag, nullptr) << "taken from the descendants when the root has none";
  EXPECT_EQ(tag->awakePrice, 5);
  EXPECT_EQ(tag->transform().root().gameObject().name(), "ui");
  EXPECT_NE(container.InstantiateTemplate<Hud>(shop), nullptr);
  EXPECT_EQ(container.InstantiateTemplate<Tile>(shop), nullptr) << "none when absent";

  // A plain instantiation injects nothing.
  PriceTag* plain = Instantiate(shop).GetComponentInChildren<PriceTag>();
  // Without a container nobody calls Construct, so Awake finds no prices and records -1.
  EXPECT_EQ(plain->awakePrice, -1);
}

TEST_F(Templates, ABindingFromANewTemplateAnswersTheInjectedComponent) {
  engine::di::Container container;
  container.Bind<IPrices>().To<FixedPrices>().AsSingle();
  Template shop("Shop", [](GameObject& root) { root.AddComponent<PriceTag>(); });
  Transform& parent = GameObject::Create("ui").transform();
  // AsSingle makes both resolves return the same component, and the child count of 1 below
  // confirms that the template was instantiated once.
  container.Bind<PriceTag>().FromNewTemplate<PriceTag>(shop, &parent).AsSingle();

  auto first = container.Resolve<PriceTag>();
  auto second = container.Resolve<PriceTag>();

  EXPECT_EQ(first, second);
  EXPECT_EQ(first->awakePrice, 5);
  EXPECT_EQ(first->transform().parent(), &parent);
  EXPECT_EQ(parent.childCount(), 1);

  Ref<PriceTag> held(first.get());
  // Both resolved pointers are still held at this point, so the empty Ref shows that holding them
  // does not keep the component alive.
  Object::DestroyImmediate(&first->gameObject());
  EXPECT_FALSE(held) << "the scene, not the container, owns it";
}

// A data asset: plain fields on an Object.
class EventConfig : public Object {
 public:
  explicit EventConfig(std::string name) : Object(std::move(name)) {}
  int rewards = 3;
};

TEST_F(Templates, DataAssetsCopyIntoMutableClones) {
  EventConfig original("GameEvent");
  // Objects outside a scene can be cloned too: the clone gets the suffix in its name, its own
  // instance ID and its own fields, so changing its rewards to 9 leaves the original at 3.
  auto clone = Instantiate(original);
  clone->rewards = 9;
  EXPECT_EQ(clone->name(), "GameEvent(Clone)");
  EXPECT_EQ(original.rewards, 3);
  EXPECT_NE(clone->GetInstanceID(), original.GetInstanceID());
  Ref<EventConfig> ref(clone.get());
  Object::Destroy(clone.get());
  // Destroy is given a frame to take effect before the Ref is checked, unlike DestroyImmediate
  // above.
  h.RunFrames(1);
  EXPECT_FALSE(ref);
}

TEST_F(Templates, RegistryFindsTemplatesByKey) {
  engine::Templates::Register("ui/shop", Template("Shop", [](GameObject&) {}));
  EXPECT_EQ(engine::Templates::Get("ui/shop").name(), "Shop");
  // The two lookups differ on an unknown key: Find hands back an invalid template that the caller
  // has to check, and Get throws.
  EXPECT_FALSE(engine::Templates::Find("ui/none").IsValid());
  EXPECT_THROW(engine::Templates::Get("ui/none"), engine::KeyNotFound);
}

}  // namespace template_tests
