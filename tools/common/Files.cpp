/*
 * Reads and writes whole files for the tools; a file that cannot be opened or written becomes a
 * ContentError, which runTool() prints and turns into exit status 1.
 */
#include "common/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

ContentError::ContentError(const QString &file, qsizetype line, const QString &problem)
    : ContentError(file + ':' + QString::number(line), problem)
{
}

ContentError::ContentError(const QString &file, const QString &problem)
    : std::runtime_error((file + ": error: " + problem).toStdString())
{
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(path, file.errorString());
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // An unchanged file keeps its modification time, so build steps that go by it see no change.
    if (QFile::exists(path) && readFile(path) == data)
        return false;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // write() may only fill a buffer, so a full disk can show first at flush().
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
        throw ContentError(path, file.errorString());
    return true;
}

int runTool(const std::function<void()> &work)
{
    try {
        work();
        return 0;
    } catch (const ContentError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
