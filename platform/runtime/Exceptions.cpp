/*
 * Gives the floating-point errors their fixed messages, so code that throws them supplies no text.
 */
#include "Exceptions.h"

Exception::Exception(const std::string& message) : std::runtime_error(message) {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}
