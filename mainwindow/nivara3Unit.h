#pragma once

#include "Form.h"

// The program's one window: a fixed 800 x 480 client area.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);
};

// The main form, created by the program entry.
extern TForm1* Form1;
