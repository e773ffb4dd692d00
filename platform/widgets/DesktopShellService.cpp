#include "LiveServices.h"

#include "AnsiText.h"
#include "Process.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// "scheme:..." with a scheme of two or more characters (so that "C:\..." is none), or "www....".
bool IsLink(const QString& target) {
    return QUrl(target).scheme().size() > 1 || target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

// The existing file a name stands for: against base, then (for a bare name) along PATH.
QString Locate(const QString& name, const QDir& base) {
    if (base.exists(name))
        return base.absoluteFilePath(name);
    return name.contains(QLatin1Char('/')) ? QString() : QStandardPaths::findExecutable(name);
}

} // namespace

int DesktopShellService::ShellExecute(const std::string& operation, const std::string& file,
                                      const std::string& parameters, const std::string& directory, int) {
    const QString verb = FromAnsi(operation).toLower();
    if (!verb.isEmpty() && verb != QStringLiteral("open"))
        return SE_ERR_NOASSOC;
    // The shell tolerates blanks around the name; the desktop's opener does not.
    const QString target = FromAnsi(file).trimmed();
    if (target.isEmpty())
        return SE_ERR_FNF;
    if (IsLink(target))
        return OpenWithDesktop(QUrl::fromUserInput(target).toString(QUrl::FullyEncoded).toStdString())
                   ? SHELL_EXECUTE_SUCCESS
                   : SE_ERR_NOASSOC;

    QString workingDirectory;
    if (!directory.empty()) {
        const QFileInfo info(FromAnsi(directory));
        if (!info.isDir())
            return SE_ERR_PNF;
        workingDirectory = info.absoluteFilePath();
    }
    const QDir base(workingDirectory); // the current directory when empty
    QString found = Locate(target, base);
    if (found.isEmpty() && target.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        found = Locate(target.chopped(4), base);
    if (found.isEmpty())
        return SE_ERR_FNF;

    const QFileInfo info(found);
    if (info.isFile() && info.isExecutable()) {
        // Split as Qt splits a command (blanks separate, double quotes group); no shell reads it.
        std::vector<std::string> arguments;
        for (const QString& argument : QProcess::splitCommand(FromAnsi(parameters)))
            arguments.push_back(argument.toStdString());
        return StartDetached(found.toStdString(), arguments, workingDirectory.toStdString())
                   ? SHELL_EXECUTE_SUCCESS
                   : SE_ERR_OOM;
    }
    return OpenWithDesktop(QUrl::fromLocalFile(found).toString(QUrl::FullyEncoded).toStdString())
               ? SHELL_EXECUTE_SUCCESS
               : SE_ERR_NOASSOC;
}

bool DesktopShellService::OpenWithDesktop(const std::string& url) {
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
