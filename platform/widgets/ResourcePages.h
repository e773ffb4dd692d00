#pragma once

#include <QString>

// A built-in picture (a ":/..." path) is compressed bytes inside the program file's read-only
// mapping. Reading it maps those pages and, by the kernel's fault-around, the pages near them; none
// is needed until the picture is read again. This unmaps the read-only part of the file that holds
// them: nothing is lost, since the kernel reads the pages back from the file on the next access,
// but a picture read once no longer stays resident as its file bytes. Does nothing for other paths.
void ReleasePicturePages(const QString& path);
