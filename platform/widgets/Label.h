#pragma once

#include "GraphicControl.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// One line of text. With AutoSize (default) the size follows the caption and the font; with
// Alignment taRightJustify the right edge then stays where it is. Transparent leaves the background
// unpainted (the parent shows through); otherwise it is filled with Color.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    // A label of a description sizes itself again once all its properties are there (from the Left
    // and Width it was given last, so a right-aligned one keeps the right edge of its design).
    void Loaded() override;

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    void AdjustBounds();

    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    bool transparent_ = false;
};
