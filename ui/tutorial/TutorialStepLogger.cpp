/*
 * Turns tutorial events into single log lines of key=value fields. Static state carries the
 * tutorial name, step id and start time from one call to the next, so End, Focus and ForceComplete
 * can name a step that their callers do not pass. Begin therefore comes before Start, and Start
 * before End. Done and ForceComplete write their line first and then forget the names.
 */
#include "ui/tutorial/TutorialStepLogger.h"

#include <cmath>
#include <utility>

#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/RectTransform.h"
#include "ui/IHudState.h"

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Start and End both read this clock, so it must not be swapped between them or the duration means
// nothing.
double TutorialStepLogger::Now() { return _clock ? _clock() : engine::Time::realtimeSinceStartupAsDouble(); }

void TutorialStepLogger::Write(const std::string& message) { engine::Log::Info("[TutorialStep] " + message); }

// The start time stays as it is, since the next Start overwrites it.
void TutorialStepLogger::Clear() {
  _tutorialName.clear();
  _stepId.clear();
}

void TutorialStepLogger::Begin(const std::string& tutorialName,
                               const std::vector<std::optional<TutorialStepData>>& steps,
                               const std::string& fromStepId) {
  _tutorialName = tutorialName;
  _stepId.clear();
  std::string list;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i > 0) list += ",";
    // An empty slot is written as "null" so that positions in the list still match step indices:
    // a, empty, c gives "a,null,c".
    list += steps[i] ? steps[i]->StepId : "null";
  }
  Write("BEGIN tutorial=" + _tutorialName + " from=" + fromStepId + " steps=" + list);
}

void TutorialStepLogger::Start(const TutorialStepData* step, int index, int total) {
  // Kept for the later lines of this step. A null step is still logged, with an empty id and
  // "none" as action and target.
  _stepId = step ? step->StepId : std::string();
  _startedAt = Now();
  std::string message = "START tutorial=" + _tutorialName + " index=" + std::to_string(index) + "/" +
                        std::to_string(total) + " id=" + _stepId + " ";
  message += "action=" + (step ? engine::Enum::ToString(step->Action) : std::string("none")) +
             " target=" + (step ? engine::Enum::ToString(step->Target) : std::string("none")) +
             " payload=" + (step ? step->Payload : std::string()) +
             " highlight=" + TrueFalse(step && step->Highlight) + " key=" + TrueFalse(step && step->IsKeyStep) +
             " ";
  Write(message + UiSnapshot());
}

// A step started at 10.0 s and ended at 11.25 s logs ms=1250.
void TutorialStepLogger::End(bool ok) {
  // Halves go to the even neighbour.
  const double ms = std::nearbyint((Now() - _startedAt) * 1000.0);
  Write("END tutorial=" + _tutorialName + " id=" + _stepId + " result=" + (ok ? "ok" : "failed") +
        " ms=" + std::to_string(static_cast<long long>(ms)));
}

void TutorialStepLogger::Skip(const std::string& stepId, const std::string& target, const std::string& reason) {
  // An empty id means the current step. Any other id replaces it and also shows in the lines that
  // follow, until the next Start.
  if (!stepId.empty()) _stepId = stepId;
  Write("SKIP tutorial=" + _tutorialName + " id=" + _stepId + " target=" + target + " reason=" + reason + " " +
        UiSnapshot());
}

void TutorialStepLogger::Focus(const std::string& target, const std::string& placeId, bool found,
                               bool buttonActive, const engine::RectTransform* rect, bool highlight,
                               bool hasImage, const std::string& reason) {
  // The part brings its own leading space, so a line without a reason has no empty field or double
  // space.
  const std::string reasonPart = reason.empty() ? std::string() : " reason=" + reason;
  Write("FOCUS tutorial=" + _tutorialName + " id=" + _stepId + " target=" + target + " placeId=" + placeId +
        " found=" + TrueFalse(found) + " buttonActive=" + TrueFalse(buttonActive) + " " + FormatRect(rect) +
        " highlight=" + TrueFalse(highlight) + " hasImage=" + TrueFalse(hasImage) + reasonPart + " " +
        UiSnapshot());
}

void TutorialStepLogger::Done(const std::string& tutorialName) {
  // The line has to be built before Clear, because an empty argument falls back to the remembered
  // name.
  Write("DONE tutorial=" + (tutorialName.empty() ? _tutorialName : tutorialName));
  Clear();
}

void TutorialStepLogger::ForceComplete(const std::string& tutorialName) {
  Write("FORCE_COMPLETE tutorial=" + (tutorialName.empty() ? _tutorialName : tutorialName) + " step=" + _stepId +
        " " + UiSnapshot());
  Clear();
}

std::string TutorialStepLogger::UiSnapshot() {
  const auto hud = LocatedService<IHudState>();
  const auto state = hud ? hud->CurrentState() : std::nullopt;
  // A missing HUD service and a HUD without a current state read the same in the log.
  if (!state) return "ui=none open=none";
  std::string open;
  for (const std::string& window : hud->OpenTileWindows()) open += (open.empty() ? "" : ",") + window;
  return "ui=" + engine::Enum::ToString(*state) + " open=" + (open.empty() ? "none" : open);
}

std::string TutorialStepLogger::FormatRect(const engine::RectTransform* rect) {
  if (!rect) return "rect=none";
  // Corners 0 and 2 are opposite, so they give origin and size in world units: (10,20) and
  // (110,60) become "rect=10,20,100,40".
  const auto corners = rect->GetWorldCorners();
  // Halves round away from zero here, unlike the milliseconds in End.
  const auto whole = [](float value) { return std::to_string(static_cast<long long>(std::round(value))); };
  return "rect=" + whole(corners[0].x) + "," + whole(corners[0].y) + "," + whole(corners[2].x - corners[0].x) +
         "," + whole(corners[2].y - corners[0].y);
}

void TutorialStepLogger::Testing::SetClock(std::function<double()> clock) { _clock = std::move(clock); }

void TutorialStepLogger::Testing::Reset() {
  Clear();
  _startedAt = 0;
  _clock = nullptr;
}
