/*
 * Loads the texts of every listed language and refuses a catalog that lacks a needed text or holds
 * one in the wrong form. readLanguages() reads the English catalog first, because KeyRules takes
 * the keys of pages from it, and then passes the catalog for each row of languages.tsv to
 * checkedTexts(). That function has checkedRule() try out the plural rule before it compares the
 * entries with the keys. The first fault found is thrown as a ContentError.
 */
#include "common/Texts.h"

#include "common/Catalog.h"
#include "common/Table.h"
#include "mobile/app/vo/lang/PluralRule.h"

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
        : m_keys(textTableKeys() + countedTextKeys())
    {
        for (const CatalogEntry &entry : english.entries) {
            if (isPageKey(entry.key))
                m_keys << entry.key;
        }
        // Backwards, so that the first row that matches has the last word.
        for (auto row = exceptions.rbegin(); row != exceptions.rend(); ++row) {
            // Say the first row gives help_title to EN and DE, and a later one gives help_* to EN.
            // The later row is entered first, and the first row then overwrites help_title, so DE
            // needs that key but no other help_ key.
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
    // A key without an exception falls back to a list of `code` alone, which contains it, so every
    // language needs that key.
    bool needs(const QString &code, const QString &key) const { return m_onlyFor.value(key, {code}).contains(code); }

private:
    static bool isPageKey(const QString &key)
    {
        // "guide_intro" is the key of a page, "guide" alone is not.
        return key.contains('_') && QStringList{"guide", "disclaimer", "sheet", "qrm"}.contains(key.section('_', 0, 0));
    }

    QStringList m_keys;
    QHash<QString, QStringList> m_onlyFor;
};

/// The numbers for which a plural rule must choose a form that the language has.
constexpr quint64 CheckedCounts = 10000;

PluralRule checkedRule(const Catalog &catalog)
{
    const auto fail = [&](const QString &problem) { throw ContentError(catalog.file, 1, "Plural-Forms: " + problem); };
    if (catalog.pluralForms.isEmpty())
        fail("the header states no rule");
    QString error;
    const std::optional<PluralRule> rule = PluralRule::read(catalog.pluralForms, &error);
    if (!rule)
        fail(error);
    // Forms are numbered from 0, so a rule with 2 forms that chooses 2 for some number is refused.
    // fail() throws, so `form` holds a value by the time it is compared.
    for (quint64 n = 0; n < CheckedCounts; ++n) {
        const std::optional<quint64> form = rule->evaluate(n);
        if (!form)
            fail(QString("it divides by zero for %1").arg(n));
        if (*form >= quint64(rule->forms()))
            fail(QString("it chooses form %1 for %2, of %3 forms").arg(*form).arg(n).arg(rule->forms()));
    }
    return *rule;
}

LanguageTexts checkedTexts(const Catalog &catalog, const QString &code, const KeyRules &rules)
{
    const PluralRule plurals = checkedRule(catalog);
    const QStringList countedKeys = countedTextKeys();
    LanguageTexts language{.code = code, .locale = catalog.locale, .pluralForms = catalog.pluralForms};
    for (const CatalogEntry &entry : catalog.entries) {
        const auto failIf = [&](bool isFaulty, const QString &problem) {
            if (isFaulty)
                throw ContentError(catalog.file, entry.line, QString("\"%1\" %2").arg(entry.key, problem));
        };
        failIf(!rules.keys().contains(entry.key), "is not a known key");
        failIf(language.texts.contains(entry.key) || language.counted.contains(entry.key), "is there twice");
        const bool isCounted = countedKeys.contains(entry.key);
        const bool isWrittenCounted = !entry.englishPlural.isEmpty() && entry.text.isEmpty();
        const bool isWrittenPlain = entry.englishPlural.isEmpty() && entry.forms.isEmpty();
        failIf(isCounted ? !isWrittenCounted : !isWrittenPlain,
               isCounted ? "holds a count: it needs msgid_plural and msgstr[0] and on" : "holds no count: use msgstr");
        const QStringList texts = isCounted ? entry.forms : QStringList{entry.text};
        // An empty entry is passed over when this language can do without the key, and neither its
        // number of forms nor its fuzzy mark is looked at. For a needed key it goes on and fails
        // below.
        if (texts.join(QString()).isEmpty() && !rules.needs(code, entry.key))
            continue;
        if (isCounted) {
            failIf(texts.size() != plurals.forms(),
                   QString("has %1 of the language's %2 forms").arg(texts.size()).arg(plurals.forms()));
        }
        for (const QString &text : texts) {
            failIf(text.trimmed().isEmpty(), "is empty");
            failIf(isCounted && !text.contains("%n"), "has a form without %n, the number");
            failIf(text.contains('\\'), "holds a backslash, which the application would take for an escape");
        }
        failIf(entry.isFuzzy, "is marked fuzzy");
        if (isCounted)
            language.counted.insert(entry.key, texts);
        else
            language.texts.insert(entry.key, entry.text);
    }

    // Optional keys drop out here too, so what is left is needed and was not stored. The error
    // names the catalog's last line, since there is no entry to point to.
    QStringList missing = rules.keys();
    missing.removeIf([&](const QString &key) {
        return language.texts.contains(key) || language.counted.contains(key) || !rules.needs(code, key);
    });
    if (!missing.isEmpty())
        throw ContentError(catalog.file, catalog.lastLine, "the file ends without \"" + missing.join("\", \"") + '"');
    return language;
}

QString fileOf(const QString &code)
{
    return code.toLower() + ".po";
}

bool borrowsEnglish(const QString &code, const QDir &folder)
{
    // Without a file of its own, INEN takes the English catalog, whose texts are then checked and
    // stored again under INEN's code and id.
    return code == IndianEnglish && !folder.exists(fileOf(code));
}

} // namespace

QStringList textTableKeys()
{
    // Texts.inc is included once for each list of keys, with the macro for the other kind of text
    // expanding to nothing.
    QStringList keys{
#define LANG_TEXT(field, english) #field,
#define LANG_COUNTED(field, one, other)
#include "mobile/app/vo/lang/Texts.inc"
#undef LANG_TEXT
#undef LANG_COUNTED
    };
    // One underscore at the end is dropped, which lets a field stand for a C++ keyword: `delete_`
    // has the key "delete".
    return keys.replaceInStrings(QRegularExpression("_$"), "");
}

QStringList countedTextKeys()
{
    return {
#define LANG_TEXT(field, english)
#define LANG_COUNTED(field, one, other) #field,
#include "mobile/app/vo/lang/Texts.inc"
#undef LANG_TEXT
#undef LANG_COUNTED
    };
}

QList<LanguageTexts> readLanguages(const QString &contentDir)
{
    const QDir folder(contentDir + "/texts");
    const Catalog english = readCatalog(folder.filePath(fileOf(English)));
    const KeyRules rules(readTable(folder.filePath("exceptions.tsv")), english);

    QList<LanguageTexts> languages;
    // Each row strikes its file off this list, so what is left is a .po file that no row names; it
    // is reported rather than silently left out.
    QStringList unlisted = folder.entryList({"*.po"});
    for (const TableRow &row : readTable(contentDir + "/data/languages.tsv")) {
        const QString code = row.text("code");
        const Catalog catalog = borrowsEnglish(code, folder) ? english : readCatalog(folder.filePath(fileOf(code)));
        languages << checkedTexts(catalog, code, rules);
        languages.last().id = row.integer("id");
        unlisted.removeAll(fileOf(code));
    }
    if (!unlisted.isEmpty())
        throw ContentError(folder.filePath(unlisted.first()), 1, "languages.tsv does not list this language");
    return languages;
}
