// Writes the guide, the disclaimer and the product sheets in every language into the installation folder.

#include "common/Template.h"
#include "common/Texts.h"
#include "pages/Drawing.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>

namespace {

Variables paletteOf(const QDir &content)
{
    Variables colours;
    for (const TableRow &row : readTable(content.filePath("art/shared/palette.tsv")))
        colours.insert(row.text("name"), row.text("colour"));
    return colours;
}

/// Each of the art's line icons as {{icon-NAME}}, a whole picture, and as {{shape-NAME}}, its strokes alone.
Variables iconsOf(const QDir &content)
{
    // The attributes must stand in exactly this order, or the symbol is passed over without an
    // error. The lazy (.*?) stops at the first closing tag, so that one match does not swallow
    // several symbols.
    const QRegularExpression symbol(R"re(<symbol id="icon-([\w-]+)" (viewBox="[^"]*")>(.*?)</symbol>)re",
                                    QRegularExpression::DotMatchesEverythingOption);
    const QString source = QString::fromUtf8(readFile(content.filePath("art/shared/icons.svg")));
    Variables icons;
    for (const QRegularExpressionMatch &icon : symbol.globalMatch(source)) {
        // The viewBox moves from the symbol to the new svg element, so the picture keeps its own
        // coordinates.
        icons.insert("icon-" + icon.captured(1), "<svg " + icon.captured(2) + '>' + icon.captured(3) + "</svg>");
        icons.insert("shape-" + icon.captured(1), icon.captured(3));
    }
    return icons;
}

QString fillTemplate(const QDir &content, const QString &name, const Variables &variables)
{
    const QString file = content.filePath("pages/" + name);
    return expandTemplate(QString::fromUtf8(readFile(file)), variables, file);
}

/// The pages of one language.
class Pages
{
public:
    // The variables start with the icons and then take the texts, so a text with the same key as
    // an icon replaces it. Texts are escaped because they end up in HTML; icons are markup and
    // must stay as they are.
    Pages(const QDir &content, const LanguageTexts &language)
        : m_content(content)
        , m_locale(language.locale)
        , m_variables(iconsOf(content))
    {
        for (const auto &[key, text] : language.texts.asKeyValueRange())
            m_variables.insert(key, text.toHtmlEscaped());
        // Turns a form like pt_BR into pt-BR, the way HTML writes language tags.
        m_variables.insert("locale", QString(language.locale).replace('_', '-'));
    }

    QString guide() const
    {
        // The façade picture is a template too, so it is filled first and then placed in the guide
        // as a value.
        Variables values{{"facade", fill("facade.svg").trimmed()}};
        // A glass row of 0.2 gives 0.2 * 100 / 4 = 5 m² for each façade, written with the
        // language's decimal sign. The row's name is also the name of the variable.
        for (const TableRow &row : readTable(m_content.filePath("data/house.tsv"))) {
            // From the whole house per m² of floor to one façade of four per 100 m².
            if (row.text("name").startsWith("glass-"))
                values.insert(row.text("name"), m_locale.toString(row.number("value") * 100 / 4));
        }
        return fill("guide.html", values);
    }

    QString disclaimer() const { return fill("disclaimer.html"); }

    QString sheet(const TableRow &product) const
    {
        const QList<Layer> layers = layersOf(product);
        Variables values = valuesOf(product);
        // The table gives light in percent, the drawing takes a share: 80 becomes 0.8.
        values.insert("drawing", drawSection(layers, product.number("light") / 100));
        for (const Layer &layer : layers) {
            const QString name = m_variables.value("sheet_" + layer.kind);
            // Without this check a missing text would leave a layer on the sheet with no name.
            if (name.isEmpty())
                product.fail(QString("the texts have no sheet_%1 to name that layer").arg(layer.kind));
            // A layer without thickness shows an empty cell rather than 0.
            const QString millimetres = layer.millimetres > 0 ? m_locale.toString(layer.millimetres) : QString();
            // The entry starts out empty on first use and grows in the order of the layers, the
            // same order as in the drawing.
            values["layers"] +=
                fill("layer.html", {{"layer", layer.kind}, {"layer-name", name}, {"millimetres", millimetres}});
        }
        return fill("sheet.html", values);
    }

