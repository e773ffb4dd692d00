#pragma once

#include "Object.h"

// An object whose state can be copied from another one of a compatible class.
class TPersistent : public TObject {
public:
    // Copies Source's state into this object; raises EConvertError when the classes do not fit.
    virtual void Assign(const TPersistent* Source);
};
