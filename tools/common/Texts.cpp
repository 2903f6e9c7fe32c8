#include "common/Texts.h"

#include "common/Catalog.h"
#include "common/Table.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr char English[] = "EN";
constexpr char IndianEnglish[] = "INEN";

/// Which language needs which key: every one needs all, but for the rows of exceptions.tsv.
class KeyRules
{
public:
    KeyRules(const Table &exceptions, const Catalog &english)
        : m_keys(textTableKeys())
    {
        for (const CatalogEntry &entry : english.entries) {
            if (isPageKey(entry.key))
                m_keys << entry.key;
        }
        // Backwards, so that the first row that matches has the last word.
        for (auto row = exceptions.rbegin(); row != exceptions.rend(); ++row) {
            for (const QString &pattern : row->text("keys").split(' ')) {
                const QStringList keys = m_keys.filter(QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive));
                if (keys.isEmpty())
                    row->fail(pattern + " matches no key");
                for (const QString &key : keys)
                    m_onlyFor.insert(key, row->text("languages").split(' '));
            }
        }
    }

    const QStringList &keys() const { return m_keys; }
    bool needs(const QString &code, const QString &key) const { return m_onlyFor.value(key, {code}).contains(code); }

private:
    static bool isPageKey(const QString &key)
    {
        return key.contains('_') && QStringList{"guide", "disclaimer", "sheet", "qrm"}.contains(key.section('_', 0, 0));
    }

    QStringList m_keys;
    QHash<QString, QStringList> m_onlyFor;
};

QMap<QString, QString> checkedTexts(const Catalog &catalog, const QString &code, const KeyRules &rules)
{
    QMap<QString, QString> texts;
    for (const CatalogEntry &entry : catalog.entries) {
        const auto failIf = [&](bool isFaulty, const char *problem) {
            if (isFaulty)
                throw ContentError(catalog.file, entry.line, QString("\"%1\" %2").arg(entry.key, problem));
        };
        failIf(!rules.keys().contains(entry.key), "is not a known key");
        failIf(texts.contains(entry.key), "is there twice");
        if (entry.text.isEmpty() && !rules.needs(code, entry.key))
            continue;
        failIf(entry.text.trimmed().isEmpty(), "is empty");
        failIf(entry.isFuzzy, "is marked fuzzy");
        failIf(entry.text.contains('\\'), "holds a backslash, which the application would take for an escape");
        texts.insert(entry.key, entry.text);
    }

    QStringList missing = rules.keys();
    missing.removeIf([&](const QString &key) { return texts.contains(key) || !rules.needs(code, key); });
    if (!missing.isEmpty())
        throw ContentError(catalog.file, catalog.lastLine, "the file ends without \"" + missing.join("\", \"") + '"');
    return texts;
}

QString fileOf(const QString &code)
{
    return code.toLower() + ".po";
}

bool borrowsEnglish(const QString &code, const QDir &folder)
{
    return code == IndianEnglish && !folder.exists(fileOf(code));
}

} // namespace

QStringList textTableKeys()
{
    QStringList keys{
#define LANG_TEXT(field, english) #field,
#include "mobile/app/vo/lang/Texts.inc"
#undef LANG_TEXT
    };
    return keys.replaceInStrings(QRegularExpression("_$"), "");
}

QList<LanguageTexts> readLanguages(const QString &contentDir)
{
    const QDir folder(contentDir + "/texts");
    const Catalog english = readCatalog(folder.filePath(fileOf(English)));
    const KeyRules rules(readTable(folder.filePath("exceptions.tsv")), english);

    QList<LanguageTexts> languages;
    QStringList unlisted = folder.entryList({"*.po"});
    for (const TableRow &row : readTable(contentDir + "/data/languages.tsv")) {
        const QString code = row.text("code");
        const Catalog catalog = borrowsEnglish(code, folder) ? english : readCatalog(folder.filePath(fileOf(code)));
        languages << LanguageTexts{row.integer("id"), code, catalog.locale, checkedTexts(catalog, code, rules)};
        unlisted.removeAll(fileOf(code));
    }
    if (!unlisted.isEmpty())
        throw ContentError(folder.filePath(unlisted.first()), 1, "languages.tsv does not list this language");
    return languages;
}
