/*
 * Parses a PO file line by line into entries. A keyword line chooses a field of the current entry,
 * and a line with a string alone is appended to the field chosen last. When all lines are read,
 * takeHeader() removes a first entry that has no key and takes the locale and the plural rule from
 * its text.
 */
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
        // The character after the backslash is looked up in one list and replaced by the one at
        // the same place in the other: `t` is at 1, where the tab is. The pattern in readCatalog()
        // lets no lone backslash end the string, so ++i stays in range.
        const qsizetype escape = QStringView(u"nt\"\\").indexOf(quoted[++i]);
        if (escape < 0)
            throw ContentError(file, line, QString("\\%1 is not a known escape").arg(quoted[i]));
        text += "\n\t\"\\"[escape];
    }
    return text;
}

/// Takes the header out of the entries, with its language and plural rule.
void takeHeader(Catalog &catalog)
{
    static const QRegularExpression language(R"(^Language: *(\S+))", QRegularExpression::MultilineOption);
    static const QRegularExpression plurals(R"(^Plural-Forms: *(.*\S))", QRegularExpression::MultilineOption);

    const bool hasHeader = !catalog.entries.isEmpty() && catalog.entries.first().key.isEmpty();
    const QString header = hasHeader ? catalog.entries.takeFirst().text : QString();
    catalog.locale = language.match(header).captured(1);
    catalog.pluralForms = plurals.match(header).captured(1);
    if (catalog.locale.isEmpty())
        throw ContentError(catalog.file, 1, "the header names no Language");
}

} // namespace

Catalog readCatalog(const QString &path)
{
    static const QRegularExpression statement(
        R"re(^(msgctxt|msgid|msgid_plural|msgstr(?:\[(\d)\])?)?\s*"((?:[^"\\]|\\.)*)"$)re");

    Catalog catalog{.file = path};
    // Appending an entry can move the others in memory, but a line that opens an entry also has a
    // keyword, and so sets this pointer anew before it is used.
    QString *field = nullptr; // what a line with a string alone continues
    bool continuesContext = false;
    bool nextIsFuzzy = false;
    for (const QString &rawLine : QString::fromUtf8(readFile(path)).split('\n')) {
        const qsizetype number = ++catalog.lastLine;
        const QString line = rawLine.trimmed();
        // The flag waits for the next entry to open. An obsolete entry opens none, so its flag is
        // dropped, or the entry after it would inherit it.
        if (line.startsWith("#,"))
            nextIsFuzzy = line.contains("fuzzy");
        else if (line.startsWith("#~"))
            nextIsFuzzy = false;
        if (line.isEmpty() || line.startsWith('#'))
            continue;

        const QRegularExpressionMatch match = statement.match(line);
        const QString keyword = match.captured(1);
        // A msgid opens an entry only when it does not follow a msgctxt; the header starts this
        // way and so has an empty key.
        if (keyword == "msgctxt" || (keyword == "msgid" && !continuesContext))
            catalog.entries << CatalogEntry{.isFuzzy = std::exchange(nextIsFuzzy, false), .line = number};
        if (!match.hasMatch() || catalog.entries.isEmpty())
            throw ContentError(path, number, "expected msgctxt, msgid, msgid_plural or msgstr with one quoted string");

        CatalogEntry &entry = catalog.entries.last();
        if (!match.captured(2).isEmpty()) {
            if (match.captured(2).toInt() != entry.forms.size())
                throw ContentError(path, number, QString("expected msgstr[%1]").arg(entry.forms.size()));
            entry.forms << QString();
            field = &entry.forms.last();
        } else if (!keyword.isEmpty()) {
            field = keyword == "msgctxt"    ? &entry.key
                : keyword == "msgid"        ? &entry.english
                : keyword == "msgid_plural" ? &entry.englishPlural
                                            : &entry.text;
        }
        continuesContext = field == &entry.key;
        *field += unescaped(match.capturedView(3), path, number);
    }
    takeHeader(catalog);
    return catalog;
}
