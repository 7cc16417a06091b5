#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

// Base of the engine's errors. `TypeName()` is the simple name the logs and reports show;
// `FullText()` is "TypeName: message" with inner errors appended as " ---> " + their full text.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  virtual std::string TypeName() const { return "Exception"; }
  std::string Message() const { return what(); }
  std::exception_ptr Inner() const { return inner_; }
  std::string FullText() const;

 private:
  std::exception_ptr inner_;
};

#define DROMAK_ENGINE_EXCEPTION(Name, Reported, DefaultMessage)                                 \
  class Name : public ::engine::Exception {                                                     \
   public:                                                                                      \
    explicit Name(const std::string& message = DefaultMessage, std::exception_ptr inner = nullptr) \
        : ::engine::Exception(message, std::move(inner)) {}                                     \
    std::string TypeName() const override { return Reported; }                                  \
  }

DROMAK_ENGINE_EXCEPTION(TimeoutError, "TimeoutException", "The operation has timed out.");
DROMAK_ENGINE_EXCEPTION(InvalidOperation, "InvalidOperationException", "Operation is not valid.");
DROMAK_ENGINE_EXCEPTION(ArgumentError, "ArgumentException", "Value does not fall within the expected range.");
DROMAK_ENGINE_EXCEPTION(NotSupported, "NotSupportedException", "Specified method is not supported.");
DROMAK_ENGINE_EXCEPTION(ObjectDisposed, "ObjectDisposedException", "Cannot access a disposed object.");

// A required argument was missing; names the parameter.
class ArgumentNull : public ArgumentError {
 public:
  explicit ArgumentNull(const std::string& paramName)
      : ArgumentError("Value cannot be null. (Parameter '" + paramName + "')"), paramName_(paramName) {}
  std::string TypeName() const override { return "ArgumentNullException"; }
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

// The simple name of any error's type: engine errors answer their `TypeName()`, others their
// demangled class name without namespace.
std::string ExceptionTypeName(const std::exception& error);

}  // namespace engine
