/*
 * Picks a few values out of an XML answer by walking down named elements with a forward-only
 * reader. Both entry points parse the whole text once before they use it, so an answer cut off
 * halfway yields nothing instead of a partial place or distance. A second reader then goes one
 * level deeper with each successful call of enter.
 */
#include "mobile/app/model/MapsAnswers.h"

#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace {

bool isWellFormed(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

/// Moves into the next child with that name; false at the end of the current element.
bool enter(QXmlStreamReader &reader, QStringView name)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == name)
            return true;
        reader.skipCurrentElement();
    }
    return false;
}

// When a name occurs twice the first text counts: the types country and then political make a
// country. The reader ends behind the component, so the caller can go on to the next sibling.
void readComponent(QXmlStreamReader &reader, MapsAnswers::Place &place)
{
    QHash<QString, QString> firstOfName;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        if (!firstOfName.contains(name))
            firstOfName.insert(name, text);
    }
    const QString type = firstOfName.value("type");
    const QString code = firstOfName.value("short_name");
    if (type == "country")
        place.countryCode = code;
    else if (type == "administrative_area_level_1")
        place.firstLevelCode = code;
    else if (type == "administrative_area_level_2")
        place.secondLevelCode = code;
}

} // namespace

std::optional<MapsAnswers::Place> MapsAnswers::readPlace(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    if (!isWellFormed(xml) || !reader.readNextStartElement() || !enter(reader, u"result"))
        return {};
    Place place;
    bool hasComponent = false;
    // A component of an unused type counts as well, so a place may come back with empty codes.
    for (; enter(reader, u"address_component"); hasComponent = true)
        readComponent(reader, place);
    return hasComponent ? std::optional(place) : std::nullopt;
}

MapsAnswers::Distance MapsAnswers::readDistance(const QByteArray &xml)
{
    if (!isWellFormed(xml))
        return {};
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    for (const char16_t *name : {u"row", u"element", u"distance", u"value"}) {
        if (!enter(reader, name))
            return {true, {}};
    }
    bool isNumber = false;
    const double metres = reader.readElementText(QXmlStreamReader::SkipChildElements).toDouble(&isNumber);
    return {true, isNumber && std::isfinite(metres) && metres >= 0 ? std::optional(metres) : std::nullopt};
}
