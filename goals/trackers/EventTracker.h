#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "goals/trackers/EEventTrackerType.h"
#include "goals/trackers/EventTrackerData.h"
#include "goals/trackers/EventTrackerInfo.h"

// A goal tracker: built by kind, initialised with one configuration row and its owner's callback, it hears
// one play event class while active, keeps its progress in a record the owner saves, and calls the owner
// back after each event that counted. Main thread only.
class EventTracker {
 public:
  using OnCallbackFn = std::function<void(EventTracker&)>;

  virtual ~EventTracker() = default;

  virtual const EventTrackerInfo* Info() const { return nullptr; }
  virtual void Init(const EventTrackerInfo& info, OnCallbackFn onCallback) = 0;
  virtual int Goal() = 0;
  virtual float Progress() = 0;
  // `progressCheck` asks for a recount from the game state first; subscribes once however often called.
  virtual void Activate(bool progressCheck) = 0;
  virtual void Deactivate() = 0;
  // A saved record of the kind's record class replaces the live one; any other record is refused.
  virtual void SetData(std::shared_ptr<EventTrackerData> data) = 0;
  // The live record, which the owner keeps in its save model.
  virtual std::shared_ptr<EventTrackerData> GetData() = 0;
  // Recounts now, whatever the row's scope says (all districts when it names none).
  virtual void CallOldProgressCheck() {}

  // A fresh, uninitialised tracker of the kind; none, with an error line, for a kind without a class.
  static std::unique_ptr<EventTracker> CreateEventTracker(EEventTrackerType type);
};

class EventTrackerTypeExtensions {
 public:
  // The record class of a kind's trackers; none for Ignore, and none with an error line for a number
  // that is no kind.
  static const std::type_info* GetTrackerDataType(EEventTrackerType type);
};
