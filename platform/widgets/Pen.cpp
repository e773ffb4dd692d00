/*
 * Copies a pen's colour, width and style, leaving other sources to TPersistent::Assign.
 */
#include "Pen.h"

void TPen::Assign(const TPersistent* Source) {
    const auto* other = dynamic_cast<const TPen*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    color_ = other->color_;
    width_ = other->width_;
    style_ = other->style_;
}
