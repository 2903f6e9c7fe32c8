#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicComponent.h"

// Angles are bearings: degrees clockwise from the rose's north. Unturned, a quarter or a label
// covers the sector from 0 to 90.

struct RoseLabel
{
    int bearing;
    Facade::Index facade; ///< whose glazing it names

    bool operator==(const RoseLabel &) const = default;
};

/// Where the labels stand for these products. Neighbouring façades with the same product share one.
QList<RoseLabel> roseLabels(const PerFacade<quint32> &productIds);

/// One coloured quarter of the rose.
class CompassPart : public BasicComponent
{
public:
    CompassPart(qreal radius, const QColor &color, QString url);

    QString url() const { return m_url; }

private:
    QString m_url;
};

/// One label: the product's name and its kind of glazing. Touches fall through it.
class CompassTextPart : public BasicComponent
{
public:
    CompassTextPart(QString url, quint32 windowType);

    QString url() const { return m_url; }

private:
    QString m_url;
};

/// The rose about its centre: the glazing of each façade as a quarter that opens the product's sheet.
/// It turns against the device, so that its north points north.
class Compass : public BasicComponent
{
public:
    explicit Compass(qreal radius = 260);

    /// Shows the newest proposals.
    void refresh();

private:
    void addQuarter(Facade::Index facade, const Result &result);
    void addPartitions(const PerFacade<quint32> &productIds);
    void followHeading();
    void openSheet(const QString &url);

    qreal m_radius;
    Sprite *m_parts;
};
