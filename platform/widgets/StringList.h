#pragma once

#include "Strings.h"

// A free-standing list of lines (the lines of list boxes and memos are TStrings owned by them).
class TStringList : public TStrings {};
