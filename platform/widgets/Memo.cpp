/*
 * Builds the memo on a plain QWidget, with its own line list.
 */
#include "Memo.h"

#include "QtControl.h"

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner, NewWidget<QWidget>()), lines_(std::make_unique<TStrings>()) {
    SetBounds(0, 0, 185, 89);
}
