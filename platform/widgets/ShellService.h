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
    // empty). parameters: the program's command line. showCommand: SW_SHOWNORMAL etc.
    // Returns a value above 32 on success, SE_ERR_... otherwise.
    virtual int ShellExecute(const std::string& operation, const std::string& file,
                             const std::string& parameters, const std::string& directory,
                             int showCommand) = 0;
    // Starts the program file at path, given in the system's bytes and used exactly as they are (not
    // Windows-1252, not trimmed, not looked up), with the arguments, in the current working directory.
    // Returns true when the program was started.
    virtual bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) = 0;
};

// The desktop's opener (for links, mail and documents) and detached processes (for programs).
// A program named with the Windows ".exe" suffix is also found under its name without it.
class DesktopShellService : public ShellService {
public:
    int ShellExecute(const std::string& operation, const std::string& file, const std::string& parameters,
                     const std::string& directory, int showCommand) override;
    bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) override;

protected:
    // The two ways out of the process; a test overrides them to see what would be launched. Their
    // texts are UTF-8, as the desktop takes them. url: an absolute, percent-encoded URL (file:// for
    // documents).
    virtual bool OpenWithDesktop(const std::string& url);
    // program: an absolute path; directory: the working directory, empty for the current one.
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& directory);
};

// Splits a Windows command line into arguments: blanks separate, double quotes group, and
// backslashes escape a quote as the Microsoft C run-time reads them.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// StartProgram through the application's service.
bool StartProgram(const std::string& path, const std::vector<std::string>& arguments);
