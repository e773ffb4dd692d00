#pragma once

#include "Control.h"

enum TAlignment { taLeftJustify, taRightJustify };

// One line of text on a QLabel. The size follows the caption and the font; with Alignment
// taRightJustify the right edge stays where it is. Transparent leaves the
// background unpainted (the parent shows through); otherwise it is filled with Color.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    // A label of a description sizes itself again once all its properties are there (from the Left
    // and Width it was given last, so a right-aligned one keeps the right edge of its design).
    void Loaded() override;

protected:
    QWidget* MakeWidget() const override;
    void Bound() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    void AdjustBounds();

    TAlignment alignment_ = taLeftJustify;
    bool transparent_ = false;
};
