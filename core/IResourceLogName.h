#pragma once

#include <string>

// What a higher folder's object (a board tile, a piece of furniture) is called in the resource log.
class IResourceLogName {
 public:
  virtual ~IResourceLogName() = default;
  virtual std::string ResourceLogName() const = 0;
};
