#pragma once

namespace engine {

// Something that releases what it holds. Dispose is idempotent: a second call does nothing.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace engine
