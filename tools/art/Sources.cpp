/*
 * Turns SVG templates into complete documents, one for each variant that a template declares. The
 * constructor loads the palette, the styles and the shared definitions first, because picturesOf()
 * expands every template with the palette, and withSharedDefinitions() copies the styles and the
 * definitions in use into the result. picturesIn() walks a folder tree and hands each file to
 * picturesOf(), which gets its variants from variantsOf(); these come from the declaration alone
 * or from the rows of a table.
 */
#include "art/Sources.h"

#include "common/Table.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QRegularExpression Declaration(R"(<\?picture\s(.*?)\?>\s*)", QRegularExpression::DotMatchesEverythingOption);

Variables attributesOf(const QString &declaration)
{
    static const QRegularExpression attribute(R"re(([\w-]+)="([^"]*)")re");
    Variables values;
    for (const QRegularExpressionMatch &match : attribute.globalMatch(declaration))
        values.insert(match.captured(1), match.captured(2));
    return values;
}

/// The variables of a row's picture: its cells, and the named groups of the declaration's patterns.
/// None when a pattern does not match.
std::optional<Variables> variantFor(const TableRow &row, const Variables &declared)
{
    // An attribute named `code-like` holds a pattern for the column `code`. If the pattern
    // captures the digits after an "A" as `size`, the cell "A12" sets `size` to 12, while the cell
    // "B7" leaves the row without a picture. Cells and groups replace declared values of the same
    // name, and are escaped because they go into XML.
    static const QString PatternEnding = "-like";
    Variables variant = declared;
    for (const auto &[column, cell] : row.cells.asKeyValueRange())
        variant.insert(column, cell.toHtmlEscaped());
    for (const auto &[name, value] : declared.asKeyValueRange()) {
        if (!name.endsWith(PatternEnding))
            continue;
        const QRegularExpression pattern(value);
        if (!pattern.isValid())
            row.fail(name + " is no regular expression: " + pattern.errorString());
        const QRegularExpressionMatch match = pattern.match(row.text(name.chopped(PatternEnding.size())));
        if (!match.hasMatch())
            return std::nullopt;
        // The list has an entry for each group; those without a name, the whole match among them,
        // are empty strings.
        for (const QString &group : pattern.namedCaptureGroups()) {
            if (!group.isEmpty())
                variant.insert(group, match.captured(group).toHtmlEscaped());
        }
    }
    return variant;
}

/// The variables of each picture that a source declares; one named after the file when it declares none.
QList<Variables> variantsOf(const QString &text, const QFileInfo &file)
{
    QList<Variables> variants;
    for (const QRegularExpressionMatch &match : Declaration.globalMatch(text)) {
        const Variables declared = attributesOf(match.captured(1));
        if (!declared.contains("table")) {
            variants << declared;
            continue;
        }
        for (const TableRow &row : readTable(file.dir().filePath(declared.value("table")))) {
            if (const std::optional<Variables> variant = variantFor(row, declared))
                variants << *variant;
        }
    }
    // Declarations whose rows all fail their patterns give no picture; the file's own name serves
    // as the key only when there is no declaration at all.
    return text.contains(Declaration) ? variants : QList<Variables>{{{"key", file.completeBaseName()}}};
}

} // namespace

Sources::Sources(const QDir &shared)
{
    for (const TableRow &row : readTable(shared.filePath("palette.tsv")))
        m_palette.insert(row.text("name"), row.text("colour"));
    const auto expanded = [this](const QString &file) { return expandTemplate(readFile(file), m_palette, file); };
    m_styles = expanded(shared.filePath("styles.css"));

    for (const QFileInfo &file : shared.entryInfoList({"*.svg"})) {
        QDomDocument document;
        QString problem;
        int line = 0;
        if (!document.setContent(expanded(file.filePath()), &problem, &line))
            throw ContentError(file.filePath(), line, problem);
        QDomElement element = document.documentElement().firstChildElement();
        for (; !element.isNull(); element = element.nextSiblingElement()) {
            const QString id = element.attribute("id");
            if (m_definitions.contains(id))
                throw ContentError(file.filePath(), element.lineNumber(), "'" + id + "' is defined twice");
            QTextStream stream(&m_definitions[id]);
            element.save(stream, 0);
        }
    }
}

QList<Picture> Sources::picturesIn(const QDir &root) const
{
    QList<Picture> pictures;
    for (QDirIterator files(root.path(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        // The set is the first folder below the root: icons/small/a.svg belongs to "icons".
        if (const QString set = root.relativeFilePath(file).section('/', 0, 0); set != "shared")
            pictures << picturesOf(file, set);
    }
    return pictures;
}

QList<Picture> Sources::picturesOf(const QString &file, const QString &set) const
{
    const QString text = readFile(file);
    const QString body = QString(text).remove(Declaration);
    QList<Picture> pictures;
    for (const Variables &variant : variantsOf(text, QFileInfo(file))) {
        Variables variables = m_palette;
        variables.insert(variant);
        // The key is a template too and may hold several keys: "flag-{{code}} {{code}}" with the
        // code "de" gives "flag-de" and "de". A key that expands to nothing drops the variant.
        const QStringList keys = expandTemplate("{{key}}", variables, file).simplified().split(' ', Qt::SkipEmptyParts);
        if (!keys.isEmpty())
            pictures.append({file, set, keys, withSharedDefinitions(expandTemplate(body, variables, file)).toUtf8()});
    }
    return pictures;
}

// Only what a picture uses goes into it, so that a changed icon redraws only the pictures that show it.
QString Sources::withSharedDefinitions(QString svg) const
{
    static const QRegularExpression reference(R"((?:href="|url\()#([\w-]+))");
    QString shared = "<style>" + m_styles + "</style>";
    // The styles can refer to definitions, and so can each definition that is added, so all of
    // them are searched in turn. An id already in `shared` or in the picture is not added again,
    // which also ends the loop when definitions refer to each other.
    QStringList unread{svg, m_styles};
    while (!unread.isEmpty()) {
        const QString text = unread.takeFirst();
        for (const QRegularExpressionMatch &match : reference.globalMatch(text)) {
            const QString mark = " id=\"" + match.captured(1) + '"';
            if (m_definitions.contains(match.captured(1)) && !shared.contains(mark) && !svg.contains(mark)) {
                unread << m_definitions.value(match.captured(1));
                shared += unread.last();
            }
        }
    }
    // The first > after the opening of the svg element is taken as the end of its start tag, so no
    // attribute there may hold a bare one.
    return svg.insert(svg.indexOf('>', svg.indexOf("<svg")) + 1, "<defs>" + shared + "</defs>");
}
