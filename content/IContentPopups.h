#pragma once

#include <string>

#include "engine/task/TaskFwd.h"

// The modal popups the content services open, through the UI kit above content that binds it.
class IContentPopups {
 public:
  virtual ~IContentPopups() = default;
  // Opens a popup with a title key, a ready description and a progress bar; completes when it closes (true
  // when confirmed).
  virtual engine::Task<bool> ShowProgress(const std::string& titleKey, const std::string& description,
                                          float progress) = 0;
  // Redraws the popup on screen with the title key, description and progress.
  virtual void UpdateProgress(const std::string& titleKey, const std::string& description, float progress) = 0;
  // Closes the popup on screen without an answer.
  virtual void ForceClose() = 0;
  // A choice popup of a description key with confirm and cancel keys; true when confirmed.
  virtual engine::Task<bool> AskChoice(const std::string& descriptionKey, const std::string& confirmKey,
                                       const std::string& cancelKey) = 0;
};
