/*
 * Sorts a link by its scheme and passes, rebuilds or refuses it. SystemLink::from() bounds the
 * length first, then hands mail and telephone links to functions that check the decoded parts and
 * encode them again. What is left out is named in `refused`, with quoted parts made printable by
 * loggable().
 */
#include "platform/web/SystemLink.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

constexpr qsizetype LongestLocalPart = 64;
constexpr qsizetype LongestDomain = 253;
constexpr qsizetype LongestLine = 500;  // a subject or a body
constexpr qsizetype LongestLink = 4096; // far more than a real one; a system opener may fail on longer ones
constexpr qsizetype LongestNumber = 32; // fifteen digits at most, and their separators
constexpr qsizetype LoggedLength = 40;  // of a refused part

/// A refused part as the log may show it: printable ASCII, cut short.
QString loggable(const QString &part)
{
    // Line breaks turn into "?" too, so a refused part cannot begin a line of its own in the log.
    QString shown;
    for (const QChar letter : part.first(std::min(part.size(), LoggedLength)))
        shown += letter >= ' ' && letter <= '~' ? letter : QChar('?');
    return '"' + shown + (part.size() > LoggedLength ? "…\"" : "\"");
}

bool isMailAddress(const QString &address)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"([A-Za-z0-9._+'-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
                                            R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+)"));
    const qsizetype at = address.indexOf('@');
    return form.match(address).hasMatch() && at <= LongestLocalPart && address.size() - at - 1 <= LongestDomain;
}

/// Without controls, and without the invisible format characters that would turn a subject's text around.
bool isOneLine(const QString &text)
{
    // Line feeds count as controls, but the line and paragraph separators have Unicode categories
    // of their own and must be named.
    return text.size() <= LongestLine && std::ranges::none_of(text, [](QChar letter) {
               return letter.category() == QChar::Other_Control || letter.category() == QChar::Other_Format
                   || letter == QChar::LineSeparator || letter == QChar::ParagraphSeparator;
           });
}

SystemLink mailLink(const QUrl &link)
{
    SystemLink result;
    const QString address = link.path(QUrl::FullyDecoded);
    if (!isMailAddress(address)) {
        result.refused << "a mail link to " + loggable(address);
        return result;
    }
    // Besides characters that are never encoded, a matching address can hold only these three, so
    // it comes through unchanged.
    QString rebuilt = "mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(address, "@+'"));
    QStringList kept;
    for (const auto &[key, value] : QUrlQuery(link).queryItems(QUrl::FullyDecoded)) {
        const QString name = key.toLower();
        const bool isText = name == "subject" || name == "body";
        if (!isText)
            result.refused << "the header " + loggable(key);
        else if (kept.contains(name))
            result.refused << "a second " + name;
        else if (!isOneLine(value))
            result.refused << "a " + name + " of more than one line or " + QString::number(LongestLine)
                    + " characters, or with invisible characters";
        else
            rebuilt +=
                (rebuilt.contains('?') ? '&' : '?') + name + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
        // Noted even when its value was refused, so a later header of the same name, in whatever
        // case, cannot take its place.
        if (isText)
            kept << name;
    }
    if (link.hasFragment())
        result.refused << "the fragment " + loggable(link.fragment(QUrl::FullyDecoded));
    result.url = QUrl(rebuilt, QUrl::StrictMode);
    return result;
}

SystemLink telephoneLink(const QUrl &link)
{
    // Separators alone do not match, as one digit is required. "+32 (0)2" does, and is passed on
    // as "tel:+32%20(0)2". Unlike in a mail link, a query or fragment refuses the whole link.
    static const QRegularExpression number(QRegularExpression::anchoredPattern(R"(\+?[0-9 ().-]*[0-9][0-9 ().-]*)"));
    const QString dialled = link.path(QUrl::FullyDecoded);
    SystemLink result;
    if (dialled.size() > LongestNumber || !number.match(dialled).hasMatch() || link.hasQuery() || link.hasFragment())
        result.refused << "a telephone link to "
                + loggable(dialled + (link.hasQuery() ? '?' + link.query(QUrl::FullyDecoded) : QString()));
    else
        result.url = QUrl("tel:" + QString::fromLatin1(QUrl::toPercentEncoding(dialled, "+()")), QUrl::StrictMode);
    return result;
}

} // namespace

SystemLink SystemLink::from(const QUrl &link)
{
    // Measured as encoded, where a single "é" counts as the six characters "%C3%A9".
    if (const qsizetype length = link.toEncoded().size(); length > LongestLink)
        return {{}, {QString("a link of more than %1 characters (%2)").arg(LongestLink).arg(length)}};
    const QString scheme = link.scheme().toLower();
    if (scheme == "http" || scheme == "https")
        return {link, {}};
    if (scheme == "mailto")
        return mailLink(link);
    if (scheme == "tel")
        return telephoneLink(link);
    return {{}, {"an address of the kind " + loggable(scheme)}};
}
