#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

/// A fault in the content, which fails the build. Its text starts with the file and, if known, the line.
class ContentError : public std::runtime_error
{
public:
    ContentError(const QString &file, qsizetype line, const QString &problem);
    ContentError(const QString &file, const QString &problem);
};

QByteArray readFile(const QString &path);
/// Makes the folder, and leaves a file alone that already holds `data`. True when it has written.
bool writeFile(const QString &path, const QByteArray &data);

/// The body of a tool's main(): reports a ContentError as a compiler would, and returns the exit status.
int runTool(const std::function<void()> &work);
