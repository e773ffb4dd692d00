#pragma once

#include "Exceptions.h"

// A list index out of bounds ("List index out of bounds (n)").
class EStringListError : public Exception {
public:
    using Exception::Exception;
};
