#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "config/IUniversalConditionsController.h"
#include "core/IPlayerStatsStorage.h"
#include "core/InteriorOpenEvent.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/ModifierStack.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/HomeInteriorCheats.h"
#include "features/homeinterior/HomeInteriorDataProvider.h"
#include "features/homeinterior/HomeInteriorStorage.h"
#include "features/homeinterior/IHomeController.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "features/homeinterior/InteriorScene.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "ui/IUserDialogs.h"

// A home of rooms over its real save and table, with the services its items and manager find recorded.
namespace home_interior_world {

// Just the ids in held are satisfied. Each single query is logged in asked, in order, with repeats
// and refusals, while the query for a whole list is unlogged and answers false whatever held
// contains.
class SomeConditions final : public IUniversalConditionsController {
 public:
  std::set<std::string> held;
  std::vector<std::string> asked;
  bool IsConditionSatisfied(std::string_view id) override {
    asked.emplace_back(id);
    return held.count(std::string(id)) > 0;
  }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
};

// Keeps the home enter count alone. Writes to other stats are dropped, and reading them gives 0 or
// a default value.
class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t enters = 0;
  void SetStat(EPlayerStatInt stat, std::int32_t value) override {
    if (stat == EPlayerStatInt::HomeEntersCount) enters = value;
  }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  std::int32_t GetStat(EPlayerStatInt stat) const override { return stat == EPlayerStatInt::HomeEntersCount ? enters : 0; }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return {}; }
  engine::TimeSpan TotalTimeInGame() const override { return {}; }
};

class Dialogs final : public IUserDialogs {
 public:
  std::vector<std::string> messages;
  void Message(const std::string& message) override { messages.push_back(message); }
  void Success(std::optional<std::string>) override {}
  void Failure(std::optional<std::string>) override {}
  // The callback is never run, so an action that waits for confirmation does not happen in these
  // tests.
  void YesCancel(const std::string&, std::function<void()>) override {}
};

class HomeHud final : public IHomeController {
 public:
  // Holds the callback of the latest StartTutorial until a test calls it to end the tutorial. It
  // is empty before the first start, and a second start replaces it.
  std::function<void()> tutorialDone;
  int tutorials = 0;
  // One entry per call, so tests can check the order of locking and unlocking as well as the final
  // state.
  std::vector<bool> interactable;
  engine::Task<> ShowAsync() override { return engine::CompletedTask(); }
  void Hide() override {}
  void Draw() override {}
  void StartTutorial(std::function<void()> callback) override {
    ++tutorials;
    tutorialDone = std::move(callback);
  }
  void SetInteractable(bool value) override { interactable.push_back(value); }
  void ShowDrawers(bool) override {}
  void OpenFurniture(const FurnitureWindowData& data) override { opened.push_back(data.furniture); }
  std::vector<engine::Ref<Furniture>> opened;
};

// Items 1..5: item 1 has rows of 15, 0, -10 %, the others two rows; every step needs "open".
inline std::string HomeTable() {
  std::string rows = "[";
  // Rows carry no Level, because an item's steps follow the order of its rows.
  auto row = [&](int index, const char* modifier, int value) {
    if (rows.size() > 1) rows += ",";
    rows += "{\"Index\": " + std::to_string(index) + ", \"Type\": 1, \"Price\": 100, \"Modifier\": \"" + modifier +
            "\", \"Value\": " + std::to_string(value) + ", \"ConditionId\": \"open\"}";
  };
  // The bonus key appears in the first row of each item alone, since a second key would make the
  // provider refuse the table.
  row(1, "FeeIncome", 15), row(1, "", 0), row(1, "", -10);
  // Item 2 shares FeeIncome with item 1, while items 3 to 5 use ExpGain. Each goes from 12 to 20.
  for (int i = 2; i <= 5; ++i) row(i, i == 2 ? "FeeIncome" : "ExpGain", 12), row(i, "", 20);
  return rows + "]";
}

// A home of rooms with the given furniture ids, over its real save and the table `table`. `bind` adds
// bindings of its own; with it the recording home HUD is not bound as the home controller.
class InteriorWorld : public ::testing::Test {
 protected:
  explicit InteriorWorld(const std::string& table = HomeTable(),
                         const std::function<void(engine::di::Container&)>& bind = {})
      : provider(std::make_shared<HomeInteriorDataProvider>(
            std::make_shared<OneTableConfigs>(ERemoteConfigs::HomeInterior, table))) {
    // Events and modifier stacks are shared across tests, so they are cleared both here and in the
    // destructor to keep one test's handlers and bonuses out of the next.
    MEvent::ClearAll();
    ModifierStacksManager::modifierStacks().clear();
    provider->InitializeConfig();
    conditions->held = {"open"};
    container.Bind<IHomeInteriorStorage>().FromInstance(homeSave);
    container.Bind<IHomeInteriorDataProvider>().FromInstance(provider);
    container.Bind<IUniversalConditionsController>().FromInstance(conditions);
    container.Bind<IPlayerStatsStorage>().FromInstance(stats);
    // A caller that passes bind must bind its own IHomeController if anything it resolves needs
    // one, and hud then records nothing.
    if (bind)
      bind(container);
    else
      container.Bind<IHomeController>().FromInstance(hud);
    container.Bind<IUserDialogs>().FromInstance(dialogs);
    container.Install<ServiceLocatorInstaller>();
    // Runs last so that objects created eagerly can find every binding made above.
    container.ResolveNonLazy();
  }
  ~InteriorWorld() override {
    // Handlers go before the container is disposed, so none is left registered while the services
    // are released.
    MEvent::ClearAll();
    ModifierStacksManager::modifierStacks().clear();
    container.Dispose();
  }

  // Home({{1, 2}, {3}}) builds two rooms, the first with items 1 and 2, the second with item 3. A
  // further call points manager at the newer home.
  InteriorManager& Home(const std::vector<std::vector<int>>& rooms) {
    engine::Json layout = {{"rooms", engine::Json::array()}};
    for (const auto& ids : rooms) {
      // Created as an array up front, so a room without ids still gets an empty list.
      engine::Json furniture = engine::Json::array();
      for (const int id : ids) furniture.push_back({{"furnitureID", id}});
      layout["rooms"].push_back({{"furniture", furniture}});
    }
    auto& parent = engine::GameObject::Create("Board");
    manager = &InteriorScene::Build(parent.transform(), layout);
    return *manager;
  }
  // Needs an earlier call to Home and an id from its layout, because neither pointer is checked.
  Furniture& Item(int id) { return *manager->GetFurniture(id); }

  // Declared first, so it is constructed before the other members and destroyed after them.
  testing_support::Harness harness;
  std::shared_ptr<HomeInteriorStorage> homeSave = std::make_shared<HomeInteriorStorage>();
  std::shared_ptr<HomeInteriorDataProvider> provider;
  std::shared_ptr<SomeConditions> conditions = std::make_shared<SomeConditions>();
  std::shared_ptr<Stats> stats = std::make_shared<Stats>();
  std::shared_ptr<HomeHud> hud = std::make_shared<HomeHud>();
  std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
  engine::di::Container container;
  // Null until Home runs, and not owned by the fixture.
  InteriorManager* manager = nullptr;
};

}  // namespace home_interior_world
