#pragma once

#include "Exceptions.h"

// A file that cannot be opened for reading ("Cannot open file \"<name>\"").
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be created or written ("Cannot create file \"<name>\"").
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};
