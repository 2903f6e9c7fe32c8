/*
 * Lays a text out once with QTextLayout and keeps the glyph runs of each line, from which
 * painting, outlines and bounds are all derived. The constructor cuts the text, breaks it, places
 * each line on its baseline and then asks for a redraw; the layout itself is thrown away.
 * Positions in the layout serve as positions in the text, so each step between them must keep the
 * number of characters.
 */
#include "platform/display/TextBlock.h"

#include "platform/base/Logging.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace {

// The box of a line starts this share of its height above the baseline, whatever the font's real
// ascent: at 20 pixels, 16 above and 4 below.
constexpr qreal AscentShare = 0.8;
constexpr qreal InkOverhang = 0.3; // accents and tails reach this share of a line beyond it

qreal alignedX(TextAlign align, qreal spareWidth)
{
    // With 60 pixels to spare, a centred line starts at 30 and a right-aligned one at 60.
    return align == TextAlign::Center ? spareWidth / 2 : align == TextAlign::Right ? spareWidth : 0;
}

/// Breaks the layout's text into lines of `width`; after `maxLines` of them, if given, the rest is left.
void breakLines(QTextLayout &layout, qreal width, std::optional<int> maxLines = {})
{
    QTextOption option;
    // A word wider than the whole line is broken inside rather than left to stick out.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes before the check, because a line has no text until it is set; the last
        // line wanted is thus complete.
        line.setLineWidth(width);
        if (maxLines && layout.lineCount() >= *maxLines)
            break;
    }
    layout.endLayout();
}

QString withLineSeparators(const QString &text)
{
    // QTextLayout breaks at this separator and not at a newline. One character replaces one, so a
    // line's start and length also fit the original text.
    return TextBlock::bounded(text).replace('\n', QChar::LineSeparator);
}

} // namespace

TextBlock::TextBlock(const QString &text, const QFont &font, const QColor &color, qreal textWidth, TextAlign align,
                     qreal lineGap)
    : m_color(color)
    , m_lineHeight(font.pixelSize())
{
    if (text.isEmpty())
        return;

    const QString shown = bounded(text);
    QTextLayout layout(withLineSeparators(shown), font);
    breakLines(layout, textWidth);

    qreal baseline = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal x = alignedX(align, textWidth - line.naturalTextWidth());
        // At 20 pixels with a gap of 4 the baselines lie at 24 and 48. The boxes then span 8 to 28
        // and 32 to 52, so m_bounds is 44 high and extraHeight() gives 24.
        baseline += m_lineHeight + lineGap;
        // Lines are given no position in the layout, so each has its baseline one ascent below its
        // own origin; the offset moves that baseline to the one wanted.
        m_lines.append(
            {shown.mid(line.textStart(), line.textLength()), {x, baseline - line.ascent()}, line.glyphRuns()});
        m_bounds |= QRectF(x, baseline - AscentShare * m_lineHeight, line.naturalTextWidth(), m_lineHeight);
    }
    redraw();
}

QStringList TextBlock::shownTexts() const
{
    return m_lines.isEmpty() ? QStringList() : QStringList(lineTexts().join(QString()));
}

QStringList TextBlock::firstLines(const QString &text, const QFont &font, qreal textWidth, int count)
{
    QTextLayout layout(withLineSeparators(text), font);
    breakLines(layout, textWidth, count);
    QStringList texts;
    for (int i = 0; i < layout.lineCount(); ++i)
        texts << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    return texts;
}

// The text itself is not logged: a label may show what the user typed.
QString TextBlock::bounded(const QString &text)
{
    if (text.size() <= MaxLength)
        return text;
    constexpr qsizetype MostLogged = 100;
    static QSet<size_t> logged;
    // Remembers hashes in place of texts, and falls silent after 100 of them, so the set stays
    // small.
    if (const size_t hash = qHash(text); logged.size() < MostLogged && !logged.contains(hash)) {
        logged.insert(hash);
        qCWarning(lcApp) << "A text of" << text.size() << "characters is cut to" << MaxLength << "for a label";
    }
    // Cuts one character earlier where the limit would split a surrogate pair.
    return text.first(text[MaxLength - 1].isHighSurrogate() ? MaxLength - 1 : MaxLength);
}

QStringList TextBlock::lineTexts() const
{
    QStringList texts;
    for (const Line &line : m_lines)
        texts << line.text;
    return texts;
}

QList<QPainterPath> TextBlock::glyphOutlines() const
{
    QList<QPainterPath> outlines;
    for (const Line &line : m_lines) {
        for (const QGlyphRun &run : line.glyphs) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                // A space has no outline and is skipped, so the list can be shorter than the text.
                if (const QPainterPath outline = font.pathForGlyph(glyphs[i]); !outline.isEmpty())
                    outlines << outline.translated(positions[i] + line.offset);
            }
        }
    }
    return outlines;
}

void TextBlock::dropLines()
{
    // The bounds go with the lines, so the block takes up no room and inkBounds() turns empty too.
    m_lines.clear();
    m_bounds = {};
    redraw();
}

void TextBlock::paint(QPainter &painter) const
{
    painter.setPen(m_color);
    for (const Line &line : m_lines) {
        for (const QGlyphRun &run : line.glyphs)
            painter.drawGlyphRun(line.offset, run);
    }
}

QRectF TextBlock::inkBounds() const
{
    const qreal overhang = InkOverhang * m_lineHeight;
    // An empty block must stay empty: widening it would claim an area where nothing is drawn. At
    // 20 pixels the margin is 6 on each side.
    return m_bounds.isEmpty() ? QRectF() : m_bounds.adjusted(-overhang, -overhang, overhang, overhang);
}
