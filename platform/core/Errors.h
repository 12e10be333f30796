#pragma once
// Error types raised by the program. Every handler lets them propagate to the
// one place that shows them (see ErrorBox.h); the message is the user's text.

#include <QString>
#include <stdexcept>

class EZembaError : public std::runtime_error {
 public:
  explicit EZembaError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// The media player control: no device open, or a device that failed to open.
class EMCIDeviceError : public EZembaError {
 public:
  using EZembaError::EZembaError;
};

// Integer division by zero ("Division by zero").
class EDivByZero : public EZembaError {
 public:
  EDivByZero() : EZembaError(QStringLiteral("Division by zero")) {}
  // The same with where it happened put before it.
  explicit EDivByZero(const QString& message) : EZembaError(message) {}
};

// Floating-point division of a non-zero value by zero.
class EZeroDivide : public EZembaError {
 public:
  EZeroDivide() : EZembaError(QStringLiteral("Floating point division by zero")) {}
};

// Floating-point operation without a result, such as 0 / 0.
class EInvalidOp : public EZembaError {
 public:
  EInvalidOp() : EZembaError(QStringLiteral("Invalid floating point operation")) {}
};

// Text that is not a valid integer.
class EConvertError : public EZembaError {
 public:
  using EZembaError::EZembaError;
};

// A file that cannot be opened or read.
class EInOutError : public EZembaError {
 public:
  using EZembaError::EZembaError;
};
