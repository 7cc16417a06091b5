#pragma once

// The outcome of a cloud load; it carries nothing.
class LoadDataResult {
 public:
  LoadDataResult() = default;
};
