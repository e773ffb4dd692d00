/*
 * Reads all arguments without stopping at a match, so a later option replaces the choice of an
 * earlier one.
 */
#include "CommandLine.h"

TStartWindow StartWindowFromArguments(const std::vector<std::string>& arguments) {
    TStartWindow choice = TStartWindow::Saved;
    for (const std::string& argument : arguments) {
        if (argument == kHiddenOption)
            choice = TStartWindow::Hidden;
        else if (argument == kShownOption)
            choice = TStartWindow::Shown;
    }
    return choice;
}
