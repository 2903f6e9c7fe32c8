// The tool that builds the database, run on a copy of the content tables.

#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Gives empty bytes when the file cannot be opened, so a caller sees no difference between a
// missing file and an empty one.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A content folder that a test may spoil. The tables under data are real copies, since the tests
// rewrite them; the other folders are only links to the sources, so nothing may be written through
// them. The folder goes when the object is destroyed.
class ContentCopy
{
public:
    ContentCopy()
    {
        const QDir content(sourcePath("content"));
        QDir(m_folder.path()).mkdir("data");
        for (const QString &table : QDir(content.filePath("data")).entryList(QDir::Files))
            QFile::copy(content.filePath("data/" + table), path(table));
        for (const QString &folder : content.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (folder != "data")
                QFile::link(content.filePath(folder), m_folder.filePath(folder));
        }
    }

    QString path(const QString &table) const { return m_folder.filePath("data/" + table); }
    QString text(const QString &table) const { return QString::fromUtf8(contentsOf(path(table))); }
    QString database() const { return m_folder.filePath("myDB.db"); }

    /// The exit status; what the tool has said is then in `errors`.
    int build()
    {
        QProcess tool;
        // As the build runs it, with the places of the countries on the maps that it has projected.
        tool.start(builtInstallPath("../tools/bin/build-database"),
                   {m_folder.path(), database(), builtInstallPath("../tools/maps/positions.tsv")});
        // With -1 the wait has no time limit; the default would give up after 30 seconds and leave
        // no exit code to read.
        tool.waitForFinished(-1);
        errors = tool.readAllStandardError().toStdString();
        return tool.exitCode();
    }

    std::string errors;

private:
    QTemporaryDir m_folder;
};

TEST(BuildDatabase, MakesTheSameFileEveryTime)
{
    ContentCopy content;
    ASSERT_EQ(content.build(), 0) << content.errors;
    // Compared inside EXPECT_TRUE, so that a difference does not print two whole databases.
    EXPECT_TRUE(contentsOf(content.database()) == contentsOf(builtInstallPath("myDB.db")));
}

TEST(BuildDatabase, FailsOnABadTableWithItsFileAndLine)
{
    // Each row is one replacement in one table. The table blamed may be another: turning the key
    // FI gas in heating.tsv into # takes that row away, and the fault then shows at Finland in
    // countries.tsv, which refers to it.
    const struct
    {
        QString table, from, to;
        QString blamedTable, blamedText; // the line to be named holds this text
        std::string problem;
    } faults[] = {
        {"products.tsv", "1.1\t0.65", "1,1\t0.65", "products.tsv", "1,1", "u must be a number"},
        {"climates.tsv", "5.0 5.6 8.8", "5.0 8.8", "climates.tsv", "Paris", "must hold 12 numbers"},
        {"climates.tsv", "62 79 129", "62 n/a 129", "climates.tsv", "Paris", "must be a number"},
        {"regions.tsv", "Flanders\t27", "Flanders\t99", "regions.tsv", "Flanders", "climates.tsv has no row '99'"},
        {"regions.tsv", "Flanders\t27", "Flanders\t1", "regions.tsv", "Flanders", "another country"},
        {"pack-kinds.tsv", "FortiaSun", "Nonesuch", "pack-kinds.tsv", "Nonesuch", "products.tsv has no row"},
        {"products.tsv", "2\tDuviaSeason", "1\tDuviaSeason", "products.tsv", "DuviaSeason", "the id 1 comes twice"},
        {"heating.tsv", "FI\tgas", "#", "countries.tsv", "Finland", "heating.tsv has no row 'FI gas'"},
        {"pack-descriptions.tsv", "silence\tRO", "#", "packs.tsv", "silence\tRO", "has no row 'silence RO'"},
        {"ranges.tsv", "IN 3", "#", "countries.tsv", "India", "ranges.tsv has no row 'IN 3'"},
        {"packs.tsv", "\tnordic\tLT", "\tcomfort\tIT", "packs.tsv", "LT\t\tcomfort", "only kinds with one product"},
    };
    for (const auto &fault : faults) {
        SCOPED_TRACE(fault.problem);
        ContentCopy content;
        // Without this text the replacement would change nothing, and the case would test an
        // unspoilt table.
        ASSERT_TRUE(content.text(fault.table).contains(fault.from));
        writeTextFile(content.path(fault.table), content.text(fault.table).replace(fault.from, fault.to));
        const QString blamed = content.text(fault.blamedTable);
        const qsizetype line = blamed.left(blamed.indexOf(fault.blamedText)).count('\n') + 1;

        EXPECT_EQ(content.build(), 1);
        EXPECT_THAT(content.errors, HasSubstr(QString("%1:%2:").arg(fault.blamedTable).arg(line).toStdString()));
        EXPECT_THAT(content.errors, HasSubstr(fault.problem));
        // A failed build must leave no database behind, not even a partial one.
        EXPECT_FALSE(QFile::exists(content.database()));
    }
}

} // namespace
