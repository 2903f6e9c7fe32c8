#include "common/Texts.h"
#include "common/Files.h"
#include "common/Table.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/text/MobileText.h"
#include "platform/display/Typefaces.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QRawFont>
#include <QRegularExpression>

namespace {

using testing::HasSubstr;

QString contentOf(const QString &path)
{
    return QString::fromUtf8(readFile(path));
}

/// A content folder with English and a French file that starts as a copy of it.
struct TwoLanguages
{
    TwoLanguages()
    {
        for (const QString name : {"texts/en.po", "texts/exceptions.tsv"})
            writeFile(folder.filePath(name), readFile(sourcePath("content/" + name)));
        writeFile(folder.filePath("data/languages.tsv"), "id\tcode\n1\tEN\n2\tFR\n18\tINEN\n");
    }

    /// Reads the folder with `entry` in place of the French entry of `trees`.
    QList<LanguageTexts> readWith(const QString &entry)
    {
        QString french = contentOf(folder.filePath("texts/en.po"));
        const QRegularExpressionMatch trees = QRegularExpression("msgctxt \"trees\"\n.*\n.*").match(french);
        line = french.first(trees.capturedStart()).count('\n') + 1;
        french.replace(trees.capturedStart(), trees.capturedLength(), entry);
        writeFile(folder.filePath("texts/fr.po"), french.toUtf8());
        return readLanguages(folder.path());
    }

    QTemporaryDir folder;
    qsizetype line = 0; ///< of that entry
};

TEST(Texts, AreReadAsTranslatorsToolsWriteThem)
{
    const auto languages = TwoLanguages().readWith(R"(#, fuzzy
#~ msgid "gone"
#~ msgstr "parti"

msgctxt "trees"
msgid "trees"
msgstr ""
"de \"grands\"\n"
"hêtres")");

    ASSERT_EQ(languages.size(), 3);
    EXPECT_EQ(languages[1].texts["trees"], "de \"grands\"\nhêtres");
    EXPECT_EQ(languages[2].texts, languages[0].texts) << "India borrows English";
}

TEST(Texts, AFaultFailsTheBuildWithItsFileAndLine)
{
    const struct
    {
        const char *entry;
        int linesOn; // -1: at the end of the file
        const char *problem;
    } cases[] = {
        {"", -1, "without \"trees\""},
        {"msgctxt \"trees\"\nmsgid \"trees\"\nmsgstr \"\"", 0, "\"trees\" is empty"},
        {"#, fuzzy\nmsgctxt \"trees\"\nmsgid \"trees\"\nmsgstr \"arbres\"", 1, "fuzzy"},
        {"msgctxt \"tres\"\nmsgid \"trees\"\nmsgstr \"arbres\"", 0, "\"tres\" is not a known key"},
        {"msgctxt \"yes\"\nmsgid \"Yes\"\nmsgstr \"Oui\"", 0, "twice"},
        {"msgctxt \"trees\"\nmsgid \"trees\"\nmsgstr \"a\\\\b\"", 0, "backslash"},
        {"msgctxt \"trees\"\nmsgid \"trees\"\nmsgstr \"des \"arbres\"", 2, "quoted string"},
    };
    for (const auto &each : cases) {
        TwoLanguages content;
        try {
            content.readWith(each.entry);
            ADD_FAILURE() << "accepted: " << each.entry;
        } catch (const ContentError &error) {
            const std::string line = each.linesOn < 0 ? "" : std::to_string(content.line + each.linesOn) + ':';
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("fr.po:" + line), HasSubstr(each.problem)));
        }
    }
}

TEST(Texts, ReachTheApplicationUnchangedInEveryLanguage)
{
    const AppDriver app({.country = CountryId::France});
    for (const LanguageTexts &language : readLanguages(sourcePath("content"))) {
        const RefList<Language> listed = ApplicationModel::languages();
        const auto record = std::ranges::find(listed, language.code, &Language::code);
        ASSERT_NE(record, listed.end());
        ApplicationModel::setCurrentLanguage(*record);
        settle();
        for (const QString &key : Lang::keys())
            EXPECT_EQ(lang().text(key), language.texts.value(key, Lang().text(key)))
                << qPrintable(language.code + ' ' + key);
    }
}

