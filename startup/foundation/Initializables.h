#pragma once

// Phase 1 of the initialisation: a data provider that reads its configuration table.
class IConfigDataProviderInitializer {
 public:
  virtual ~IConfigDataProviderInitializer() = default;
  virtual void InitializeConfig() = 0;
};

// Phase 2: a service initialised after every configuration reader.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

// Phase 3: a service that needs the configuration and the phase-2 services.
class IConfigRequiredInitializer {
 public:
  virtual ~IConfigRequiredInitializer() = default;
  virtual void Initialize() = 0;
};
