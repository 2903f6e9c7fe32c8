/*
 * Checks the translated texts on their way from the .po files and tables of the content folder to
 * the screens. The first tests give readLanguages() a small folder made by TwoLanguages, with one
 * French entry or the plural rule changed, and expect either the texts or a ContentError that
 * names the file and line. Later ones read the real content, or start the application with
 * AppDriver and compare what lang() returns; it follows the language chosen last, so a language
 * must be set before its texts are read. The last ones look for glyphs in the typefaces and for
 * installed pages with their anchors.
 */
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
    // English serves as the complete French file too, so each test has only its own change to
    // answer for. INEN is listed without a file of its own.
    TwoLanguages()
    {
        for (const QString name : {"texts/en.po", "texts/exceptions.tsv"})
            writeFile(folder.filePath(name), readFile(sourcePath("content/" + name)));
        writeFile(folder.filePath("data/languages.tsv"), "id\tcode\n1\tEN\n2\tFR\n18\tINEN\n");
    }

    /// Reads the folder with `entry` in place of the French entry of `key`, and `header` in place of its rule.
    QList<LanguageTexts> readWith(const QString &entry, const QString &key = "equivalentTo",
                                  const QString &header = "Plural-Forms: nplurals=2; plural=(n > 1);")
    {
        // Each call starts again from the English file, so an earlier change does not linger.
        QString french = contentOf(folder.filePath("texts/en.po"));
        // Matches from the msgctxt line up to the next blank line, which ends an entry. The key
        // must exist in en.po.
        const QRegularExpressionMatch old =
            QRegularExpression("msgctxt \"" + key + "\"\n[^\n]*(\n[^\n]+)*").match(french);
        line = french.first(old.capturedStart()).count('\n') + 1;
        french.replace(old.capturedStart(), old.capturedLength(), entry);
        // The match stops at the backslash of the written-out line break in the header, which so
        // stays in place.
        french.replace(QRegularExpression("Plural-Forms: [^\\\\]*"), header);
        writeFile(folder.filePath("texts/fr.po"), french.toUtf8());
        return readLanguages(folder.path());
    }

    QTemporaryDir folder;
    qsizetype line = 0; ///< of that entry
};

TEST(Texts, AreReadAsTranslatorsToolsWriteThem)
{
    // The fuzzy mark belongs to the obsolete entry after it, whose lines start with #~, and must
    // not fall on equivalentTo. An empty first string followed by others is one text, joined
    // without anything in between.
    const auto languages = TwoLanguages().readWith(R"(#, fuzzy
#~ msgid "gone"
#~ msgstr "parti"

msgctxt "equivalentTo"
msgid "Equivalent to"
msgstr ""
"de \"grands\"\n"
"hêtres")");

    ASSERT_EQ(languages.size(), 3);
    EXPECT_EQ(languages[1].texts["equivalentTo"], "de \"grands\"\nhêtres");
    EXPECT_EQ(languages[1].pluralForms, "nplurals=2; plural=(n > 1);");
    EXPECT_EQ(languages[2].texts, languages[0].texts) << "India borrows English";

    // An entry with msgid_plural goes to counted, with its forms in order, and not to texts.
    const auto counted = TwoLanguages().readWith(R"(msgctxt "treeCount"
msgid "Equivalent to %n tree"
msgid_plural "Equivalent to %n trees"
msgstr[0] "Équivaut à %n arbre"
msgstr[1] ""
"Équivaut à %n arbres")",
                                                 "treeCount");
    EXPECT_EQ(counted[1].counted["treeCount"], QStringList({"Équivaut à %n arbre", "Équivaut à %n arbres"}));
    EXPECT_FALSE(counted[1].texts.contains("treeCount")) << "the pages have no counted texts";
}

