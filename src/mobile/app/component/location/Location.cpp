/*
 * Offers country, region and city as three dropdowns, all made by one template from a Level of
 * functions. A tap opens a popup with the level's records; the chosen id is looked up in the
 * database, the rows become a record, and the model takes it. The labels are not set by the choice
 * itself but read again when the model emits locationInit.
 */
#include "mobile/app/component/location/Location.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/factory/VOFactory.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/DataModel.h"
#include "mobile/app/view/popup/DDPopup.h"
#include "mobile/core/text/MobileText.h"
#include "mobile/core/view/OverlayManager.h"

/// Where one of the three lists gets its records, and where its choice goes.
template<class Record>
struct Location::Level
{
    QString title;
    RefList<Record> (*records)();
    Ref<Record> (*current)();
    // This and `choose` are member pointers, which std::invoke calls on the database and the
    // model. The other three functions need no object.
    void (DataModel::*query)(const RowsCallback &, quint32);
    Ref<Record> (*toRecord)(const Rows &);
    void (ApplicationModel::*choose)(const Ref<Record> &);
};

Location::Location()
{
    using Model = ApplicationModel;
    addLevel<Country>({lang().country, Model::countries, Model::currentCountry, &DataModel::getCountry,
                       VOFactory::objectToCountry, &Model::setCountry},
                      0);
    addLevel<Region>({lang().region, Model::regions, Model::currentRegion, &DataModel::getRegion,
                      VOFactory::objectToRegion, &Model::setRegion},
                     190);
    addLevel<City>(
        {lang().city, Model::cities, Model::currentCity, &DataModel::getCity, VOFactory::objectToCity, &Model::setCity},
        380);
}

template<class Record>
void Location::addLevel(const Level<Record> &level, qreal y)
{
    // Asks for the current record at each call, so one lambda serves the first label and every
    // later refresh. A dash stands where nothing is chosen.
    const auto name = [current = level.current] { return current() ? current()->name : QString("-"); };
    addChild(new MobileText(level.title, Typeface::GillSans, 32, Palette::Body), {0, y});
    DropdownButton *button = addChild(new DropdownButton(500, 82, name()), {0, y + 60});
    // `level` is captured by copy, because the constructor passes a temporary that is gone by the
    // time of a tap.
    onTap(button, [this, level] { openList(level); });
    listen(ApplicationModel::app(), &ApplicationModel::locationInit, [button, name] { button->setLabels({name()}); });
}

template<class Record>
void Location::openList(const Level<Record> &level)
{
    const auto apply = [level](const Rows &rows) {
        // Rows that give no record leave the choice as it was. The popup is hidden either way.
        if (const Ref<Record> record = level.toRecord(rows))
            std::invoke(level.choose, ApplicationModel::app(), record);
        hidePopup();
    };
    showPopup(new DDPopup(level.title, level.records(), idOf(level.current()), [this, level, apply](quint32 id) {
        // The popup hands back only an id, so the record is fetched before the model gets it. The
        // callback is tied to this component's lifetime().
        std::invoke(level.query, DataModel::db(), RowsCallback(lifetime(), apply), id);
    }));
}
