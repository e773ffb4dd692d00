/*
 * The fallback for a source that no override accepted: it throws, naming both runtime types, with
 * "nil" for a null source.
 */
#include "Persistent.h"

#include "Exceptions.h"

#include <typeinfo>

void TPersistent::Assign(const TPersistent* Source) {
    const std::string from = Source ? typeid(*Source).name() : "nil";
    throw EConvertError("Cannot assign a " + from + " to a " + typeid(*this).name());
}
