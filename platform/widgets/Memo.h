#pragma once

#include "Strings.h"
#include "WinControl.h"

#include <memory>

// Lines of text in a box (QPlainTextEdit); the program keeps it hidden and uses Lines as a list in
// memory.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TStrings* Lines() const { return lines_.get(); }

private:
    std::unique_ptr<TStrings> lines_;
};
