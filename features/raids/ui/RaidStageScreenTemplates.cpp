#include "features/raids/ui/RaidStageScreenTemplates.h"

#include <functional>
#include <string>

#include "characters/DromakCardSlot.h"
#include "characters/FightDromakCardDrawer.h"
#include "characters/windows/DromakWindowViews.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidDromakWindowView.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "ui/ObservedButton.h"
#include "ui/UIEventsListener.h"
#include "ui/UINodes.h"
#include "ui/drawers/MDrawer.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using ui_nodes::Node;

const engine::Color kInk{0.96f, 0.94f, 0.9f, 1};
const engine::Color kPanel{0.16f, 0.15f, 0.19f, 0.96f};
const engine::Color kButton{0.78f, 0.3f, 0.22f, 1};
const engine::Color kAdButton{0.22f, 0.55f, 0.3f, 1};
const engine::Color kCard{0.27f, 0.22f, 0.17f, 1};

engine::ui::Image& Art(RectTransform& rt, const char* sprite, engine::Color color = {1, 1, 1, 1}) {
  auto& image = ui_nodes::Plate(rt, color);
  image.SetSprite(engine::Sprites::Get(sprite));
  return image;
}

engine::ui::Text& Caption(RectTransform& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                          float fontSize, const char* term = nullptr) {
  auto& rt = Node(name, parent, {0.5f, 0.5f}, position, size);
  auto& text = ui_nodes::AddText(rt, fontSize, kInk);
  if (term) ui_nodes::Term(rt, term);
  return text;
}

engine::ui::Button& Plain(RectTransform& parent, const char* name, engine::Vector2 position, engine::Color color,
                          const char* term) {
  auto& rt = Node(name, parent, {0.5f, 0.5f}, position, {320, 120});
  auto& button = ui_nodes::PlainButton(rt, color);
  Caption(rt, "Label", {0, 0}, {300, 100}, 44, term);
  return button;
}

ObservedButton& Observed(RectTransform& parent, const char* name, engine::Vector2 position, engine::Color color,
                         const char* term) {
  auto& button = Plain(parent, name, position, color, term);
  auto& observed = button.gameObject().AddComponent<ObservedButton>();
  observed.Button = &button;
  return observed;
}

// The screen's root with its content (closed until opened), a dim backdrop that closes it on a tap and a
// centred panel of `size`.
template <typename T>
T& ScreenRoot(GameObject& root, RectTransform*& panel, engine::Vector2 size, bool closesOnTap = true) {
  auto& screen = root.AddComponent<T>();
  auto& content = ui_nodes::Stretch("Content", root.transform());
  screen.contentRootT = &content;
  auto& dim = ui_nodes::Stretch("Dim", content);
  auto& dimImage = ui_nodes::Plate(dim, {0, 0, 0, 0.55f}, true);
  if (closesOnTap) {
    dim.gameObject().AddComponent<UIEventsListener>();
    screen.backgroundImage = &dimImage;
  }
  panel = &Node("Panel", content, {0.5f, 0.5f}, {0, 0}, size);
  Art(*panel, "raid_stage_panel", kPanel);
  content.gameObject().SetActive(false);
  return screen;
}

engine::Template EnemyCardDrawer() {
  return engine::Template(
      "RaidEnemyCard",
      [](GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({180, 240});
        auto& face = ui_nodes::Plate(rt, kCard);
        auto& drawer = root.AddComponent<FightDromakCardDrawer>();
        drawer.background = &face;
        drawer.rootT = &rt;
        drawer.dromakImage = &Art(Node("Portrait", rt, {0.5f, 0.5f}, {0, 20}, {160, 180}), "raid_enemy_portrait");
        drawer.levelText = &Caption(rt, "Level", {0, -100}, {170, 40}, 32);
      },
      true);
}

engine::Template StageTemplate(const char* key, std::function<void(GameObject&)> build) {
  return engine::Template(key, std::move(build), true);
}

