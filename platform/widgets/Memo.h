#pragma once

#include "CustomControl.h"
#include "Strings.h"

#include <memory>

// Lines of text in a box; the program keeps it hidden and uses Lines as a list in memory.
class TMemo : public TCustomControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TStrings* Lines() const { return lines_.get(); }

protected:
    void Paint() override;
    int BorderSize() const override { return 2; }

private:
    std::unique_ptr<TStrings> lines_;
};