    /// Stands for every other page in South Korea, so it holds them all.
    QString korea(const Table &products) const
    {
        QString range;
        for (const TableRow &product : products) {
            // Only products with QRM in their code enter the range; the others still get sheets of
            // their own.
            if (product.text("code").contains("QRM"))
                range += fill("range-row.html", valuesOf(product));
        }
        // guide() and disclaimer() return bodies without the frame of page.html, so they can be
        // nested here and document() adds that frame once.
        return fill("korea.html", {{"range", range}, {"guide-page", guide()}, {"disclaimer-page", disclaimer()}});
    }

    QByteArray document(const QString &body) const { return fill("page.html", {{"content", body}}).toUtf8(); }

private:
    // Works on a copy, so values for one page do not leak into the next. Values in `more` win over
    // the language's own under the same name.
    QString fill(const QString &name, const Variables &more = {}) const
    {
        Variables variables = m_variables;
        variables.insert(more);
        return fillTemplate(m_content, name, variables);
    }

    Variables valuesOf(const TableRow &product) const
    {
        // One pane takes index 0 and three panes index 2. For any other number value() returns an
        // empty string, and the kind stays blank.
        const QString kind =
            QStringList{"sheet_single", "db_double_glazing", "tripleglazing"}.value(product.integer("panes") - 1);
        // Shared by the sheets and the rows of the Korean page. Numbers follow the locale, with
        // fixed decimals for u and g: a g of 0.5 reads 0.50 in English and 0,50 in German. The
        // thickness is the sum of the layers, rounded to whole millimetres.
        return {
            {"name", product.text("name").toHtmlEscaped()},
            {"kind", m_variables.value(kind)},
            {"colour", product.text("colour")},
            {"tint", product.text("tint")},
            {"thickness", m_locale.toString(qRound(thicknessOf(layersOf(product))))},
            {"u", m_locale.toString(product.number("u"), 'f', 1)},
            {"g", m_locale.toString(product.number("g"), 'f', 2)},
            {"light", m_locale.toString(product.number("light"))},
            {"rw", m_locale.toString(product.number("rw"))},
        };
    }

    QDir m_content;
    QLocale m_locale;
    Variables m_variables;
};

void writePages(const QDir &content, const QDir &installation)
{
    const QDir assets(installation.filePath("assets"));
    const QDir sheets(installation.filePath("products"));
    const Table products = readTable(content.filePath("data/products.tsv"));

    // The style sheet holds no texts, so it is written once and filled from the palette alone.
    writeFile(assets.filePath("pages.css"), fillTemplate(content, "pages.css", paletteOf(content)).toUtf8());
    for (const LanguageTexts &language : readLanguages(content.path())) {
        const Pages pages(content, language);
        // For the language EN this gives names such as guide_EN.html, and a product's sheet is its
        // code with the same ending.
        const QString ending = '_' + language.code + ".html";
        writeFile(assets.filePath("guide" + ending), pages.document(pages.guide()));
        writeFile(assets.filePath("disclaimer" + ending), pages.document(pages.disclaimer()));
        for (const TableRow &product : products)
            writeFile(sheets.filePath(product.text("code") + ending), pages.document(pages.sheet(product)));
        // There is one such page, filled with the English texts, and its name is fixed.
        if (language.code == "EN")
            writeFile(assets.filePath("QRM_EN.html"), pages.document(pages.korea(products)));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument("content", "The folder of the sources.");
    parser.addPositionalArgument("installation", "The installation folder.");
    parser.process(application);
    const QStringList folders = parser.positionalArguments();
    // showHelp ends the program with status 2, so first() and last() below are two different
    // arguments.
    if (folders.size() != 2)
        parser.showHelp(2);

    return runTool([&] { writePages(folders.first(), folders.last()); });
}