engine::Template PerkCardTemplate() {
  return StageTemplate(RaidStageScreenTemplates::PerkCard, [](GameObject& root) {
    auto& rt = *root.rectTransform();
    rt.SetSizeDelta({280, 400});
    Art(rt, "raid_perk_card", kCard).raycastTarget = true;
    auto& card = root.AddComponent<PerkCardView>();
    card.button = &root.AddComponent<engine::ui::Button>();
    card.titleText = &Caption(rt, "Title", {0, 140}, {260, 70}, 34);
    card.rarityText = &Caption(rt, "Rarity", {0, 80}, {260, 50}, 28);
    card.descriptionText = &Caption(rt, "Description", {0, -40}, {260, 160}, 26);
    card.countText = &Caption(rt, "Count", {0, -160}, {260, 50}, 30);
  });
}

}  // namespace

void RaidStageScreenTemplates::AddTo(RaidScreensContainer& container, RectTransform& area) {
  const auto add = [&area](const engine::Template& made) -> GameObject& { return engine::Instantiate(made, &area); };
  container.screens.emplace_back(ERaidScreenType::FightScreen, add(StageTemplate(Fight, [](GameObject& root) {
    auto& screen = root.AddComponent<RaidFightScreen>();
    auto& content = ui_nodes::Stretch("Content", root.transform());
    screen.contentRootT = &content;
    auto& banner = Node("Banner", content, {0.5f, 1}, {0, -120}, {700, 110});
    Art(banner, "raid_fight_banner");
    Caption(banner, "Title", {0, 0}, {680, 90}, 52, "Raids/raid.fight.title");
    screen.elementsToShow.push_back(&banner.gameObject());
    content.gameObject().SetActive(false);
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::ReviveScreen, add(StageTemplate(Revive, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidReviveScreen>(root, panel, {820, 900});
    Caption(*panel, "Title", {0, 360}, {760, 90}, 56, "Raids/raid.revive.title");
    auto& slot = Node("CardSlot", *panel, {0.5f, 0.5f}, {0, 60}, {200, 270}).gameObject().AddComponent<DromakCardSlot>();
    slot._prefab = EnemyCardDrawer();
    slot._shardsPrefab = EnemyCardDrawer();
    screen.cardSlot = &slot;
    screen.purchaseButton = &Observed(*panel, "PurchaseButton", {0, -300}, kButton, "Raids/raid.revive.button");
    screen.priceText = &Caption(*panel, "Price", {0, -190}, {400, 70}, 48);
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::HealForAdScreen, add(StageTemplate(HealForAd, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidHealForAdScreen>(root, panel, {820, 700});
    Caption(*panel, "Title", {0, 260}, {760, 90}, 56, "Raids/raid.heal.title");
    Art(Node("Icon", *panel, {0.5f, 0.5f}, {0, 60}, {220, 220}), "raid_heal_icon");
    Caption(*panel, "Text", {0, -110}, {760, 90}, 40, "Raids/raid.heal.text");
    screen.adButton = &Observed(*panel, "AdButton", {0, -240}, kAdButton, "Raids/raid.heal.button");
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::EnemyInfoScreen, add(StageTemplate(EnemyInfo, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidEnemyInfoScreen>(root, panel, {1000, 1100});
    Caption(*panel, "Title", {0, 470}, {900, 90}, 56, "Raids/raid.enemy_info.title");
    for (int i = 0; i < EnemySlots; ++i) {
      const engine::Vector2 at{-380.0f + 190.0f * i, 220};
      auto& slot = Node("EnemySlot_" + std::to_string(i), *panel, {0.5f, 0.5f}, at, {180, 240})
                       .gameObject()
                       .AddComponent<DromakCardSlot>();
      slot._prefab = EnemyCardDrawer();
      slot._shardsPrefab = EnemyCardDrawer();
      screen.cardSlots.push_back(&slot);
    }
    Caption(*panel, "RewardsTitle", {0, -40}, {900, 70}, 44, "Raids/raid.enemy_info.rewards");
    auto& rewards = Node("Rewards", *panel, {0.5f, 0.5f}, {0, -260}, {900, 320});
    screen.rewardsGrid = &rewards.gameObject().AddComponent<RaidItemsGridView>();
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::CompleteRaidScreen, add(StageTemplate(Complete, [](GameObject& root) {
    RectTransform* panel = nullptr;
    // Only its button closes it, so the raid's wait ends through one path.
    auto& screen = ScreenRoot<RaidCompleteScreen>(root, panel, {880, 760}, false);
    Art(Node("Banner", *panel, {0.5f, 0.5f}, {0, 250}, {600, 180}), "raid_complete_banner");
    screen.headerText = &Caption(*panel, "Header", {0, 80}, {800, 90}, 58, "Raids/raid.complete.title");
    screen.progressText = &Caption(*panel, "Progress", {0, -40}, {800, 80}, 44);
    screen.closeButton = &Plain(*panel, "CloseButton", {0, -250}, kButton, "Raids/raid.complete.button");
  })).GetComponent<UIScreen>());


  container.screens.emplace_back(ERaidScreenType::PerksSelectionScreen, add(StageTemplate(PerksSelection, [](GameObject& root) {
    RectTransform* panel = nullptr;
    // A choice is closed by a pick; a tap beside it closes it without one.
    auto& screen = ScreenRoot<RaidPerksSelectionScreen>(root, panel, {1000, 760});
    Caption(*panel, "Title", {0, 300}, {900, 90}, 56, "Raids/raid.perks.select.title");
    for (int i = 0; i < PerkChoiceCards; ++i) {
      GameObject& made = engine::Instantiate(PerkCardTemplate(), panel);
      made.rectTransform()->SetAnchoredPosition({-310.0f + 310.0f * i, -40});
      screen.cards.push_back(made.GetComponent<PerkCardView>());
    }
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::PerksScreen, add(StageTemplate(Perks, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidPerksScreen>(root, panel, {1000, 1300});
    Caption(*panel, "Title", {0, 570}, {900, 90}, 56, "Raids/raid.perks.title");
    auto& list = Node("Cards", *panel, {0.5f, 0.5f}, {0, -40}, {940, 1100});
    screen.cardsRoot = &list;
    screen.cardTemplate = PerkCardTemplate();
    auto& empty = Node("NoPerks", *panel, {0.5f, 0.5f}, {0, 0}, {800, 120});
    ui_nodes::AddText(empty, 44, kInk);
    ui_nodes::Term(empty, "Raids/raid.perks.empty");
    screen.noPerksPanel = &empty.gameObject();
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::PerksForAdScreen, add(StageTemplate(PerksForAd, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidPerksForAdScreen>(root, panel, {880, 820});
    Caption(*panel, "Title", {0, 320}, {800, 90}, 56, "Raids/raid.perks_for_ad.title");
    Art(Node("Icon", *panel, {0.5f, 0.5f}, {0, 130}, {220, 220}), "raid_perk_card");
    screen.counterText = &Caption(*panel, "Counter", {0, -20}, {400, 70}, 48);
    screen.adButton = &Observed(*panel, "AdButton", {-180, -250}, kAdButton, "Raids/raid.perks_for_ad.ad_button");
    screen.currencyButton = &Observed(*panel, "CurrencyButton", {180, -250}, kButton, nullptr);
    screen.currencyButtonText =
        screen.currencyButton->gameObject().GetComponentInChildren<engine::ui::Text>(true);
  })).GetComponent<UIScreen>());

  auto& endFight = add(StageTemplate(EndFight, [](GameObject& root) {
    auto& screen = root.AddComponent<EndRaidFightScreen>();
    screen.canvasGroup = &root.AddComponent<engine::ui::CanvasGroup>();
    auto& rt = *root.rectTransform();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    ui_nodes::Plate(ui_nodes::Stretch("Dim", rt), {0, 0, 0, 0.7f}, true);

    auto& details = Node("Details", rt, {0.5f, 1}, {0, -260}, {900, 220});
    auto& detailsView = details.gameObject().AddComponent<RaidDetailsView>();
    detailsView.titleText = &Caption(details, "Title", {0, 50}, {880, 90}, 56);
    detailsView.detailsText = &Caption(details, "Details", {0, -50}, {880, 70}, 42);
    screen.detailsView = &detailsView;

    auto& decorations = ui_nodes::Node("Decorations", rt, {0.5f, 0.5f}, {0, 120}, {900, 500});
    auto& decorationsView = decorations.gameObject().AddComponent<DecorationsView>();
    decorationsView.canvasGroup = &decorations.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& win = Node("Win", decorations, {0.5f, 0.5f}, {0, 0}, {800, 400});
    Art(win, "raid_win_decoration");
    Caption(win, "Label", {0, 0}, {760, 120}, 84, "Raids/raid.fight_end.win");
    auto& lose = Node("Lose", decorations, {0.5f, 0.5f}, {0, 0}, {800, 400});
    Art(lose, "raid_lose_decoration");
    Caption(lose, "Label", {0, 0}, {760, 120}, 84, "Raids/raid.fight_end.lose");
    decorationsView.winDecorations = &win.gameObject();
    decorationsView.loseDecorations = &lose.gameObject();
    decorations.gameObject().SetActive(false);
    screen.decorationsView = &decorationsView;

    auto& rewards = Node("Rewards", rt, {0.5f, 0.5f}, {0, 80}, {940, 520});
    auto& rewardView = rewards.gameObject().AddComponent<RaidRewardView>();
    rewardView.canvasGroup = &rewards.gameObject().AddComponent<engine::ui::CanvasGroup>();
    rewardView.rewardsGrid = &rewards.gameObject().AddComponent<RaidItemsGridView>();
    rewards.gameObject().SetActive(false);
    screen.rewardView = &rewardView;

    screen.continueButton = &Observed(rt, "ContinueButton", {0, -520}, kButton, "Raids/raid.fight_end.continue");
    screen.claimButton = &Observed(rt, "ClaimButton", {0, -520}, kAdButton, "Raids/raid.fight_end.claim");
    screen.retryButton = &Observed(rt, "RetryButton", {0, -520}, kButton, "Raids/raid.fight_end.retry");
    root.SetActive(false);
  }));
  container.endFightScreen = endFight.GetComponent<EndRaidFightScreen>();
}

namespace {

// The raid's stats section under the window's panel: its header and a column of rows.
// It covers the lower part of the panel, the base window's own stat rows with it.
void AddRaidStats(RectTransform& panel, RaidStatsSection& section, float y) {
  auto& cover = Node("RaidStatsPanel", panel, {0.5f, 0.5f}, {0, y - 200}, {920, 480});
  ui_nodes::Plate(cover, kPanel);
  cover.gameObject().SetActive(false);
  section._raidStatsRoot = &cover.gameObject();
  auto& header = Caption(panel, "RaidStatsHeader", {0, y}, {880, 60}, 36);
  header.gameObject().SetActive(false);
  section._raidStatsHeader = &header;
  auto& column = Node("RaidStats", panel, {0.5f, 0.5f}, {0, y - 220}, {880, 380});
  auto& layout = column.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  layout.spacing = 4;
  section._raidStatsContainer = &column;
  section._raidStatRowTemplate = DromakWindowViews::StatRowTemplate(panel).gameObject().GetComponent<MDrawer>();
}

}  // namespace

engine::Template RaidStageScreenTemplates::DromakWindowTemplate() {
  return StageTemplate(DromakWindow, [](GameObject& root) {
    auto& window = root.AddComponent<RaidDromakWindowView>();
    RectTransform& panel = DromakWindowViews::BuildWindow(root, window, false);
    AddRaidStats(panel, window.raidStats, -360);
  });
}

engine::Template RaidStageScreenTemplates::DromakWindowShardsTemplate() {
  return StageTemplate(DromakWindowShards, [](GameObject& root) {
    auto& window = root.AddComponent<RaidDromakWindowView_Shards>();
    RectTransform& panel = DromakWindowViews::BuildShardsWindow(root, window, false);
    AddRaidStats(panel, window.raidStats, -380);
  });
}
