/*
 * Builds labels whose typeface depends on the current language. The asked family and the language
 * id go through a substitution table, and the face found there, with the text that can be shown,
 * gives the font that TextBlock works with. The language is asked for at each construction, so a
 * label built before a change keeps its face.
 */
#include "mobile/core/text/MobileText.h"

namespace {

// Both ends of the id range are included.
struct Substitution
{
    quint32 firstLanguageId;
    quint32 lastLanguageId;
    const char *regular;
    const char *bold;
};

constexpr Substitution Substitutions[] = {
    {19, 19, Typeface::NanumGothic, Typeface::NanumGothicBold}, // Korean
    {20, 22, Typeface::Arial, Typeface::ArialBold},             // Russian, Lithuanian, Latvian
};

std::function<quint32()> languageSource;

QFont currentFont(const QString &fontFamily, qreal size, const QString &text)
{
    // Without a source the id is 0, which no rule covers, so the asked family stands.
    const quint32 languageId = languageSource ? languageSource() : 0;
    const QStringView shown = QStringView(text).first(std::min(text.size(), TextBlock::MaxLength));
    return Typeface::font(MobileText::typefaceFor(fontFamily, languageId), size, shown);
}

} // namespace

MobileText::MobileText(const QString &text, const QString &fontFamily, qreal fontSize, QRgb color, qreal textWidth,
                       TextAlign textAlign, int lineHeight)
    : TextBlock(text, currentFont(fontFamily, fontSize, text), rgb(color), textWidth, textAlign, lineHeight)
    , m_fontSize(fontSize)
    , m_askedSize(fontSize)
{
}

MobileText *MobileText::fittedFrom(qreal size)
{
    // Never less than the real size: for a label of 24, 30 is recorded as 30, but 20 as 24.
    m_askedSize = std::max(size, m_fontSize);
    return this;
}

QStringList MobileText::firstLines(const QString &text, const QString &fontFamily, qreal fontSize, qreal textWidth,
                                   int count)
{
    return TextBlock::firstLines(text, currentFont(fontFamily, fontSize, text), textWidth, count);
}

QString MobileText::typefaceFor(const QString &fontFamily, quint32 languageId)
{
    for (const Substitution &rule : Substitutions) {
        if (languageId < rule.firstLanguageId || languageId > rule.lastLanguageId)
            continue;
        // With id 21, GillSansBold becomes ArialBold; a family other than the two Gill Sans faces
        // stays as asked.
        if (fontFamily == Typeface::GillSans)
            return rule.regular;
        if (fontFamily == Typeface::GillSansBold)
            return rule.bold;
    }
    return fontFamily;
}

void MobileText::setLanguageSource(std::function<quint32()> source)
{
    languageSource = std::move(source);
}
