#pragma once

// Borders of forms; controls use only bsNone and bsSingle (TBorderStyle).
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable };
using TBorderStyle = TFormBorderStyle;
