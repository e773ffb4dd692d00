/*
 * Defines an icon's construction and destruction, adding nothing to TGraphic's.
 */
#include "Icon.h"

TIcon::TIcon() = default;

TIcon::~TIcon() = default;
