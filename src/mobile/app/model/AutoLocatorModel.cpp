/*
 * Finds the user's country, region and nearest city in two stages. autolocate() obtains a position
 * from the sensor, and once latlongFound() has come, findLocation() takes it through the map
 * service and the database. All waiting hangs on m_step: renewing or ending it drops every answer
 * still due, so a search ends with one signal, for success or for the kind of error.
 */
#include "mobile/app/model/AutoLocatorModel.h"

#include "mobile/app/factory/VOFactory.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/DataModel.h"
#include "mobile/app/model/MapsAnswers.h"
#include "mobile/core/Globals.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"

#include <QLocale>

namespace {

constexpr Milliseconds PositionTimeout = 30s;
constexpr Milliseconds PositionInterval = 100ms;
constexpr Milliseconds PauseBeforeCities = 300ms;

PositionSensor &sensor()
{
    return Device::instance()->positionSensor();
}

} // namespace

void AutoLocatorModel::autolocate()
{
    QObject *wait = m_step.renew();
    if (!Globals::online()) {
        emit connectionError();
        return;
    }
    // Connected before start(), because the sensor may answer inside that call.
    connect(&sensor(), &PositionSensor::updated, wait, [this](GeoPosition position) {
        m_latitude = position.latitude;
        m_longitude = position.longitude;
        endWait(true);
    });
    if (!sensor().start(PositionInterval))
        return endWait(false);
    if (!m_step.context())
        return; // the sensor has answered at once
    // Serves a refusal that comes later; a failed start has been handled through its return value.
    connect(&sensor(), &PositionSensor::refused, wait, [this] { endWait(false); });
    // A position may remain from a search that failed later on.
    Clock::after(PositionTimeout, wait, [this] { endWait(!std::isnan(m_latitude)); });
}

void AutoLocatorModel::endWait(bool hasPosition)
{
    // Ended first, which cuts off the sensor's signals and the timeout, so no second outcome can
    // follow. The sensor stops before the signal, so a listener may start a new search at once.
    m_step.end();
    sensor().stop();
    if (hasPosition)
        emit latlongFound();
    else
        emit locationError();
}

void AutoLocatorModel::findLocation()
{
    // A statement that fails never answers, and the screen would wait for ever.
    once(SqlEngine::instance(), &SqlEngine::failed, m_step.renew(), [this] { fail(&AutoLocatorModel::locationError); });
    // Clears what a dropped search has left, above all a nearest city that would compete with the
    // new ones.
    m_search = {};
    ask("geocode", {{"latlng", positionText()}}, [this](const QByteArray &answer) { findCountry(answer); });
}

void AutoLocatorModel::fail(void (AutoLocatorModel::*error)())
{
    // Ended before the signal, so that a search started by a listener isn't ended along with this
    // one.
    m_step.end();
    emit(this->*error)();
}

QString AutoLocatorModel::positionText() const
{
    // The 'f' format avoids exponents: 0.00001 would otherwise become 1e-05. The decimal sign is a
    // point in every locale, which keeps the comma free as the separator.
    const auto text = [](double degrees) { return QString::number(degrees, 'f', QLocale::FloatingPointShortest); };
    return text(m_latitude) + ',' + text(m_longitude);
}

void AutoLocatorModel::ask(const QString &service, Query query, const std::function<void(const QByteArray &)> &then)
{
    QUrl url = Globals::config().serviceUrl(Config::MapsHost, "/maps/api/" + service + "/xml");
    query.append({{"sensor", "false"}, {"language", "en"}});
    url.setQuery(Http::query(query));
    Http::get(url, {m_step.context(), [this, then](const Http::Body &body) {
                        // No body counts as a connection error; judging the content of a body is
                        // left to `then`.
                        body ? then(*body) : fail(&AutoLocatorModel::connectionError);
                    }});
}

void AutoLocatorModel::findCountry(const QByteArray &answer)
{
    const std::optional<MapsAnswers::Place> place = MapsAnswers::readPlace(answer);
    if (!place)
        return fail(&AutoLocatorModel::locationError);

    // The second level comes first, as findRegion() tries the codes in this order. Empty codes are
    // dropped, so an answer with only a first level costs one query.
    QStringList regionCodes{place->secondLevelCode, place->firstLevelCode};
    regionCodes.removeAll(QString());
    const auto take = [this, regionCodes](const Rows &rows) {
        m_search.country = VOFactory::objectToCountry(rows);
        m_search.country ? findRegion(regionCodes) : fail(&AutoLocatorModel::locationError);
    };
    DataModel::db()->getCountryByCode({m_step.context(), take}, place->countryCode);
}

// Tries one code per call and passes the rest on. The search fails when none is left.
// m_search.country must be set.
void AutoLocatorModel::findRegion(const QStringList &codes)
{
    if (codes.isEmpty())
        return fail(&AutoLocatorModel::locationError);
    const auto take = [this, codes](const Rows &rows) {
        m_search.region = VOFactory::objectToRegion(rows);
        if (m_search.region)
            Clock::after(PauseBeforeCities, m_step.context(), [this] { loadCities(); });
        else
            findRegion(codes.mid(1));
    };
    DataModel::db()->getRegionByCodeAndCountry({m_step.context(), take}, codes.first(), m_search.country->id);
}

void AutoLocatorModel::loadCities()
{
    const auto take = [this](const Rows &rows) {
        m_search.unmeasured = VOFactory::objectToCities(rows);
        measureNextCity();
    };
    DataModel::db()->getCitiesForRegion({m_step.context(), take}, m_search.region->id);
}

// Measures one city per request and calls itself after each answer until the list is empty. A city
// without a distance is passed over, but an answer that isn't XML ends the whole search.
void AutoLocatorModel::measureNextCity()
{
    if (m_search.unmeasured.isEmpty())
        return m_search.nearest ? applyLocation() : fail(&AutoLocatorModel::locationError);

    const Ref<City> city = m_search.unmeasured.takeLast();
    const Query query{{"origins", city->name + ',' + m_search.country->name}, {"destinations", positionText()}};
    ask("distancematrix", query, [this, city](const QByteArray &answer) {
        const MapsAnswers::Distance distance = MapsAnswers::readDistance(answer);
        if (!distance.isXml)
            return fail(&AutoLocatorModel::locationError);
        // The strict comparison keeps the city measured first on a tie. Cities are taken from the
        // end, so distances of 3000, 3000 and 5000 make the second in the list the nearest.
        if (distance.metres && (!m_search.nearest || *distance.metres < m_search.nearestDistance)) {
            m_search.nearest = city;
            m_search.nearestDistance = *distance.metres;
        }
        measureNextCity();
    });
}

void AutoLocatorModel::applyLocation()
{
    // From here on a failing statement, perhaps one of those setLocalisation() starts, no longer
    // counts as a failure of this search.
    m_step.end();
    const Search found = std::exchange(m_search, {});
    {
        // The block closes the store before setLocalisation(), whose chain reads these three ids
        // back.
        SettingsStore store = Globals::sharedData();
        store.setValue(StoreKey::Country, found.country->id);
        store.setValue(StoreKey::Region, found.region->id);
        store.setValue(StoreKey::City, found.nearest->id);
    }
    ApplicationModel::app()->setLocalisation(found.country);
    emit locationFound();
    // Back to NaN, which the timeout in autolocate() takes as having no position, so a finished
    // search can't supply the next one's.
    m_latitude = m_longitude = qQNaN();
}
