/*
 * Provides a board fixture for tests of game events, and an event kind that records its calls. The
 * constructor binds the configs, texts, provider and storage into the base fixture's container,
 * loads the rows and creates the manager last. Templates added through the fixture write to its
 * one `seen` list, so a test can check starts and ends across events in order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/GameEventManager.h"
#include "board/events/EventsDataProvider.h"
#include "board/events/EventsLocalizationProvider.h"
#include "board/events/GameEventSO.h"
#include "board/events/GameEventsStorage.h"
#include "board/tests/TileWorld.h"
#include "engine/scene/GameObject.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/OneTableConfigs.h"

namespace board_testing {

// A kind that writes what is asked of it into a shared list; it can be told to refuse.
class RecordingEvent final : public GameEventKind<RecordingEvent> {
 public:
  // Held by shared pointer, so a copy of a template writes to the same list.
  std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();
  bool available = true;

  // For id 7 the entry is "start 7", or "start 7 shown" when a window is asked for.
  void OnStart(bool showWindow) override {
    seen->push_back("start " + std::to_string(id()) + (showWindow ? " shown" : ""));
  }
  bool IsAvailable(GameEventInfoData&) const override { return available; }
  void OnEnd() override { seen->push_back("end " + std::to_string(id())); }
};

// The board of TileWorldTest with the events' rows, texts, saved events and a manager on the game root.
class EventsWorldTest : public TileWorldTest {
 protected:
  explicit EventsWorldTest(std::string rows) {
    configs = std::make_shared<OneTableConfigs>(ERemoteConfigs::Events, std::move(rows));
    // The cast sets the type of the pointer handed over, so it is bound as the interface and not
    // as the test class.
    container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(configs));
    container.BindInstance(std::static_pointer_cast<ILocalization>(texts));
    container.BindInterfacesTo<EventsDataProvider>().AsSingle();
    container.BindInterfacesTo<EventsLocalizationProvider>().AsSingle();
    container.BindInterfacesTo<GameEventsStorage>().AsSingle();
    provider = std::dynamic_pointer_cast<EventsDataProvider>(container.Resolve<IEventsDataProvider>());
    // The rows are loaded before the storage is resolved and the manager exists.
    provider->InitializeConfig();
    storage = std::dynamic_pointer_cast<GameEventsStorage>(container.Resolve<IGameEventsStorage>());
    manager = &engine::GameObject::Create("GameEventManager").AddComponent<GameEventManager>();
  }
  ~EventsWorldTest() override {
    // This runs before the fixture's members and the base board are torn down. A test that
    // destroys the manager itself must set the pointer to null.
    if (manager) engine::Object::DestroyImmediate(&manager->gameObject());
  }

  // A recording template of the name.
  std::shared_ptr<RecordingEvent> AddTemplate(const std::string& name) {
    auto made = std::make_shared<RecordingEvent>();
    made->name = name;
    // Replaces the event's own list with the fixture's, which keeps one common order.
    made->seen = seen;
    manager->gameEventTemplates.push_back(made);
    return made;
  }

  // Ids of the running events, in order.
  std::vector<std::int32_t> Running() const {
    std::vector<std::int32_t> ids;
    for (const auto& event : manager->activeEvents) ids.push_back(event->id());
    return ids;
  }

  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<FakeLocalization> texts = std::make_shared<FakeLocalization>();
  std::shared_ptr<EventsDataProvider> provider;
  std::shared_ptr<GameEventsStorage> storage;
  GameEventManager* manager = nullptr;
  std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();
};

}  // namespace board_testing
