#pragma once

#include <stdexcept>
#include <string>

// Base of every error the program raises on purpose; Message is the text a user may see.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
    std::string Message() const { return what(); }
};

// Text that is not a number, or a date or time that does not exist.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point failures, raised by explicit checks where the arithmetic would leave its domain.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};
