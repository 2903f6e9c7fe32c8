#pragma once

#include <QObject>
#include <QUrl>

/// The web-analytics tracker: one plain HTTP hit per call, never retried.
/// Without an address the calls are only logged.
class Tracker : public QObject
{
    Q_OBJECT

public:
    Tracker(QUrl address, QString propertyId);

    void trackPage(const QString &page);
    /// An empty label and an absent value are left out of the hit.
    void trackEvent(const QString &category, const QString &action, const QString &label, std::optional<int> value);

signals:
    /// Each call as it is logged: "page NAME" or "event CATEGORY|ACTION|LABEL".
    void tracked(const QString &line);

private:
    using Fields = QList<std::pair<QString, QString>>;

    void send(const QString &line, Fields fields);

    QUrl m_address;
    QString m_propertyId;
};
