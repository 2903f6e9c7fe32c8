#pragma once

#include "platform/display/TextBlock.h"
#include "platform/display/Typefaces.h"

/// The text label of every screen. It is complete when constructed and never changes:
/// an owner that needs another text builds another label. All lengths are design units.
class MobileText : public TextBlock
{
public:
    static constexpr qreal DefaultWidth = 640;

    MobileText(const QString &text, const QString &fontFamily, qreal fontSize, QRgb color = 0,
               qreal textWidth = DefaultWidth, TextAlign textAlign = TextAlign::Left, int lineHeight = 4);

    qreal fontSize() const { return m_fontSize; }
    /// The size that the owner asked for before fitting took a smaller one; the font size where nothing was fitted.
    qreal askedSize() const { return m_askedSize; }
    /// Records that the label's size was fitted down from `size`, and returns the label.
    MobileText *fittedFrom(qreal size);

    /// The texts of the first `count` lines that such a label would have.
    static QStringList firstLines(const QString &text, const QString &fontFamily, qreal fontSize, qreal textWidth,
                                  int count);
    /// The face that is used when `fontFamily` is asked for in the language with that id.
    static QString typefaceFor(const QString &fontFamily, quint32 languageId);
    /// Tells the labels the id of the current language; 0 while there is none.
    static void setLanguageSource(std::function<quint32()> source);

private:
    void removedFromStage() override { dropLines(); }

    qreal m_fontSize;
    qreal m_askedSize;
};
