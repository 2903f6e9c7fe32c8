#pragma once

#include "platform/display/Shape.h"

#include <QGlyphRun>

enum class TextAlign { Left, Center, Right };

/// A text broken into lines, laid out once. A line is as high as the font's size (its typographic
/// ascent plus descent) whatever the typeface, so a change of script moves no layout.
class TextBlock : public Drawing
{
public:
    /// The longest text that a block holds, five times the longest that any screen shows. A longer one is cut
    /// there, and that is logged once, so that a damaged text costs neither memory nor time.
    static constexpr qsizetype MaxLength = 1000;

    /// Each line's baseline lies one line height and one `lineGap` below the one before, or the origin.
    TextBlock(const QString &text, const QFont &font, const QColor &color, qreal textWidth, TextAlign align,
              qreal lineGap);

    QRectF bounds() const override { return m_bounds; }
    /// The height of the lines after the first. Lifted by half of it, a label that wraps stays centred.
    qreal extraHeight() const { return std::max(0.0, m_bounds.height() - m_lineHeight); }
    QStringList shownTexts() const override;
    /// The text of each line, for checks on where it was broken.
    QStringList lineTexts() const;
    /// The outline of each glyph that leaves ink, in own coordinates.
    QList<QPainterPath> glyphOutlines() const;
    /// The texts of the first `count` lines that such a block would have, without laying out the rest.
    static QStringList firstLines(const QString &text, const QFont &font, qreal textWidth, int count);
    /// `text`, cut at MaxLength.
    static QString bounded(const QString &text);

protected:
    void dropLines();
    void paint(QPainter &painter) const override;
    QRectF inkBounds() const override;

private:
    struct Line
    {
        QString text;
        QPointF offset;
        QList<QGlyphRun> glyphs;
    };

    QList<Line> m_lines;
    QColor m_color;
    qreal m_lineHeight;
    QRectF m_bounds;
};
