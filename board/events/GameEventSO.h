#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/events/GameEventInfoData.h"
#include "board/events/GameEventModels.h"
#include "board/events/GameEventTypes.h"

class GameEventScreen;

// The base of the board event templates. A template is named; a row runs the template whose name equals
// its Subtype. The manager makes a run-time copy of the template for each event it starts and sets the
// copy's row. The lap counter (and the kinds' saved data) live in the events storage under the row's id.
class GameEventSO : public std::enable_shared_from_this<GameEventSO> {
 public:
  virtual ~GameEventSO() = default;

  // The template's name.
  std::string name;
  // The row a run-time copy carries out; empty on a template.
  std::shared_ptr<GameEventInfoData> eventInfo;
  // Set when the manager ended the copy.
  bool destroyed = false;

  // A run-time copy with the template's settings and no row.
  virtual std::shared_ptr<GameEventSO> Clone() const = 0;

  std::int32_t id() const { return eventInfo ? eventInfo->EventID() : 0; }
  // Read and written through the saved model; a missing model is created (with a warning) and stored.
  std::int32_t lapCount() const;
  void setLapCount(std::int32_t value);
  // A fresh saved model of the kind's class for this event, not stored.
  std::shared_ptr<GameEventModel> CreateEventData() const;
  EGameEventImpact GetImpact() const {
    return eventInfo ? eventInfo->EventImpact() : EGameEventImpact::Neutral;
  }
  // A lower bound of -1 or less is set to -0.9 on the shared row, with a warning.
  static void CheckValueRange(GameEventInfoData& info);

  // Opens the event screen when asked; a copy without its row logs it and opens nothing.
  virtual void OnStart(bool showWindow);
  virtual bool IsAvailable(GameEventInfoData& info) const;
  virtual void OnEnd() {}
  // The localized text of the row's key.
  virtual std::string GetDescription() const;
  virtual std::string GetValuesAsString() const { return {}; }
  // Whether the row's arguments hold exactly `arg`.
  virtual bool ContainsArg(const std::string& arg) const;
  virtual void DrawOnScreen(GameEventScreen&) {}
  virtual std::string GetAdditionalLocalisation() const { return {}; }

 protected:
  virtual std::shared_ptr<GameEventModel> CreateEventDataInner() const {
    return std::make_shared<GameEventModel>();
  }
  // The saved model of the kind's class under the id, created with a warning naming `modelName` when
  // missing or of another class.
  template <class TModel>
  std::shared_ptr<TModel> SavedModel(const char* modelName) const;

 private:
  std::shared_ptr<GameEventModel> SavedModelOfAnyClass() const;
};

// Makes the copy of a kind T.
template <class T, class Base = GameEventSO>
class GameEventKind : public Base {
 public:
  std::shared_ptr<GameEventSO> Clone() const override {
    auto copy = std::make_shared<T>(static_cast<const T&>(*this));
    copy->eventInfo = nullptr;
    copy->destroyed = false;
    return copy;
  }
};

class IGameEventsStorage;
namespace game_event_detail {
std::shared_ptr<IGameEventsStorage> Storage();
void WarnCreated(std::int32_t id, const char* modelName);
void Store(std::int32_t id, std::shared_ptr<GameEventModel> model);
std::shared_ptr<GameEventModel> Stored(std::int32_t id);
}  // namespace game_event_detail

template <class TModel>
std::shared_ptr<TModel> GameEventSO::SavedModel(const char* modelName) const {
  auto stored = std::dynamic_pointer_cast<TModel>(game_event_detail::Stored(id()));
  if (stored) return stored;
  game_event_detail::WarnCreated(id(), modelName);
  auto created = std::dynamic_pointer_cast<TModel>(CreateEventData());
  if (!created) created = std::make_shared<TModel>();
  game_event_detail::Store(id(), created);
  return created;
}
