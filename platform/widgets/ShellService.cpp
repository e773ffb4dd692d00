/*
 * Opens a target as a desktop shell would: links go to the URL opener, executable files are
 * started detached with their parameters split into arguments, and other files and folders are
 * opened as file URLs. ShellExecute checks the verb, the name, a link, the directory and the file
 * in that order, and returns the code of the first failure. Names are converted with FromAnsi
 * early, while SplitCommandLine works on the raw bytes and its results are converted afterwards.
 */
#include "ShellService.h"

#include "AnsiText.h"
#include "Application.h"
#include "Process.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "scheme:..." with a scheme of two or more characters, so that "C:\..." is not taken for a link.
bool HasScheme(const std::string& target) {
    // In "mailto:x" the colon is at 6 and the letters before it pass; "my file:1" fails at the
    // blank and stays a file name.
    const std::size_t colon = target.find(':');
    if (colon == std::string::npos || colon < 2 || !IsLetter(target[0]))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = target[i];
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

bool StartsWithWww(const std::string& target) {
    return target.size() > 4 && (target.compare(0, 4, "www.") == 0 || target.compare(0, 4, "WWW.") == 0);
}

bool EndsWithExe(const QString& name) {
    return name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
}

// The existing file a name stands for: against base, then (for a bare name) along PATH.
QString Locate(const QString& name, const QDir& base) {
    // An absolute name ignores base. Folders exist too, so the result need not be a file.
    const QFileInfo here(base, name);
    if (here.exists())
        return here.absoluteFilePath();
    if (!name.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(name);
    return QString();
}

} // namespace

int DesktopShellService::ShellExecute(const std::string& operation, const std::string& file,
                                      const std::string& parameters, const std::string& directory, int) {
    // An empty verb counts as "open", and case does not matter.
    const QString verb = FromAnsi(operation).toLower();
    if (!verb.isEmpty() && verb != QStringLiteral("open"))
        return SE_ERR_NOASSOC;
    // The shell tolerates blanks around the name; the desktop's opener does not.
    const std::string target = Trimmed(file);
    if (target.empty())
        return SE_ERR_FNF;
    if (HasScheme(target) || StartsWithWww(target)) {
        const QUrl url = QUrl::fromUserInput(FromAnsi(target));
        return OpenWithDesktop(url.toString(QUrl::FullyEncoded).toStdString()) ? SHELL_EXECUTE_SUCCESS
                                                                               : SE_ERR_NOASSOC;
    }

    QString workingDirectory;
    if (!directory.empty()) {
        const QFileInfo info(FromAnsi(directory));
        if (!info.isDir())
            return SE_ERR_PNF;
        workingDirectory = info.absoluteFilePath();
    }
    const QDir base(workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory);
    const QString name = FromAnsi(target);
    QString found = Locate(name, base);
    // "tool.exe" is first sought as written, then as "tool", again against base and along PATH.
    if (found.isEmpty() && EndsWithExe(name))
        found = Locate(name.chopped(4), base);
    if (found.isEmpty())
        return SE_ERR_FNF;

    const QFileInfo info(found);
    // Folders usually carry the execute permission as well, so isFile keeps them out of this
    // branch.
    if (info.isFile() && info.isExecutable()) {
        std::vector<std::string> arguments;
        for (const std::string& argument : SplitCommandLine(parameters))
            arguments.push_back(FromAnsi(argument).toStdString());
        return StartDetached(found.toStdString(), arguments, workingDirectory.toStdString())
                   ? SHELL_EXECUTE_SUCCESS
                   : SE_ERR_OOM;
    }
    return OpenWithDesktop(QUrl::fromLocalFile(found).toString(QUrl::FullyEncoded).toStdString())
               ? SHELL_EXECUTE_SUCCESS
               : SE_ERR_NOASSOC;
}

bool DesktopShellService::OpenWithDesktop(const std::string& url) {
    // The callers pass fully encoded text, so strict parsing takes it without repairs.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

bool DesktopShellService::StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                                        const std::string& directory) {
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    return QProcess::startDetached(QString::fromStdString(program), list, QString::fromStdString(directory));
}

bool DesktopShellService::StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    return StartProgramFile(path, arguments) > 0;
}

// Splits at blanks outside quotes, dropping the quotes that group text. inArgument is kept apart
// from current so that an empty pair of quotes still yields an argument: a "b c" "" gives a, b c
// and an empty string.
std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    const std::size_t size = commandLine.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = commandLine[i];
        if (c == '\\') {
            // Backslashes count as escapes only in front of a quote, where each pair gives one:
            // three and a quote give one backslash and a literal quote, two and a quote give one
            // backslash and a quote that groups. Elsewhere, as in C:\dir, they stay as they are.
            std::size_t run = 0;
            while (i + run < size && commandLine[i + run] == '\\')
                ++run;
            inArgument = true;
            if (i + run < size && commandLine[i + run] == '"') {
                current.append(run / 2, '\\');
                if (run % 2 == 1) {
                    current.push_back('"');
                    i += run; // past the escaped quote
                } else {
                    i += run - 1; // the quote is read next
                }
            } else {
                current.append(run, '\\');
                i += run - 1;
            }
        } else if (c == '"') {
            inArgument = true;
            // A doubled quote inside quotes is a literal one and the quoting goes on: "a""b" gives
            // a"b.
            if (quoted && i + 1 < size && commandLine[i + 1] == '"') {
                current.push_back('"');
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (IsBlank(c) && !quoted) {
            // In a run of blanks only the first ends an argument, so the others add no empty ones.
            if (inArgument)
                arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current.push_back(c);
            inArgument = true;
        }
    }
    // The last argument has no blank behind it; one whose quote was left open also ends here with
    // its text kept.
    if (inArgument)
        arguments.push_back(current);
    return arguments;
}

bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    return Application->Shell().StartProgram(path, arguments);
}
