#include "mobile/app/view/Destinations.h"

#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "platform/base/Logging.h"

namespace {

QList<Destination> table;

ViewClass classOf(Screen screen)
{
    const auto found = std::ranges::find(table, screen, &Destination::screen);
    if (found == table.end())
        return {};
    return Globals::isTablet() ? found->tablet : found->phone;
}

/// The tablet's location screen has a class for each orientation. The one that fits is built at once, and not
/// the other only to hand over, which would report the screen twice.
Screen inThisOrientation(Screen screen)
{
    if (screen == Screen::Location && Globals::isTablet() && !Globals::isLandscape())
        return Screen::LocationPortrait;
    if (screen == Screen::LocationPortrait && Globals::isLandscape())
        return Screen::Location;
    return screen;
}

} // namespace

void setDestinations(QList<Destination> destinations)
{
    table = std::move(destinations);
}

void showScreen(Screen screen)
{
    if (const ViewClass viewClass = classOf(inThisOrientation(screen)); viewClass.create)
        ViewContainer::instance()->showView(viewClass);
    else
        qCWarning(lcApp) << "This device has no class for screen" << int(screen);
}

bool isShown(Screen screen)
{
    return ViewContainer::currentView() == classOf(screen).qualifiedName();
}

void loadOfferThenShowHome()
{
    ViewContainer::instance()->waitFor(PacksModel::p(), &PacksModel::loaded, showHome);
    PacksModel::p()->loadPacks();
}

void showHomeWithOffer()
{
    if (!PacksModel::matchesLocation())
        return loadOfferThenShowHome();
    // A confirmation that is still loading the same offer would show a second home.
    ViewContainer::instance()->waitFor(PacksModel::p(), &PacksModel::loaded, [] {});
    showHome();
}
