#include "common/Catalog.h"

#include <QRegularExpression>

namespace {

QString unescaped(QStringView quoted, const QString &file, qsizetype line)
{
    QString text;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\') {
            text += quoted[i];
            continue;
        }
        const qsizetype escape = QStringView(u"nt\"\\").indexOf(quoted[++i]);
        if (escape < 0)
            throw ContentError(file, line, QString("\\%1 is not a known escape").arg(quoted[i]));
        text += "\n\t\"\\"[escape];
    }
    return text;
}

/// Takes the header out of the entries and returns its language.
QString takeLocale(Catalog &catalog)
{
    static const QRegularExpression language(R"(^Language: *(\S+))", QRegularExpression::MultilineOption);

    const bool hasHeader = !catalog.entries.isEmpty() && catalog.entries.first().key.isEmpty();
    QString locale = hasHeader ? language.match(catalog.entries.takeFirst().text).captured(1) : QString();
    if (locale.isEmpty())
        throw ContentError(catalog.file, 1, "the header names no Language");
    return locale;
}

} // namespace

Catalog readCatalog(const QString &path)
{
    static const QRegularExpression statement(R"re(^(msgctxt|msgid|msgstr)?\s*"((?:[^"\\]|\\.)*)"$)re");

    Catalog catalog{.file = path};
    QString CatalogEntry::*field = nullptr; // what a line with a string alone continues
    bool nextIsFuzzy = false;
    for (const QString &rawLine : QString::fromUtf8(readFile(path)).split('\n')) {
        const qsizetype number = ++catalog.lastLine;
        const QString line = rawLine.trimmed();
        if (line.startsWith("#,"))
            nextIsFuzzy = line.contains("fuzzy");
        else if (line.startsWith("#~"))
            nextIsFuzzy = false;
        if (line.isEmpty() || line.startsWith('#'))
            continue;

        const QRegularExpressionMatch match = statement.match(line);
        const QString keyword = match.captured(1);
        if (keyword == "msgctxt" || (keyword == "msgid" && field != &CatalogEntry::key))
            catalog.entries << CatalogEntry{.isFuzzy = std::exchange(nextIsFuzzy, false), .line = number};
        if (!match.hasMatch() || catalog.entries.isEmpty())
            throw ContentError(path, number, "expected msgctxt, msgid or msgstr with one quoted string");

        if (!keyword.isEmpty()) {
            field = keyword == "msgctxt" ? &CatalogEntry::key
                : keyword == "msgid"     ? &CatalogEntry::english
                                         : &CatalogEntry::text;
        }
        catalog.entries.last().*field += unescaped(match.capturedView(2), path, number);
    }
    catalog.locale = takeLocale(catalog);
    return catalog;
}