TEST(Texts, AFaultFailsTheBuildWithItsFileAndLine)
{
    // Three lines, so msgstr[0] stands 3 lines below the start of the entry and the next form 4
    // below.
    const QString counted = "msgctxt \"packCount\"\nmsgid \"Result: %n pack\"\nmsgid_plural \"Result: %n packs\"\n";
    // linesOn counts from the first line of the entry. It is 1 for the fuzzy case, where the mark
    // comes before msgctxt, and 2 where the bad string stands on the msgstr line. With -1 just the
    // file name is checked.
    const struct
    {
        QString entry;
        int linesOn; // -1: at the end of the file
        const char *problem;
        QString key = "equivalentTo";
    } cases[] = {
        {"", -1, "without \"equivalentTo\""},
        {"msgctxt \"equivalentTo\"\nmsgid \"E\"\nmsgstr \"\"", 0, "\"equivalentTo\" is empty"},
        {"#, fuzzy\nmsgctxt \"equivalentTo\"\nmsgid \"E\"\nmsgstr \"Équivaut à\"", 1, "fuzzy"},
        {"msgctxt \"equivalent\"\nmsgid \"E\"\nmsgstr \"Équivaut à\"", 0, "\"equivalent\" is not a known key"},
        {"msgctxt \"yes\"\nmsgid \"Yes\"\nmsgstr \"Oui\"", 0, "twice"},
        {"msgctxt \"equivalentTo\"\nmsgid \"E\"\nmsgstr \"a\\\\b\"", 0, "backslash"},
        {"msgctxt \"equivalentTo\"\nmsgid \"E\"\nmsgstr \"des \"arbres\"", 2, "quoted string"},
        {"msgctxt \"equivalentTo\"\nmsgid \"E\"\nmsgid_plural \"Es\"\nmsgstr[0] \"É\"\nmsgstr[1] \"És\"", 0,
         "holds no count"},
        {counted + "msgstr \"Résultat : %n packs\"", 0, "holds a count", "packCount"},
        {counted + "msgstr[0] \"Résultat : %n pack\"", 0, "has 1 of the language's 2 forms", "packCount"},
        {counted + "msgstr[0] \"Résultat : %n pack\"\nmsgstr[1] \"Résultat : des packs\"", 0, "without %n",
         "packCount"},
        {counted + "msgstr[0] \"Résultat : %n pack\"\nmsgstr[2] \"Résultat : %n packs\"", 4, "expected msgstr[1]",
         "packCount"},
    };
    for (const auto &each : cases) {
        // Declared outside the try block because its line is needed in the handler, and new for
        // each case so that no file is left from the last one.
        TwoLanguages content;
        try {
            content.readWith(each.entry, each.key);
            ADD_FAILURE() << "accepted: " << qPrintable(each.entry);
        } catch (const ContentError &error) {
            const std::string line = each.linesOn < 0 ? "" : std::to_string(content.line + each.linesOn) + ':';
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("fr.po:" + line), HasSubstr(each.problem)));
        }
    }
}

TEST(Texts, APluralRuleThatTheApplicationCannotFollowFailsTheBuild)
{
    // The rules are tried on counts, not only parsed: the third fails only for a count of 3. The
    // fourth gives 0 and 1 for the first counts and is refused at 2, as two forms are numbered 0
    // and 1.
    const struct
    {
        const char *header;
        const char *problem;
    } cases[] = {
        {"X-Plural: none", "states no rule"},
        {"Plural-Forms: nplurals=2; plural=(n > 1;", "\")\""},
        {"Plural-Forms: nplurals=2; plural=10 / (n - 3);", "divides by zero for 3"},
        {"Plural-Forms: nplurals=2; plural=n;", "chooses form 2 for 2, of 2 forms"},
    };
    for (const auto &each : cases) {
        try {
            TwoLanguages().readWith(R"(msgctxt "equivalentTo"
msgid "Equivalent to"
msgstr "Équivaut à")",
                                    "equivalentTo", each.header);
            ADD_FAILURE() << "accepted: " << each.header;
        } catch (const ContentError &error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("fr.po:1:"), HasSubstr(each.problem)));
        }
    }
}

