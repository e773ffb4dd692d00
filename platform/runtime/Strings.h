#pragma once

#include "Events.h"
#include "Persistent.h"
#include "Exceptions.h"

#include <string>
#include <vector>

// A list index out of bounds ("List index out of bounds (n)").
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// A list of 8-bit Windows-1252 lines (the degree sign is byte 0xB0). Files are read and written
// byte for byte: lines end with CR LF when written, and CR LF, LF alone or CR alone end a line
// when read. Every change runs OnChange.
class TStrings : public TPersistent {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    // Raises EStringListError ("List index out of bounds (n)") for an index outside 0 .. Count() - 1.
    const std::string& Strings(int index) const;
    void SetStrings(int index, const std::string& value);
    const std::string& operator[](int index) const { return Strings(index); }

    int Add(const std::string& value);
    void Insert(int index, const std::string& value);
    void Delete(int index);
    void Clear();
    // The index of the first line equal to value, or -1.
    int IndexOf(const std::string& value) const;

    // All lines, each followed by CR LF; setting splits like LoadFromFile.
    std::string Text() const;
    void SetText(const std::string& value);

    // Replaces all lines by the file's; raises EFOpenError and keeps the lines when the file
    // cannot be read.
    void LoadFromFile(const std::string& fileName);
    // Creates or replaces the file; raises EFCreateError when it cannot be written completely, and
    // then the file is left as it was.
    void SaveToFile(const std::string& fileName) const;

    void Assign(const TPersistent* Source) override;

    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    std::vector<std::string> lines_;
};
