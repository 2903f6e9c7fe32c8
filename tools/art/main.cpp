// Draws the SVG sources of the art into PNG files and lists them for the resource compiler.
// A picture is named after a hash of its source, so only what has changed is drawn again.

#include "art/Sources.h"
#include "common/Files.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QProcess>
#include <QtConcurrentMap>

namespace {

/// The pictures of this set are loaded at run time: their keys are paths in the installation folder.
constexpr char InstallationSet[] = "installation";

// The hash covers the whole document, with colours, styles and definitions already filled in, so a
// change to any of them that reaches the picture gives a new name. Pictures with equal documents
// share one file.
QString fileNameOf(const Picture &picture)
{
    return QCryptographicHash::hash(picture.svg, QCryptographicHash::Sha1).toHex() + ".png";
}

/// Returns the renderer's complaint, if any.
QString draw(const QString &renderer, const Picture &picture, const QString &path)
{
    QProcess process;
    // The renderer writes to a .part file, which gets its final name only after success.
    // drawChanged() takes a .png with the right name as finished, so a run that is broken off must
    // not leave half a picture under that name.
    process.start(renderer, {"--output", path + ".part"});
    process.write(picture.svg);
    process.closeWriteChannel();
    const bool drawn = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0 && QFile::rename(path + ".part", path);
    return drawn ? QString() : "cannot be drawn: " + process.readAllStandardError().trimmed();
}

void drawChanged(const QString &renderer, const QList<Picture> &pictures, QDir output)
{
    // Keyed by file name, equal pictures become one entry, so no two threads draw to the same
    // path.
    QMap<QString, Picture> byFile;
    for (const Picture &picture : pictures)
        byFile.insert(fileNameOf(picture), picture);
    for (const QString &file : output.entryList({"*.png"})) {
        // remove() gives 1 for a file that is still wanted, which then needs no drawing, and 0 for
        // one that no picture uses, which is deleted. What stays in the map is yet to be drawn.
        if (byFile.remove(file) == 0)
            output.remove(file);
    }

    const QList<Picture> changed = byFile.values();
    const QStringList problems = QtConcurrent::blockingMapped(
        changed, [&](const Picture &picture) { return draw(renderer, picture, output.filePath(fileNameOf(picture))); });
    // blockingMapped() keeps the order of its input, so problems[i] belongs to changed[i].
    for (qsizetype i = 0; i < problems.size(); ++i) {
        if (!problems[i].isEmpty())
            throw ContentError(changed[i].source, problems[i]);
    }
}

// Must run after drawChanged(), since it copies the pictures of the installation set from the
// files drawn into `output`.
void publish(const QList<Picture> &pictures, const QDir &output, const QDir &installation)
{
    QMap<QString, QString> sources; // by set and key
    QStringList entries;
    for (const Picture &picture : pictures) {
        for (const QString &key : picture.keys) {
            const QString name = picture.set + '/' + key;
            if (sources.contains(name))
                throw ContentError(picture.source, key + " is also drawn by " + sources.value(name));
            sources.insert(name, picture.source);
            if (picture.set == InstallationSet)
                writeFile(installation.filePath(key + ".png"), readFile(output.filePath(fileNameOf(picture))));
            else
                entries << QString("<file alias=\"art/%1.png\">%2</file>\n").arg(name, fileNameOf(picture));
        }
    }
    // QDirIterator promises no order, so without sorting the list could differ between runs and
    // writeFile() would rewrite it for nothing.
    entries.sort();
    writeFile(output.filePath("art.qrc"), ("<RCC><qresource>\n" + entries.join("") + "</qresource></RCC>\n").toUtf8());
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"renderer", "The path of rsvg-convert.", "FILE"},
                       {"output", "Where the compiled-in pictures go.", "DIR"},
                       {"installation", "Where the pictures that are loaded at run time go.", "DIR"}});
    parser.addPositionalArgument("roots", "The folders of sources; the first holds shared/.");
    parser.process(application);
    const QStringList roots = parser.positionalArguments();
    if (roots.isEmpty())
        parser.showHelp(2);

    return runTool([&] {
        const Sources sources(QDir(roots.first() + "/shared"));
        // The pictures of all roots go into one list because drawChanged() deletes every .png that
        // its list does not account for.
        QList<Picture> pictures;
        for (const QString &root : roots)
            pictures << sources.picturesIn(root);

        const QDir output(parser.value("output"));
        output.mkpath(".");
        drawChanged(parser.value("renderer"), pictures, output);
        publish(pictures, output, parser.value("installation"));
    });
}