TEST(Texts, ReachTheApplicationUnchangedInEveryLanguage)
{
    // Ties each counted key to its field in Lang. The size check after it fails when a counted key
    // is added without a line here.
    const std::pair<QString, CountedText Lang::*> countedTexts[] = {{"packCount", &Lang::packCount},
                                                                    {"treeCount", &Lang::treeCount}};
    ASSERT_EQ(std::size(countedTexts), Lang::countedKeys().size());
    const AppDriver app({.country = CountryId::France});
    for (const LanguageTexts &language : readLanguages(sourcePath("content"))) {
        const RefList<Language> listed = ApplicationModel::languages();
        const auto record = std::ranges::find(listed, language.code, &Language::code);
        ASSERT_NE(record, listed.end());
        ApplicationModel::setCurrentLanguage(*record);
        settle();
        // A key that the language lacks must give the text built into Lang.
        for (const QString &key : Lang::keys())
            EXPECT_EQ(lang().text(key), language.texts.value(key, Lang().text(key)))
                << qPrintable(language.code + ' ' + key);
        for (const auto &[key, text] : countedTexts)
            EXPECT_EQ((lang().*text).forms, language.counted.value(key)) << qPrintable(language.code + ' ' + key);
        // Only the number of forms is compared here; which form a count takes is tested further
        // down.
        EXPECT_EQ(lang().plurals.forms(), PluralRule::read(language.pluralForms)->forms());
    }
}

