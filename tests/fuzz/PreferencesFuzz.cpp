// Feeds arbitrary bytes as the settings file through what the program does with it: load, repair,
// use the lines as the window does, save, and load the saved file again.
#include "Preferences.h"
#include "StreamErrors.h"
#include "TextFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "settings fuzz: %s\n", what);
        std::abort();
    }
}

// Made once and removed at exit; kept alive until then, as the removal runs after static destructors.
const std::string& Folder() {
    static const std::string* folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "nivara-fuzz-XXXXXX").string();
        Check(mkdtemp(name.data()) != nullptr, "no scratch folder");
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return new std::string(name);
    }();
    return *folder;
}

// The rows of the lists the row lines select.
constexpr struct {
    int line;
    int rows;
} kRowLines[] = {{0, 180}, {1, 362}, {3, 25}, {7, 100}, {8, 100}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = Folder() + "/config/nivara/mfpref.ini";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::filesystem::create_directories(Folder() + "/config/nivara");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    const PreferenceFile loaded = LoadPreferenceFile(path);
    const PreferenceLines& lines = loaded.Lines;
    if (size > kPreferenceFileLimit) {
        Check(loaded.State == PreferenceFileState::Unreadable, "an oversized file was read");
        Check(lines == DefaultPreferenceLines(), "an oversized file gave other lines than the defaults");
    } else {
        Check(loaded.State != PreferenceFileState::Unreadable && loaded.State != PreferenceFileState::Missing,
              "a small file was not read");
        Check((loaded.State == PreferenceFileState::Read) == (SplitLines(bytes) == lines),
              "a file reported sound was changed, or a changed one reported sound");
    }
    Check(lines.size() >= DefaultPreferenceLines().size(), "fewer than twelve lines");
    Check(RepairPreferenceLines(lines) == lines, "repaired lines needed another repair");
    for (const auto& row : kRowLines) {
        const int selected = RowFromLine(lines[row.line], row.rows); // raises on a line that is no number
        Check(selected >= 0 && selected < row.rows, "a row outside its list");
    }
    Check(lines[4] == "0" || lines[4] == "1", "a summer hour other than 0 or 1");
    Check(lines[6] == "0" || lines[6] == "0.5", "a half hour other than 0 or 0.5");
    const SavedPlace place = SavedPlaceOf(lines);
    Check(std::fabs(place.zoneHours) <= 14, "a zone beyond 14 hours");
    Check(std::fabs(place.latitude) < 90 && std::fabs(place.longitude) <= 181, "a place off the Earth");
    const bool told = !PreferenceLoadProblem(path, loaded).empty();
    Check(told == (loaded.State == PreferenceFileState::Repaired ||
                   loaded.State == PreferenceFileState::Unreadable),
          "a damaged file went untold, or a sound one was told");

    // Saving ends every line with CR LF, so a file of lone LFs near the limit would grow past it:
    // such a save is refused and the file stays as it was.
    const bool fits = JoinLines(lines).size() <= kPreferenceFileLimit;
    bool refused = false;
    try {
        SavePreferenceFile(path, lines);
    } catch (const EFCreateError&) {
        refused = true;
    }
    Check(refused != fits, fits ? "a save that fits was refused" : "a save past the limit was written");
    const PreferenceFile saved = LoadPreferenceFile(path);
    if (fits)
        Check(saved.State == PreferenceFileState::Read && saved.Lines == lines, "a saved file read back otherwise");
    else
        Check(saved.Lines == lines && saved.State == loaded.State, "a refused save changed the file");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder() + "/config/nivara")) {
        (void)entry;
        ++entries;
    }
    Check(entries == 1, "a save left a file beside the settings");
    return 0;
}
