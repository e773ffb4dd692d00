#pragma once

#include "Strings.h"
#include "WinControl.h"

#include <memory>

// Lines of text kept with a form's controls: the program keeps its memo hidden and uses Lines as a
// list in memory, so the box draws no text of its own (shown, it is an empty box).
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);

    TStrings* Lines() const { return lines_.get(); }

private:
    std::unique_ptr<TStrings> lines_;
};
