#pragma once

// The quest details screen.
class IQuestScreenController {
 public:
  virtual ~IQuestScreenController() = default;
  virtual void Hide() = 0;
};
