/*
 * Replaces tags from left to right and copies the text between them, calling itself on section
 * bodies and on values, so that tags inside those are filled as well.
 */
#include "common/Template.h"

#include "common/Files.h"

#include <QRegularExpression>

QString expandTemplate(const QString &text, const Variables &variables, const QString &file)
{
    // A section ends at the first closing tag with its own name, so sections can be nested only
    // under different names.
    static const QRegularExpression tag(R"(\{\{(?:([#^])([\w-]+)\}\}(.*?)\{\{/\2|([\w-]+))\}\})",
                                        QRegularExpression::DotMatchesEverythingOption);
    enum Capture { SectionKind = 1, SectionName, SectionBody, VariableName };

    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : tag.globalMatch(text)) {
        result += QStringView(text).sliced(done, match.capturedStart() - done);
        done = match.capturedEnd();

        if (const QString name = match.captured(VariableName); !name.isEmpty()) {
            if (!variables.contains(name))
                throw ContentError(file, "{{" + name + "}} has no value");
            result += expandTemplate(variables.value(name), variables, file);
        } else if (variables.value(match.captured(SectionName)).isEmpty() == (match.captured(SectionKind) == "^")) {
            // An unset name counts as empty here, so a section may test a variable that a plain
            // tag would refuse.
            result += expandTemplate(match.captured(SectionBody), variables, file);
        }
    }
    return result + text.sliced(done);
}
