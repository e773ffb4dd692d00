#pragma once

#include "Color.h"
#include "Events.h"
#include "Persistent.h"
#include "Set.h"

#include <string>

enum TFontStyle { fsBold, fsUnderline };
using TFontStyles = TSet<TFontStyle>;

// A font. Name is the family ("MS Sans Serif" is drawn with a metric-compatible substitute where it
// is missing). Height is in pixels: negative gives the character height, positive the cell height
// (character plus internal leading), as on Windows; Size is in points at 96 pixels per inch and
// sets Height to -Size * 96 / 72 rounded (reading gives |Height| * 72 / 96 rounded). Every change runs
// OnChange (the owning control repaints).
class TFont : public TPersistent {
public:
    TFont();

    const std::string& Name() const { return name_; }
    void SetName(const std::string& value);
    int Height() const { return height_; }
    void SetHeight(int value);
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles value);

    void Assign(const TPersistent* Source) override;

    TNotifyEvent OnChange;

private:
    void Changed();

    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_;
};
