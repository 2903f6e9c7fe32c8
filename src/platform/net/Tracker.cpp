/*
 * Turns each page view or event into a log line, a signal and, where an address is set, one GET
 * with the fields as its query.
 */
#include "platform/net/Tracker.h"

#include "platform/base/Logging.h"
#include "platform/net/Http.h"

Tracker::Tracker(QUrl address, QString propertyId)
    : m_address(std::move(address))
    , m_propertyId(std::move(propertyId))
{
}

void Tracker::trackPage(const QString &page)
{
    send("page " + page, {{"type", "page"}, {"page", page}});
}

void Tracker::trackEvent(const QString &category, const QString &action, const QString &label, std::optional<int> value)
{
    Fields fields{{"type", "event"}, {"category", category}, {"action", action}};
    if (!label.isEmpty())
        fields.append({"label", label});
    // Zero counts as a value and is sent as value=0.
    if (value)
        fields.append({"value", QString::number(*value)});
    send("event " + category + '|' + action + '|' + label, fields);
}

void Tracker::send(const QString &line, Fields fields)
{
    qCDebug(lcAnalytics).noquote() << line;
    emit tracked(line);
    if (m_address.isEmpty())
        return;
    fields.prepend({"property", m_propertyId});
    QUrl hit = m_address;
    // Replaces any query that the address itself holds.
    hit.setQuery(Http::query(fields));
    // No reply is passed, so the tracker never learns how the hit ended.
    Http::get(hit);
}
