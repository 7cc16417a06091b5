#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/task/TaskFwd.h"

// A feature whose popup the queue may show by itself. Features bind it in their installers; the queue
// collects every binding.
class IAutoShowController : public engine::IDisposable {
 public:
  // The id config rows name in FeatureId.
  virtual std::string FeatureId() const = 0;
  // The popup type this implementation shows at present.
  virtual std::string Type() const = 0;
  // Raised with the type that has become available (empty for none in particular).
  virtual engine::Event<const std::string&>& OnBecameAvailable() = 0;
  // True when the feature showed its popup; the task ends when the feature is done with it.
  virtual engine::Task<bool> ShowAutoAsync() = 0;
};

// A feature that can ask for its popup now.
class IFeatureAutoShowTrigger : public virtual IAutoShowController {
 public:
  // Raised with the requested type (empty for none in particular).
  virtual engine::Event<const std::string&>& OnFeatureAutoShowRequested() = 0;
};

// One implementation serving every type of its feature: the queue sets the row's type before a show.
class ITypedAutoShowController : public virtual IAutoShowController {
 public:
  virtual void SetType(const std::string& type) = 0;
};
