/*
 * Mails the current calculation to an address typed into the panel. accept() goes on only when no
 * mail is under way, the address passes isMail(), the device is online and a full result exists;
 * it then packs the arguments and sends the request. Success closes the panel, and failure leaves
 * it open with a line of text.
 */
#include "mobile/app/component/dealer/Share.h"

#include "mobile/app/factory/NameFactory.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/core/Globals.h"
#include "mobile/core/data/AMFRequest.h"
#include "mobile/core/text/InputText.h"
#include "mobile/core/view/OverlayManager.h"

#include <QRegularExpression>

namespace {

using App = ApplicationModel;

/// The gateway takes these by position.
QVariantList sendMailArguments(const QString &address)
{
    // A value added or moved here shifts the ones behind it. hasResult() must have been true
    // before, since the city and the facades' results are followed without a test.
    QVariantList arguments{address, App::language().toLower(), App::currentCountry()->name, App::currentRegion()->name,
                           App::currentCity()->name};
    for (const Facade::Index facade : Facade::All)
        arguments << NameFactory::idToWindowsize(App::currentSize(facade));
    arguments << NameFactory::idToSummerValue(App::currentSummerValue())
              << NameFactory::idToWindowType(App::currentWindowType())
              << NameFactory::idToHeatingName(App::currentHeatingType())
              << QString::number(App::currentGroundfloorSize()) + countryRules().areaUnit();

    const Figures &figures = CalculatorModel::figures();
    arguments << figures.money_1 << figures.money_30 << figures.saving_1 << figures.saving_30 << figures.co2_1
              << figures.co2_30 << figures.car << figures.comfort_summer;

    // Both loops over the results use the order of Facade::All, as the sizes above do, so the
    // entries of one facade can be matched by their place.
    for (const Facade::Index facade : Facade::All) {
        const Result &glazing = *CalculatorModel::result(facade);
        arguments << QVariantMap{{"name", glazing.name},
                                 {"color", glazing.color},
                                 {"url", glazing.url},
                                 {"window_type_id", glazing.window_type_id}};
    }
    for (const Facade::Index facade : Facade::All)
        arguments << NameFactory::idToWindowType(CalculatorModel::result(facade)->window_type_id);

    // The dealer's seven values come last, so leaving them out shifts nothing else.
    if (const DealerSettings &dealer = Globals::dealerSettings(); dealer.showDealerInfo) {
        arguments << "yes" << dealer.dealerName << dealer.dealerAddress << dealer.dealerTown << dealer.dealerTel
                  << dealer.dealerSite << dealer.dealerMail;
    }
    return arguments;
}

// Guards the city and the facades' results, which sendMailArguments() follows.
bool hasResult()
{
    return App::currentCity() && std::ranges::all_of(Facade::All, [](Facade::Index facade) {
               return CalculatorModel::result(facade) != nullptr;
           });
}

} // namespace

Share::Share()
    // The sheet runs on below the screen's edge, for the panel may rise further to say that a mail failed.
    : MailPanel(310, scaledPoolBmp("MailbgImage", {0, 50, int(ContentWidth), 240}, ContentWidth, BandHeight),
                lang().mailTitle)
{
}

bool Share::isMail(const QString &text)
{
    static const QRegularExpression start(R"(^[A-Za-z0-9_.+-]+@[A-Za-z0-9][A-Za-z0-9-]+[A-Za-z0-9]\.[A-Za-z]{2,6})");
    // The first pattern is tied to the start only and ignores what comes after the address. This
    // one searches the whole text, so a line break behind a good address is still refused.
    static const QRegularExpression control(R"([\p{Cc}\p{Zl}\p{Zp}])");
    return text.contains(start) && !text.contains(control);
}

void Share::accept()
{
    // The QPointer clears itself when the request is deleted, so neither callback has to reset it
    // before Send works again.
    if (m_sending)
        return;
    const QString address = field().text();
    if (!isMail(address))
        return field().error();
    if (!Globals::online() || !hasResult())
        return;

    // A mark left by error() on an earlier try goes once a send really starts.
    field().noError();
    const auto mailSent = [this](const QVariant &) {
        hidePopup();
        close();
    };
    // Both callbacks capture `this`, and the user can close the panel while the mail is under way.
    // The lifetime() handed over with each ties it to the panel.
    m_sending = new AMFRequest({lifetime(), mailSent}, "Service.sendMail", sendMailArguments(address),
                               {lifetime(), [this] { showFailure(lang().mailFailed); }});
}
