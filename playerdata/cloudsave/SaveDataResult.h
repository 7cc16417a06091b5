#pragma once

// The outcome of a cloud save; it carries nothing.
class SaveDataResult {
 public:
  SaveDataResult() = default;
};
