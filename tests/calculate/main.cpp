// calculate DBFILE: runs the real models on that database for each JSON object of the input, one a line.
// In:  country, region, sizes [north, east, south, west], summer, windowType, heatingType, tripleDouble,
//      allGlassEqual, area, futurWindows, airco, pack, egyptColor, egyptLightTransmission.
//      What is left out has the region's default.
// Out: products [north, east, south, west] and the figure texts; {} when the calculation ends without figures.

#include "support/ModelHarness.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iostream>

namespace {

using App = ApplicationModel;

enum EgyptQuestion : quint32 { Color = 1, Transparency = 3 };

void describeHouse(ModelHarness &models, const QVariantMap &input)
{
    const auto set = [&]<class Value>(const char *key, void (*setter)(Value)) {
        if (input.contains(key))
            setter(input[key].value<Value>());
    };

    models.chooseLocation(input["country"].toUInt(), input["region"].toUInt());
    set("futurWindows", App::setCurrentFuturWindows);
    if (App::countryId() == CountryId::Brazil)
        models.loadPacks(); // its packs depend on the future windows

    const QVariantList sizes = input["sizes"].toList();
    for (const Facade::Index facade : Facade::All | std::views::take(sizes.size()))
        App::setCurrentSize(facade, sizes[facade].toUInt());
    set("summer", App::setCurrentSummerValue);
    set("windowType", App::setCurrentWindowType);
    set("heatingType", App::setCurrentHeatingType);
    set("tripleDouble", App::setCurrentTripleDouble);
    set("allGlassEqual", App::setCurrentAllGlassEqual);
    set("area", App::setCurrentGroundfloorSize);
    set("airco", App::setCurrentAirco);
    set("pack", App::setCurrentPack);
    if (App::countryId() == CountryId::Egypt) {
        PacksModel::setQuestionValue(Color, input.value("egyptColor", 1).toUInt() - 1);
        PacksModel::setQuestionValue(Transparency, input.value("egyptLightTransmission", 1).toUInt() - 1);
    }
}

QJsonObject outcome(ModelHarness &models, const QVariantMap &input)
{
    try {
        describeHouse(models, input);
    } catch (const std::runtime_error &error) {
        std::cerr << "calculate: " << error.what() << '\n';
        return {};
    }
    const std::optional<Figures> figures = models.calculate();
    if (!figures)
        return {};
    QJsonArray products;
    for (const quint32 id : ModelHarness::products())
        products << qint64(id);
    return {
        {"products", products},
        {"money_1", figures->money_1},
        {"money_30", figures->money_30},
        {"saving_1", figures->saving_1},
        {"saving_30", figures->saving_30},
        {"co2_1", figures->co2_1},
        {"co2_30", figures->co2_30},
        {"car", figures->car},
        {"tree", figures->tree},
        {"comfort_summer", figures->comfort_summer},
    };
}

} // namespace

int main(int argc, char *argv[])
try {
    const QCoreApplication application(argc, argv);
    if (argc != 2)
        throw std::runtime_error("give one argument, the database file");

    ModelHarness models({.databaseFile = QCoreApplication::arguments().last()});
    for (std::string line; std::getline(std::cin, line);) {
        const QByteArray text = QByteArray::fromStdString(line).trimmed();
        if (text.isEmpty())
            continue;
        const QJsonDocument input = QJsonDocument::fromJson(text);
        if (!input.isObject())
            throw std::runtime_error("not a JSON object: " + line);
        const QJsonDocument output(outcome(models, input.object().toVariantMap()));
        std::cout << output.toJson(QJsonDocument::Compact).toStdString() << std::endl;
        models.sql().statements.clear();
        models.takeAnalytics();
    }
    return 0;
} catch (const std::runtime_error &error) {
    std::cerr << "calculate: " << error.what() << '\n';
    return 2;
}
