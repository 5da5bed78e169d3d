// The failures that reach the application's exception handler: math errors and conversion errors.
#pragma once

#include <stdexcept>
#include <string>

namespace vn {

// Arithmetic fault of the loan formulas. Raised from checks of the intermediates, never from traps.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// A text that does not convert to the number asked for, e.g. "'abc' is not a valid floating point value".
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vn
