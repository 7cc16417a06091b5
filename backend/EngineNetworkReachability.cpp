/*
 * Answers each reachability query afresh from the HTTP layer's network state.
 */
#include "backend/EngineNetworkReachability.h"

#include "sdk/http/Network.h"

bool EngineNetworkReachability::IsReachable() const {
  return sdk::http::Network::IsReachable();
}
