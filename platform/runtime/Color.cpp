#include "Color.h"

namespace {

// The classic Windows scheme, so that the window looks the same on every desktop theme.
constexpr TColor palette[] = {
    RGB(255, 255, 255), // window
    RGB(0, 0, 0),       // window text
    RGB(0, 0, 128),     // highlight
    RGB(255, 255, 255), // highlight text
    RGB(192, 192, 192), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // grey text
    RGB(0, 0, 0),       // button text
    RGB(255, 255, 255), // button highlight
    RGB(0, 0, 0),       // 3-D dark shadow
    RGB(223, 223, 223), // 3-D light
    RGB(0, 0, 0),       // tool tip text
    RGB(255, 255, 225), // tool tip background
};

} // namespace

TColor ColorToRGB(TColor color) {
    if ((color & clSystemColor) == clSystemColor) {
        const int index = color & 0xFF;
        if (index < static_cast<int>(sizeof palette / sizeof palette[0]))
            return palette[index];
        return clBlack;
    }
    if (color == clNone || color == clDefault)
        return clBlack;
    return color & 0xFFFFFF;
}
