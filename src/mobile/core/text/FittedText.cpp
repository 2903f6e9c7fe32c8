#include "mobile/core/text/FittedText.h"

namespace {

bool endsInsideWord(const QString &line)
{
    // Korean may be broken after any syllable.
    return !line.isEmpty() && line.back().isLetter() && line.back().script() != QChar::Script_Hangul;
}

/// A grouped number ("15 436 082") is one word: a line may not end at one of its blanks.
bool endsInsideNumber(const QString &line, const QString &next)
{
    const QString end = line.trimmed();
    return !end.isEmpty() && end.back().isDigit() && !next.isEmpty() && next.front().isDigit();
}

/// Only one line more than may be taken is laid out, however long the text.
bool fits(const QString &text, const QString &fontFamily, qreal size, qreal width, int lines)
{
    const QStringList texts = MobileText::firstLines(text, fontFamily, size, width, lines + 1);
    if (texts.size() <= 1)
        return true;
    if (texts.size() > lines || std::any_of(texts.begin(), texts.end() - 1, endsInsideWord))
        return false;
    for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
        if (endsInsideNumber(texts[i], texts[i + 1]))
            return false;
    }
    return true;
}

const QChar Ellipsis(0x2026);

bool isOneLine(const QString &text, const QString &fontFamily, qreal size, qreal width)
{
    return MobileText::firstLines(text, fontFamily, size, width, 2).size() == 1;
}

} // namespace

// The sizes go down in steps of two, and the first that is no more than half of `size` is taken whether it fits
// or not. A smaller size fits wherever a larger one does, so halving the steps left finds the largest that fits in
// a few layouts, each of a few lines.
qreal sizeToFit(const QString &text, const QString &fontFamily, qreal size, qreal width, int lines)
{
    constexpr qreal Step = 2;
    const auto sizeAt = [size](int steps) { return size - Step * steps; };
    int fitting = int(std::ceil(size / 2 / Step)); // the last size that is tried: it fits by decree
    int tooLarge = -1;
    while (fitting - tooLarge > 1) {
        const int middle = (tooLarge + fitting) / 2;
        (fits(text, fontFamily, sizeAt(middle), width, lines) ? fitting : tooLarge) = middle;
    }
    return sizeAt(fitting);
}

QString shortenLongWords(const QString &text, const QString &fontFamily, qreal size, qreal width)
{
    const auto oneLine = [&](const QString &line) { return isOneLine(line, fontFamily, size, width); };
    const auto middleCut = [](const QString &word, qsizetype kept) {
        qsizetype head = kept / 2;
        qsizetype tail = kept - head;
        head -= head > 0 && word[head - 1].isHighSurrogate(); // a pair of surrogates stays whole or goes
        tail -= tail > 0 && word[word.size() - tail].isLowSurrogate();
        return word.first(head) + Ellipsis + word.last(tail);
    };
    QStringList words = text.split(QChar(0x20));
    for (QString &word : words) {
        if (oneLine(word))
            continue;
        qsizetype fits = 0; // the most characters kept that fit, found by halving
        for (qsizetype low = 1, high = word.size() - 1; low <= high;) {
            const qsizetype middle = (low + high) / 2;
            oneLine(middleCut(word, middle)) ? (fits = middle, low = middle + 1) : (high = middle - 1);
        }
        word = middleCut(word, fits);
    }
    return words.join(' ');
}

// A text longer than a label holds is cut even where what it holds would fit, and early enough for the line breaks
// and the ellipsis to be held as well.
QString cutToLines(const QString &text, const QString &fontFamily, qreal size, qreal width, int lines)
{
    const bool isLong = text.size() > TextBlock::MaxLength;
    const QString held = isLong ? TextBlock::bounded(text).first(TextBlock::MaxLength - lines - 1) : text;
    const QStringList shown = MobileText::firstLines(held, fontFamily, size, width, lines + 1);
    if (shown.size() <= lines && !isLong)
        return text;
    const auto oneLine = [&](const QString &line) { return isOneLine(line, fontFamily, size, width); };
    const qsizetype kept = std::min(qsizetype(lines), shown.size());
    QString last = shown.value(kept - 1).trimmed();
    while (!last.isEmpty() && !oneLine(last + Ellipsis))
        last.chop(last.back().isLowSurrogate() ? 2 : 1);
    // The lines are kept as they were broken, so that the cut one stays last.
    QStringList result = shown.mid(0, kept - 1);
    return (result << last.trimmed() + Ellipsis).join('\n');
}

MobileText *fittedText(const QString &text, const QString &fontFamily, qreal size, QRgb color, qreal width,
                       TextAlign align, int lines)
{
    return (new MobileText(text, fontFamily, sizeToFit(text, fontFamily, size, width, lines), color, width, align))
        ->fittedFrom(size);
}

MobileText *boldLabel(const QString &text, qreal size, QRgb color, qreal width, int lines, TextAlign align)
{
    return fittedText(text, Typeface::GillSansBold, size, color, width, align, lines);
}

MobileText *withMiddleAt(MobileText *label, QPointF point)
{
    label->setPos({point.x(), point.y() - label->bounds().center().y()});
    return label;
}
