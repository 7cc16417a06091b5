#include "economy/presentation/LootViewRouterTemplate.h"

#include <string>

#include "characters/DromakCardSlot.h"
#include "characters/ShardMozaicView.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/DromakLootSubview.h"
#include "economy/presentation/FightEndRewardsSubview.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootSubviews.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/ResultView.h"
#include "economy/presentation/RewardGridWaveAnimator.h"
#include "economy/presentation/ShardItemView.h"
#include "economy/presentation/TrophySubview.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/UINodes.h"

namespace LootViewRouterTemplate {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kBlackout{0.02f, 0.02f, 0.05f, 0.78f};
constexpr engine::Color kInk{0.97f, 0.95f, 0.9f, 1};

// Anchored at the parent's centre.
RectTransform& Node(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
  return ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, size);
}

ui::Text& Label(RectTransform& rt, float size) {
  auto& text = ui_nodes::AddText(rt, size, kInk);
  text.enableWordWrapping = true;
  return text;
}

ui::Image& Picture(RectTransform& rt) {
  auto& image = rt.gameObject().AddComponent<ui::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// A subview on the object of its own result view, whose result container holds what it draws.
template <class Sub>
Sub& Subview(Transform& router, const char* name, Transform*& content) {
  GameObject& go = engine::Instantiate(ResultView::MakeTemplate(), &router);
  go.SetName(name);
  auto& sub = go.AddComponent<Sub>();
  sub._resultView = go.GetComponent<ResultView>();
  content = &sub._resultView->_resultContainer->transform();
  return sub;
}

// The card of a character reward: its portrait over a frame and its level.
engine::Template CardDrawer() {
  return engine::Template(
      "DromakCardDrawer_Reward",
      [](GameObject& root) {
        root.rectTransform()->SetSizeDelta({320, 420});
        root.AddComponent<ui::Image>().SetColor({0.27f, 0.22f, 0.17f, 1});
        auto& drawer = root.AddComponent<DromakCardDrawer>();
        drawer.portrait = &Picture(Node("Portrait", root.transform(), {0, 30}, {290, 330}));
        drawer.level = &Label(Node("Level", root.transform(), {0, -175}, {290, 60}), 44);
      },
      true);
}

}  // namespace

engine::Template Make() {
  return engine::Template(
      Name,
      [](GameObject& root) {
        ui_nodes::ScreenCanvas(root, SortingOrder);
        auto& router = root.AddComponent<LootViewRouter>();

        auto& blackout = *GameObject::CreateUI("Blackout", &root.transform()).rectTransform();
        blackout.SetAnchorMin({0, 0});
        blackout.SetAnchorMax({1, 1});
        blackout.SetSizeDelta({0, 0});
        auto& dim = blackout.gameObject().AddComponent<ui::Image>();
        dim.SetColor(kBlackout);
        dim.raycastTarget = false;
        router._blackout = &dim;

        Transform* content = nullptr;
        auto& currency = Subview<CurrencyLootSubview>(root.transform(), "CurrencyLootSubview", content);
        GameObject& tile = engine::Instantiate(ItemViewTemplates::MakeItemTile(), content);
        tile.transform().SetLocalScale({1.6f, 1.6f, 1});
        currency._flexView = tile.GetComponent<ItemFlexView>();

        auto& list = Subview<ListLootSubview>(root.transform(), "ListLootSubview", content);
        auto& wave = list.gameObject().AddComponent<RewardGridWaveAnimator>();
        wave._resultContainer = &content->gameObject().AddComponent<ui::CanvasGroup>();
        list._waveAnimator = &wave;
        list._complexItemView =
            engine::Instantiate(ItemViewTemplates::MakeGrid(), content).GetComponentInChildren<ComplexItemView>(true);

        auto& box = Subview<LootboxLootSubview>(root.transform(), "LootboxLootSubview", content);
        box._boxImage = &Picture(Node("Box", *content, {0, 20}, {360, 360}));
        box._boxTitle = &Label(Node("BoxTitle", *content, {0, -210}, {700, 70}), 52);

        auto& none = Subview<NoLootSubview>(root.transform(), "NoLootSubview", content);
        none._loseText = &Label(Node("LoseText", *content, {0, 0}, {700, 200}), 64);

        auto& shards = Subview<DromakShardsLootSubview>(root.transform(), "DromakShardsLootSubview", content);
        GameObject& shardTile = engine::Instantiate(ItemViewTemplates::MakeShardTile(), content);
        shardTile.transform().SetLocalScale({1.6f, 1.6f, 1});
        auto* shardView = shardTile.GetComponent<ShardItemView>();
        shards._flexView = shardView ? shardView->_flexView : engine::Ref<ItemFlexView>();
        shards._shardMozaic = shardView ? shardView->_mozaic : engine::Ref<ShardMozaicView>();

        auto& offer = Subview<SpecialOffersSubSubview>(root.transform(), "SpecialOffersSubSubview", content);
        offer._image = &Picture(Node("Image", *content, {0, 20}, {360, 360}));
        offer._nameText = &Label(Node("Name", *content, {0, -210}, {700, 70}), 52);

        auto& card = Subview<DromakLootSubview>(root.transform(), "DromakLootSubview", content);
        auto& slot = Node("CardSlot", *content, {0, 0}, {320, 420}).gameObject().AddComponent<DromakCardSlot>();
        slot._drawerPrefab = CardDrawer();
        card._dromakCardSlot = &slot;

        auto& fightEnd = Subview<FightEndRewardsSubview>(root.transform(), "FightEndSubview", content);
        fightEnd._complexItemView =
            engine::Instantiate(ItemViewTemplates::MakeGrid(), content).GetComponentInChildren<ComplexItemView>(true);

        // The trophy's lines stacked down the middle, each a copy of the hidden line template.
        auto& trophy = Subview<TrophySubview>(root.transform(), "TrophySubview", content);
        auto& lines = Node("TrophyContainer", *content, {0, 0}, {700, 400});
        auto& stack = lines.gameObject().AddComponent<ui::VerticalLayoutGroup>();
        stack.childAlignment = ui::TextAnchor::MiddleCenter;
        stack.spacing = 12;
        stack.childForceExpandHeight = false;
        stack.childControlHeight = false;
        trophy._trophyContainer = &lines;
        auto& line = Label(Node("TrophyLine", lines, {0, 0}, {700, 80}), 56);
        line.enableWordWrapping = false;
        line.gameObject().SetActive(false);
        trophy._lineTemplate = &line;

        router._lootViews = {&card, &currency, &list, &box, &none, &shards, &offer, &fightEnd, &trophy};
      },
      true);
}

}  // namespace LootViewRouterTemplate