TEST(Texts, NoScreenReadsAKeyThatTheLanguagesLeaveOut)
{
    const QStringList keys = textTableKeys();
    const LanguageTexts english = readLanguages(sourcePath("content")).first();
    // Finds names read through lang()., texts. or &Lang:: and drops one underscore at the end, so
    // yes_ is looked up as yes.
    const QRegularExpression field(R"((?:lang\(\)\.|texts\.|&Lang::)(\w*[^\W_])_?\b)");

    QDirIterator files(sourcePath("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = contentOf(files.next());
        for (const QRegularExpressionMatch &match : field.globalMatch(source)) {
            const QString key = match.captured(1);
            // Names that are not keys, such as those of methods, pass.
            EXPECT_TRUE(!keys.contains(key) || english.texts.contains(key))
                << qPrintable(files.fileName() + " reads " + key);
        }
    }
}

/// Typesetters of these languages keep a one-letter word off the end of a line, and every language keeps a dash off
/// the start of one: a no-break space follows the word and comes before the dash.
TEST(Texts, NoLineEndsWithAOneLetterWordNorStartsWithADash)
{
    const QRegularExpression dash(" [–—]");
    // The letter must follow neither a word character nor an opening angle bracket, so neither the
    // end of a longer word nor the name of an HTML tag counts as a word.
    const QHash<QString, QRegularExpression> shortWords{{"CZ", QRegularExpression(R"((?<![\w<])[aikosuvz] )")},
                                                        {"SK", QRegularExpression(R"((?<![\w<])[aikosuvz] )")},
                                                        {"PL", QRegularExpression(R"((?<![\w<])[aiouwz] )")},
                                                        {"RU", QRegularExpression(R"((?<![\w<])[вскиаоуя] )")}};
    for (const LanguageTexts &language : readLanguages(sourcePath("content"))) {
        QRegularExpression word = shortWords.value(language.code);
        // Without Unicode properties \w knows only ASCII, and the last letter of a Russian word
        // would look like a word by itself. Ignoring case catches a word that opens a sentence.
        word.setPatternOptions(QRegularExpression::CaseInsensitiveOption
                               | QRegularExpression::UseUnicodePropertiesOption);
        for (const auto &[key, text] : language.texts.asKeyValueRange()) {
            const QString where = language.code + ' ' + key + ": ";
            // A language without an entry above has an empty pattern, which would match every
            // text, so that is tested first.
            EXPECT_TRUE(word.pattern().isEmpty() || !text.contains(word))
                << qPrintable(where + word.match(text).captured());
            EXPECT_FALSE(text.contains(dash)) << qPrintable(where + dash.match(text).captured());
        }
    }
}

void useLanguage(const QString &code)
{
    const RefList<Language> listed = ApplicationModel::languages();
    const auto record = std::ranges::find(listed, code, &Language::code);
    ASSERT_NE(record, listed.end()) << qPrintable(code);
    ApplicationModel::setCurrentLanguage(*record);
    settle();
}

TEST(CountedTexts, TakeTheFormThatTheirLanguageGivesEachCount)
{
    // Counts at which the rules part: Russian treats 21 as 1, Polish treats it as 5, Czech treats
    // 22 as 5 while Polish treats it as 3, and Lithuanian gives 12 a form that none of the others
    // here takes.
    const QList<quint64> packCounts{1, 3, 4, 5, 12, 21, 22, 25};
    const struct
    {
        const char *language;
        CountedText Lang::*text;
        QList<quint64> counts;
        QStringList lines;
    } cases[] = {
        {"EN",
         &Lang::packCount,
         packCounts,
         {"Result: 1 pack", "Result: 3 packs", "Result: 4 packs", "Result: 5 packs", "Result: 12 packs",
          "Result: 21 packs", "Result: 22 packs", "Result: 25 packs"}},
        {"PL",
         &Lang::packCount,
         packCounts,
         {"Wynik: 1 pakiet", "Wynik: 3 pakiety", "Wynik: 4 pakiety", "Wynik: 5 pakietów", "Wynik: 12 pakietów",
          "Wynik: 21 pakietów", "Wynik: 22 pakiety", "Wynik: 25 pakietów"}},
        {"RU",
         &Lang::packCount,
         packCounts,
         {"Результат: 1 решение", "Результат: 3 решения", "Результат: 4 решения", "Результат: 5 решений",
          "Результат: 12 решений", "Результат: 21 решение", "Результат: 22 решения", "Результат: 25 решений"}},
        {"CZ",
         &Lang::packCount,
         packCounts,
         {"Výsledek: 1 balíček", "Výsledek: 3 balíčky", "Výsledek: 4 balíčky", "Výsledek: 5 balíčků",
          "Výsledek: 12 balíčků", "Výsledek: 21 balíčků", "Výsledek: 22 balíčků", "Výsledek: 25 balíčků"}},
        {"LT",
         &Lang::packCount,
         packCounts,
         {"Rezultatas: 1 paketas", "Rezultatas: 3 paketai", "Rezultatas: 4 paketai", "Rezultatas: 5 paketai",
          "Rezultatas: 12 paketų", "Rezultatas: 21 paketas", "Rezultatas: 22 paketai", "Rezultatas: 25 paketai"}},
        {"KO", &Lang::packCount, {1, 5, 21}, {"결과: 패키지 1개", "결과: 패키지 5개", "결과: 패키지 21개"}},
        {"RU",
         &Lang::treeCount,
         {1, 21, 45, 61},
         {"Эквивалент 1 дерева", "Эквивалент 21 дерева", "Эквивалент 45 деревьев", "Эквивалент 61 дерева"}},
        {"KO", &Lang::treeCount, {1, 45}, {"환산하면 나무 1그루", "환산하면 나무 45그루"}},
    };
    const AppDriver app;
    for (const auto &each : cases) {
        useLanguage(each.language);
        QStringList lines;
        for (const quint64 count : each.counts)
            lines << lang().counted(lang().*each.text, count);
        EXPECT_EQ(lines, each.lines) << each.language;
    }
}

// A database of an earlier version has no forms and no rule; a damaged one may lack either, or hold a rule that
// gives no form of the text. A rule that cannot be read is logged once, whatever the number of texts that it counts.
TEST(CountedTexts, ADatabaseWithoutTheirFormsOrWithADamagedRuleStillGivesAWholeLine)
{
    // Only the third form ends in an exclamation mark, so the line shows which form was taken.
    const QString forms = "(2, 'packCount[0]', 'Ergebnis: %n Paket'), (2, 'packCount[1]', 'Ergebnis: %n Pakete'), "
                          "(2, 'packCount[2]', 'Ergebnis: %n Pakete!')";
    // Without any rows the line is the English one. A rule that can be read but divides by zero at
    // 5, or gives form 5 of 3, leads to the last form. A rule that cannot be read is refused, and
    // 5 then takes the second form.
    const struct
    {
        QString rows; // of TRANSLATIONS for German
        const char *line;
        const char *refused = nullptr; ///< why the rule is, in the log
    } cases[] = {
        {"", "Result: 5 packs"},
        {"(2, 'packCount[0]', 'Ergebnis: %n Paket')", "Ergebnis: 5 Paket"},
        {"(2, 'Plural-Forms', 'nplurals=3; plural=n == 5 ? 2 : 0;'), " + forms, "Ergebnis: 5 Pakete!"},
        {"(2, 'Plural-Forms', 'nplurals=3; plural=n / (n - 5);'), " + forms, "Ergebnis: 5 Pakete!"},
        {"(2, 'Plural-Forms', 'nplurals=3; plural=n;'), " + forms, "Ergebnis: 5 Pakete!"},
        {"(2, 'Plural-Forms', 'nplurals=3; plural=(n == 1 ? 0 : 2'), " + forms, "Ergebnis: 5 Pakete", "its expression"},
        {"(2, 'Plural-Forms', '" + QString(500, '(') + "'), " + forms, "Ergebnis: 5 Pakete", "longer than"},
        {"(2, 'Plural-Forms', 'nplurals=9; plural=n;'), " + forms, "Ergebnis: 5 Pakete", "nplurals must lie"},
    };
    for (const auto &each : cases) {
        // The statements are taken apart at each semicolon.
        const QString rows = each.rows.isEmpty()
            ? ""
            : ";INSERT INTO TRANSLATIONS VALUES " + QString(each.rows).replace(";", "' || char(59) || '");
        // Made before the application starts, so that nothing logged during the start is missed.
        const LogRecorder log;
        const AppDriver app({.language = "DE", .database = fixture("places.sql") + rows});
        EXPECT_EQ(lang().counted(lang().packCount, 5), each.line) << qPrintable(each.rows);
        const QStringList refusals = log.lines.filter("plural rule");
        EXPECT_EQ(refusals.size(), each.refused ? 1 : 0) << qPrintable(refusals.join('\n'));
        EXPECT_TRUE(!each.refused || log.has({"plural rule of the language DE", each.refused}))
            << qPrintable(refusals.join('\n'));
    }
}

/// Expects both weights of the language's typeface to draw the text, in either case.
void expectGlyphs(const QString &text, quint32 languageId)
{
    const QString all = text + text.toUpper() + text.toLower();
    // A set tests each character once, however often the texts use it.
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
            // The English descriptions count for every language, so its typeface must draw those
            // as well.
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
            // Each family takes away the letters it can draw, so what is left at the end has a
            // glyph in none of them. Unlike in expectGlyphs(), one family need not have them all.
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
    // The null entry stands for having no country.
    RefList<Country> countries{nullptr};
    for (const TableRow &row : readTable(sourcePath("content/data/countries.tsv"))) {
        // Only code and type are filled in; the other fields keep their defaults, so fileFor()
        // must not depend on them.
        countries << std::make_shared<Country>(
            Country{.country_code = row.text("code"), .type = quint32(row.integer("type"))});
    }

    // Many combinations lead to the same file, so the anchors are gathered by file, and each page
    // is read once below. An empty anchor still enters the file.
    QHash<QString, QSet<QString>> anchorsByFile;
    for (const TableRow &language : readTable(sourcePath("content/data/languages.tsv"))) {
        for (const Ref<Country> &country : countries) {
            for (const auto &[page, anchor] : requests)
                anchorsByFile[WebviewPopup::fileFor(page, anchor, country, language.text("code"))] << anchor;
        }
    }

    for (const auto &[file, anchors] : anchorsByFile.asKeyValueRange()) {
        // A page lies either among the assets or among the products; the assets come first.
        const QString asset = builtInstallPath("assets/" + file);
        const QString page = contentOf(QFile::exists(asset) ? asset : builtInstallPath("products/" + file));
        // Two slashes occur in every full web address and also in one without a scheme, so a page
        // with them is refused even where they are only text.
        EXPECT_FALSE(page.contains("//")) << qPrintable(file + " reaches for the network");
        for (const QString &anchor : anchors)
            EXPECT_TRUE(anchor.isEmpty() || page.contains("id=\"" + anchor + '"')) << qPrintable(file + '#' + anchor);
    }
}

} // namespace
