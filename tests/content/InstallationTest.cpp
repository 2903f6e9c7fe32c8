// What `cmake --install` puts on a machine.

#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

// Installs the finished build under a temporary prefix, then follows the links of every Markdown
// page found there.
TEST(Installation, EveryLinkOfTheDocumentsLeadsToAnInstalledFile)
{
    const QTemporaryDir prefix;
    QProcess install;
    install.start(CMAKE_COMMAND, {"--install", builtInstallPath(".."), "--prefix", prefix.path()});
    ASSERT_TRUE(install.waitForFinished(-1));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    // Markdown links and pictures; not those to the web or to a place in the same page.
    static const QRegularExpression link(R"(\]\(([^)#\s]+)[^)]*\)|src="([^"]+)\")");
    const QDir documents(prefix.filePath("share/doc/pane-pilot"));
    int links = 0;
    for (QDirIterator each(documents.path(), {"*.md"}, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QFileInfo page(each.next());
        QFile file(page.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch &match : link.globalMatch(file.readAll())) {
            // Group 1 holds the target of a Markdown link, without its anchor; group 2 that of a
            // src attribute.
            const QString target = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
            if (target.contains("://"))
                continue;
            ++links;
            // A target is relative to the folder of its own page, not to the top of the documents.
            EXPECT_TRUE(QFileInfo::exists(page.dir().filePath(target)))
                << documents.relativeFilePath(page.filePath()).toStdString() << " links to " << target.toStdString();
        }
    }
    // Without a minimum, a pattern that matched nothing or a folder without pages would pass.
    EXPECT_GT(links, 10);
}

} // namespace