TEST(Texts, NoScreenReadsAKeyThatTheLanguagesLeaveOut)
{
    const QStringList keys = textTableKeys();
    const LanguageTexts english = readLanguages(sourcePath("content")).first();
    const QRegularExpression field(R"((?:lang\(\)\.|texts\.|&Lang::)(\w*[^\W_])_?\b)");

    QDirIterator files(sourcePath("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = contentOf(files.next());
        for (const QRegularExpressionMatch &match : field.globalMatch(source)) {
            const QString key = match.captured(1);
            EXPECT_TRUE(!keys.contains(key) || english.texts.contains(key))
                << qPrintable(files.fileName() + " reads " + key);
        }
    }
}

/// Expects both weights of the language's typeface to draw the text, in either case.
void expectGlyphs(const QString &text, quint32 languageId)
{
    const QString all = text + text.toUpper() + text.toLower();
    QSet<QChar> letters(all.begin(), all.end());
    letters.remove('\n');
    for (const char *face : {Typeface::GillSans, Typeface::GillSansBold}) {
        const QRawFont font = QRawFont::fromFont(Typeface::font(MobileText::typefaceFor(face, languageId), 26));
        QString lacking;
        std::ranges::copy_if(letters, std::back_inserter(lacking),
                             [&](QChar letter) { return !font.supportsCharacter(letter); });
        EXPECT_EQ(lacking, "") << qPrintable(font.familyName());
    }
}

TEST(Texts, EveryLetterHasAGlyphInTheTypefaceOfItsLanguage)
{
    const Table descriptions = readTable(sourcePath("content/data/pack-descriptions.tsv"));
    for (const LanguageTexts &language : readLanguages(sourcePath("content"))) {
        SCOPED_TRACE(qPrintable(language.code));
        QString text = language.texts.values().join(' ');
        for (const TableRow &row : descriptions) {
            if (row.text("language") == language.code || row.text("language") == "EN")
                text += row.text("description");
        }
        expectGlyphs(text, language.id);
    }
}

TEST(Texts, NamesOfLanguagesAndPlacesHaveTheirGlyphsInEveryLanguage)
{
    const Table languages = readTable(sourcePath("content/data/languages.tsv"));
    QString names;
    for (const TableRow &row : languages + readTable(sourcePath("content/data/countries.tsv")))
        names += row.text("name");
    for (const TableRow &row : readTable(sourcePath("content/data/regions.tsv")))
        names += row.text("name") + row.text("cities");

    // Names stay as they are whatever the language, so they may rest on the typefaces that we ship as fallbacks.
    for (const TableRow &language : languages) {
        for (const char *face : {Typeface::GillSans, Typeface::GillSansBold}) {
            const QFont font = Typeface::font(MobileText::typefaceFor(face, language.integer("id")), 26, names);
            QString lacking = names;
            for (const QString &family : font.families()) {
                const QRawFont glyphs = QRawFont::fromFont(QFont(family, -1, font.weight()));
                lacking.removeIf([&](QChar letter) { return glyphs.supportsCharacter(letter); });
            }
            EXPECT_EQ(lacking, "") << qPrintable(language.text("code"));
        }
    }
}

TEST(LocalPages, EveryPageThatCanBeAskedForIsInstalledWithItsAnchors)
{
    QList<std::pair<QString, QString>> requests{{"guide", ""}, {"disclaimer", ""}, {"disclaimer", "tuv"}};
    for (const char *anchor : {"AREA", "HEATING", "TEMPSIZE", "WINDOWSIZE", "WINDOWTYPE"})
        requests.emplaceBack("guide", anchor);
    for (const TableRow &product : readTable(sourcePath("content/data/products.tsv")))
        requests.emplaceBack(product.text("code"), "");
    RefList<Country> countries{nullptr};
    for (const TableRow &row : readTable(sourcePath("content/data/countries.tsv"))) {
        countries << std::make_shared<Country>(
            Country{.country_code = row.text("code"), .type = quint32(row.integer("type"))});
    }

    QHash<QString, QSet<QString>> anchorsByFile;
    for (const TableRow &language : readTable(sourcePath("content/data/languages.tsv"))) {
        for (const Ref<Country> &country : countries) {
            for (const auto &[page, anchor] : requests)
                anchorsByFile[WebviewPopup::fileFor(page, anchor, country, language.text("code"))] << anchor;
        }
    }

    for (const auto &[file, anchors] : anchorsByFile.asKeyValueRange()) {
        const QString asset = builtInstallPath("assets/" + file);
        const QString page = contentOf(QFile::exists(asset) ? asset : builtInstallPath("products/" + file));
        EXPECT_FALSE(page.contains("//")) << qPrintable(file + " reaches for the network");
        for (const QString &anchor : anchors)
            EXPECT_TRUE(anchor.isEmpty() || page.contains("id=\"" + anchor + '"')) << qPrintable(file + '#' + anchor);
    }
}

} // namespace
