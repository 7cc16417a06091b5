#pragma once

namespace engine::di {

class Container;

// Adds one feature's bindings. An installer may install others in place (`container.Install(other)`);
// their bindings then sit between its own statements in binding order.
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
