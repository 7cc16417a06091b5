#pragma once

#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "goals/quests/MapQuestProgressData.h"

class IDistrictsCompletedStorage;
class IDistrictsStorage;
class IMapQuestProgressProvider;
class IQuestDataProvider;
class IQuestsStorage;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The district's quest line widget: "<district> <done> / <total>" over a bar; empty for a district
// without main-line quests.
class MapQuestProgressView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _text;
  // A filled image standing for the bar (0..1).
  engine::Ref<engine::ui::Image> _progressBar;

  void Draw(const MapQuestProgressData& data);
};

// Keeps its progress view up to date: on enable, whenever the quests or the completed-quest records are
// replaced, when the district changes, one frame after every completed quest, once the quest
// definitions arrive and once the game's start-up content is loaded.
class MapQuestProgressUIController : public engine::Component {
 public:
  MapQuestProgressUIController() = default;
  // A copy made for an instantiated object starts without subscriptions.
  MapQuestProgressUIController(const MapQuestProgressUIController& other) : engine::Component(other), view(other.view) {}

  engine::Ref<MapQuestProgressView> view;

  void Draw();
  // Redraws once the game's start-up content is loaded, when the game exists.
  void ListenToGame();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  std::shared_ptr<IMapQuestProgressProvider> _provider;
  std::shared_ptr<IQuestDataProvider> _questDataProvider;
  std::shared_ptr<IQuestsStorage> _questsStorage;
  std::shared_ptr<IDistrictsCompletedStorage> _completedStorage;
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  engine::rx::CompositeDisposable _disposables;
  // True from an enable to the next disable; the waits of that enable read it.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(false);
  bool _subscribed = false;
  bool _gameSubscribed = false;
};
