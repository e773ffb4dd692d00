#pragma once

#include "Control.h"

enum TAlignment { taLeftJustify, taRightJustify };

// One line of text on a QLabel. With AutoSize (the default) the size follows the caption and the
// font, and with Alignment taRightJustify the right edge stays where it is; without it the width
// stays as set (a box the text must fit) and the height follows the font. Transparent leaves the
// background unpainted (the parent shows through); otherwise it is filled with Color.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    // A label of a description sizes itself again once all its properties are there (from the Left
    // and Width it was given last, so a right-aligned one keeps the right edge of its design).
    void Loaded() override;
    bool CaptionFits(const std::string& text) const override;

protected:
    QWidget* MakeWidget() const override;
    void Bound() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    void AdjustBounds();

    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = false;
};
