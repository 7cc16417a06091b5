#pragma once

#include <string>

#include "tests/support/FakeJsonServer.h"

namespace testing_support {

// A local stand-in for the meta server's player state: GET answers the stored
// profile (or that there is none), POST takes an upload.
class FakeMetaServer : public FakeJsonServer {
 public:
  static constexpr const char* StatePath = "/api/v1/player/state";

  FakeMetaServer& ServeNoProfile(const std::string& uuid) {
    On("GET", StatePath, ServerAnswer::Json(200, R"({"uuid":")" + uuid + R"(","found":false})"));
    return *this;
  }
  // `models`: the JSON array of the profile's save models.
  FakeMetaServer& ServeProfile(const std::string& uuid, const std::string& models) {
    On("GET", StatePath,
       ServerAnswer::Json(200,
                          R"({"uuid":")" + uuid + R"(","found":true,"data":{"models":)" + models + "}}"));
    return *this;
  }
  FakeMetaServer& AcceptUploads(const std::string& savedAt) {
    On("POST", StatePath, ServerAnswer::Json(200, R"({"savedAt":")" + savedAt + R"("})"));
    return *this;
  }
};

}  // namespace testing_support
