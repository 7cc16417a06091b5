#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/tutorial/TutorialStepData.h"

namespace engine {
class RectTransform;
}

// One "[TutorialStep] " info line for each event of a tutorial run: its begin, each step's start and end,
// a skipped step, the focus found for a step, and the run's end. The lines change nothing in the game.
// Main thread only; the state holds at most one run.
class TutorialStepLogger {
 public:
  static void Begin(const std::string& tutorialName, const std::vector<std::optional<TutorialStepData>>& steps,
                    const std::string& fromStepId);
  static void Start(const TutorialStepData* step, int index, int total);
  static void End(bool ok);
  static void Skip(const std::string& stepId, const std::string& target, const std::string& reason);
  static void Focus(const std::string& target, const std::string& placeId, bool found, bool buttonActive,
                    const engine::RectTransform* rect, bool highlight, bool hasImage, const std::string& reason);
  static void Done(const std::string& tutorialName);
  static void ForceComplete(const std::string& tutorialName);

  static std::string UiSnapshot();
  static std::string FormatRect(const engine::RectTransform* rect);

  struct Testing {
    // The real time in seconds the step durations are measured on; the app's real time when empty.
    static void SetClock(std::function<double()> clock);
    static void Reset();
  };

 private:
  static void Write(const std::string& message);
  static void Clear();
  static double Now();

  static inline std::string _tutorialName;
  static inline std::string _stepId;
  static inline double _startedAt = 0;
  static inline std::function<double()> _clock;
};
