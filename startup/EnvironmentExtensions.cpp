/*
 * Maps a build environment to its short lower-case name, with a logged fallback for values outside
 * the enum's three cases.
 */
#include "startup/EnvironmentExtensions.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

std::string EnvironmentExtensions::ToEnvironmentString(EBuildEnvironment environment) {
  switch (environment) {
    case EBuildEnvironment::Dev:
      return "dev";
    case EBuildEnvironment::Stage:
      return "stage";
    case EBuildEnvironment::Prod:
      return "prod";
  }
  engine::Log::Error("ArgumentOutOfRangeException: eBuildStage");
  std::string name = engine::Enum::ToString(environment);
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}
