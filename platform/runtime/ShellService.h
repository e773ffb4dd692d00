#pragma once

#include <string>
#include <vector>

// Results of ShellExecute at or below 32 are failures, as on Windows.
inline constexpr int SE_ERR_OOM = 0;             // the launch itself failed
inline constexpr int SE_ERR_FNF = 2;             // file not found
inline constexpr int SE_ERR_PNF = 3;             // directory not found
inline constexpr int SE_ERR_NOASSOC = 31;        // no way to carry out the operation
inline constexpr int SHELL_EXECUTE_SUCCESS = 42; // any value above 32 means success

// How a launched program shows its window, as on Windows.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// Hands a document, a link or a program to the desktop. Texts are 8-bit Windows-1252 and are passed
// on whole; nothing goes through a shell interpreter.
class ShellService {
public:
    virtual ~ShellService() = default;
    // operation: "open" or empty (the default verb). file: a link ("https://...", "mailto:..."), a
    // document or a program, relative names against directory (or the current directory when it is
    // empty). parameters: the program's arguments, separated by blanks and grouped by double quotes
    // (three in a row stand for a quote). showCommand: SW_SHOWNORMAL etc.
    // Returns a value above 32 on success, SE_ERR_... otherwise.
    virtual int ShellExecute(const std::string& operation, const std::string& file,
                             const std::string& parameters, const std::string& directory,
                             int showCommand) = 0;
    // Starts the program file at path, given in the system's bytes and used exactly as they are (not
    // Windows-1252, not trimmed, not looked up), with the arguments, in the current working directory.
    // Returns true when the program was started.
    virtual bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) = 0;
};
