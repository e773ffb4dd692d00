/*
 * Copies colour and style from another brush; any other source, null included, goes to
 * TPersistent::Assign.
 */
#include "Brush.h"

void TBrush::Assign(const TPersistent* Source) {
    const auto* other = dynamic_cast<const TBrush*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    color_ = other->color_;
    style_ = other->style_;
}
