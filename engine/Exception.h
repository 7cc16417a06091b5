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

// The message of a caught error: its what() text, "unknown error" for one that is no std::exception, empty
// for none.
std::string ExceptionMessage(const std::exception_ptr& error);

#define DROMAK_ENGINE_EXCEPTION_OF(Name, Base, Reported, DefaultMessage)                           \
  class Name : public Base {                                                                       \
   public:                                                                                         \
    explicit Name(const std::string& message = DefaultMessage, std::exception_ptr inner = nullptr) \
        : Base(message, std::move(inner)) {}                                                       \
    std::string TypeName() const override { return Reported; }                                     \
  }
#define DROMAK_ENGINE_EXCEPTION(Name, Reported, DefaultMessage) \
  DROMAK_ENGINE_EXCEPTION_OF(Name, ::engine::Exception, Reported, DefaultMessage)

// Each reports the class name the logs and reports have always shown for that kind of failure.
DROMAK_ENGINE_EXCEPTION(TimeoutError, "TimeoutException", "The operation has timed out.");
DROMAK_ENGINE_EXCEPTION(InvalidOperation, "InvalidOperationException", "Operation is not valid.");
DROMAK_ENGINE_EXCEPTION(ArgumentError, "ArgumentException", "Value does not fall within the expected range.");
DROMAK_ENGINE_EXCEPTION_OF(ArgumentOutOfRange, ArgumentError, "ArgumentOutOfRangeException",
                           "Specified argument was out of the range of valid values.");
DROMAK_ENGINE_EXCEPTION(NotSupported, "NotSupportedException", "Specified method is not supported.");
DROMAK_ENGINE_EXCEPTION(ObjectDisposed, "ObjectDisposedException", "Cannot access a disposed object.");
DROMAK_ENGINE_EXCEPTION(FormatError, "FormatException", "Input string was not in a correct format.");
DROMAK_ENGINE_EXCEPTION(OverflowError, "OverflowException", "Arithmetic operation resulted in an overflow.");
DROMAK_ENGINE_EXCEPTION(KeyNotFound, "KeyNotFoundException",
                        "The given key was not present in the dictionary.");
DROMAK_ENGINE_EXCEPTION(IOError, "IOException", "I/O error occurred.");
DROMAK_ENGINE_EXCEPTION_OF(FileNotFound, IOError, "FileNotFoundException",
                           "Unable to find the specified file.");
DROMAK_ENGINE_EXCEPTION_OF(DirectoryNotFound, IOError, "DirectoryNotFoundException",
                           "Could not find a part of the path.");
DROMAK_ENGINE_EXCEPTION_OF(EndOfStream, IOError, "EndOfStreamException",
                           "Unable to read beyond the end of the stream.");
DROMAK_ENGINE_EXCEPTION(UnauthorizedAccess, "UnauthorizedAccessException", "Access to the path is denied.");
DROMAK_ENGINE_EXCEPTION(CryptographicError, "CryptographicException",
                        "Error occurred during a cryptographic operation.");
DROMAK_ENGINE_EXCEPTION(InvalidData, "InvalidDataException", "Found invalid data while decoding.");
DROMAK_ENGINE_EXCEPTION(JsonReaderError, "JsonReaderException", "Error reading JSON.");
DROMAK_ENGINE_EXCEPTION(JsonSerializationError, "JsonSerializationException", "Error converting value.");
DROMAK_ENGINE_EXCEPTION(InvalidCast, "InvalidCastException", "Specified cast is not valid.");
DROMAK_ENGINE_EXCEPTION(DivideByZero, "DivideByZeroException", "Attempted to divide by zero.");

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
// The same for a caught error: "Exception" for one that is no std::exception, empty for none.
std::string ExceptionTypeName(const std::exception_ptr& error);

}  // namespace engine
