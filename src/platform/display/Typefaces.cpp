/*
 * Turns a typeface name into a QFont whose family list holds the asked face first and fallbacks
 * after it. Faces maps names to files, familyOf() registers a file with Qt and remembers its
 * family, and font() puts the list together.
 */
#include "platform/display/Typefaces.h"

#include "platform/base/Resources.h"

#include <QFontDatabase>
#include <QHash>

namespace {

struct Face
{
    const char *name;
    const char *file;
    bool bold;
};

constexpr Face Faces[] = {
    {Typeface::GillSans, "Lato-Regular.ttf", false},          {Typeface::GillSansBold, "Lato-Bold.ttf", true},
    {Typeface::Arial, "LiberationSans-Regular.ttf", false},   {Typeface::ArialBold, "LiberationSans-Bold.ttf", true},
    {"Arial Bold", "LiberationSans-Bold.ttf", true},          {Typeface::NanumGothic, "NanumGothic.ttf", false},
    {Typeface::NanumGothicBold, "NanumGothicBold.ttf", true},
};

const Face &faceNamed(const QString &name)
{
    const auto *face = std::ranges::find_if(Faces, [&](const Face &each) { return name == each.name; });
    // An unknown name gets the first entry, so the regular house face must stay there.
    return face != std::end(Faces) ? *face : Faces[0];
}

/// Registers the face on first use: the Korean ones are large, and most runs never need them.
QString familyOf(const Face &face)
{
    static QHash<QString, QString> families;
    // Keyed by file, so two names for one file share a registration. If that fails the family
    // stays empty, and the next call tries again.
    QString &family = families[face.file];
    if (family.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(resourcePath(QString("fonts/") + face.file));
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family;
}

} // namespace

QFont Typeface::font(const QString &name, qreal pixelSize, QStringView text)
{
    const Face &face = faceNamed(name);
    QStringList families{familyOf(face), familyOf(faceNamed(face.bold ? GillSansBold : GillSans))};
    // Only a text with Hangul letters adds a Korean face, in the weight of the asked one; without
    // a text none is added.
    if (std::ranges::any_of(text, [](QChar letter) { return letter.script() == QChar::Script_Hangul; }))
        families << familyOf(faceNamed(face.bold ? NanumGothicBold : NanumGothic));
    families.removeDuplicates();

    QFont font(families);
    // Regular and bold files may share a family name, so the weight has to be set as well.
    font.setBold(face.bold);
    // Qt accepts no size below one pixel, so 0.3 becomes 1.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
