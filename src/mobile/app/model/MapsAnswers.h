#pragma once

#include <QString>

#include <optional>

/// What the automatic location reads from the XML answers of the maps services.
namespace MapsAnswers {

/// A code that the answer lacks is empty.
struct Place
{
    QString countryCode;
    QString firstLevelCode;
    QString secondLevelCode;
};

/// None for an answer that is not XML, or whose first result has no address component.
std::optional<Place> readPlace(const QByteArray &xml);

struct Distance
{
    bool isXml = false;
    std::optional<double> metres; ///< none where the service knows no road
};

Distance readDistance(const QByteArray &xml);

} // namespace MapsAnswers
