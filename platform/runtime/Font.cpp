/*
 * Keeps a font's name, height, colour and style behind setters that ignore a value equal to the
 * present one and otherwise store it before calling Changed, so a handler already reads the new
 * state. Size has no field of its own and is worked out from the height.
 */
#include "Font.h"

#include <cmath>
#include <cstdlib>

TFont::TFont() = default;

void TFont::SetName(const std::string& value) {
    if (value == name_)
        return;
    name_ = value;
    Changed();
}

void TFont::SetHeight(int value) {
    if (value == height_)
        return;
    height_ = value;
    Changed();
}

int TFont::Size() const {
    // Height -11 gives 11 * 0.75 = 8.25, so 8 points; SetSize(8) gives 10.67, so -11 again.
    return static_cast<int>(std::lround(std::abs(height_) * 72.0 / 96.0));
}

void TFont::SetSize(int points) {
    SetHeight(-static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

void TFont::SetColor(TColor value) {
    if (value == color_)
        return;
    color_ = value;
    Changed();
}

void TFont::SetStyle(TFontStyles value) {
    if (value == style_)
        return;
    style_ = value;
    Changed();
}

void TFont::Assign(const TPersistent* Source) {
    const auto* other = dynamic_cast<const TFont*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    if (name_ == other->name_ && height_ == other->height_ && color_ == other->color_ &&
        style_ == other->style_)
        return;
    // All four fields are copied before the single Changed, so a handler never sees a half-copied
    // font.
    name_ = other->name_;
    height_ = other->height_;
    color_ = other->color_;
    style_ = other->style_;
    Changed();
}

void TFont::Changed() {
    if (OnChange)
        OnChange(this);
}
