#pragma once

#include <cstdint>
#include <string>

#include "engine/Exception.h"

namespace sdk {

// Base of the sdk's service errors: the service that raised it and that service's own code, so callers can
// branch on codes without knowing every subclass.
class SdkError : public engine::Exception {
 public:
  SdkError(std::string service, std::int64_t code, const std::string& message,
           std::exception_ptr inner = nullptr)
      : engine::Exception(message, std::move(inner)), service_(std::move(service)), code_(code) {}

  std::string TypeName() const override { return "SdkException"; }
  const std::string& Service() const { return service_; }
  std::int64_t Code() const { return code_; }

 private:
  std::string service_;
  std::int64_t code_;
};

}  // namespace sdk
