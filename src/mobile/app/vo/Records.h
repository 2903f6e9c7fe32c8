#pragma once

#include "mobile/app/vo/Ids.h"

#include <QList>
#include <QString>

#include <memory>

// The value records. Fields bear the names of their database columns. A record is shared by reference,
// so a screen may keep one however the models move on. The same row read twice gives two records:
// compare ids, never pointers. Only the fields marked "settable" change, and only through PacksModel.

template<class Record>
using Ref = std::shared_ptr<Record>;
template<class Record>
using RefList = QList<Ref<Record>>;

/// The first record with that id, or null.
template<class Record>
Ref<Record> findById(const RefList<Record> &records, quint32 id)
{
    const auto found = std::ranges::find_if(records, [id](const Ref<Record> &each) { return each->id == id; });
    return found != records.end() ? *found : nullptr;
}

template<class Record>
quint32 idOf(const Ref<Record> &record)
{
    return record ? record->id : 0;
}

struct Language
{
    quint32 id = 0;
    QString name;
    QString code;
};

struct Country
{
    quint32 id = 0;
    QString name;
    QString country_code;
    bool hasTripleDoubleOption = false;
    bool hasAllGlassEqualOption = false;
    bool hasHouseTypeOption = false;
    bool hasAircoOption = false;
    QString valuta; ///< the money template; its first "*" stands for the amount
    double conversion = 0;
    quint32 type = 0;
    quint32 pack_id = 0; ///< settable: the advised pack
    double x_cor = 0;    ///< the top-left corner of the country's shape on its continent's map
    double y_cor = 0;
    quint32 dbSolution1 = 0;
    quint32 dbSolution2 = 0;
    quint32 dbSolution3 = 0;
    bool isRatr = false;

    Continent continent_id() const;
    bool hasPacks() const { return type >= CountryType::Packs; }
};

struct Region
{
    quint32 id = 0;
    QString name;
    QString region_code;
    quint32 nrv_region_id = 0; ///< the climate region
    quint32 n_size = 0;        ///< the default window sizes
    quint32 e_size = 0;
    quint32 s_size = 0;
    quint32 w_size = 0;
    quint32 s_id = 0; ///< the default summer level
};

struct City
{
    quint32 id = 0;
    QString name;
};

struct HouseType
{
    quint32 id = 0;
    QString name;
    quint32 size = 0;
};

/// An option of any pick list whose label is a key of the text table.
struct Heating
{
    quint32 id = 0;
    QString key;

    QString name() const;
};

struct PackBenefit
{
    quint32 id = 0;
    quint32 benefit_id = 0;
    quint32 value = 0; ///< 0 not given, 1 given, 2 given at the higher level
    quint32 weight = 0;
};

struct Pack
{
    quint32 id = 0;
    QString name;
    quint32 value = 0; ///< the rank among the country's packs
    quint32 lang_id = 0;
    QString description;
    QString description_lang;
    QString description_lang2;
    RefList<PackBenefit> benefits; ///< settable
    quint32 score = 0;             ///< settable
};

struct PackAvailability
{
    quint32 pack_id = 0;
    quint32 value = 0;
};

struct Benefit
{
    quint32 id = 0;
    QString experience;
    QString app;
    bool active = true;                       ///< settable: offered in the current country
    QList<PackAvailability> packAvailability; ///< settable
    quint32 position = 0;                     ///< settable: from 1, in the carousels

    /// The key of the benefit's name and of its icon, and the stem of its other keys.
    QString key() const { return "ben_" + QString::number(id); }
    QString name() const;
};

struct Question
{
    quint32 id = 0;
    quint32 benefit_id = 0;
    quint32 selector_type = 0;
    QString question_1;
    QString question_2;
    QString answer_1;
    QString answer_2;
    QString answer_3;
    QString answer_4;
    quint32 value = 0; ///< settable: the chosen answer, from 0
};

/// The glazing proposed for one façade, and the house's needs before and after.
struct Result
{
    quint32 id = 0;
    QString name;
    QString color; ///< six hexadecimal digits
    QString url;   ///< the product code: picture key and page name
    quint32 window_type_id = 0;
    quint32 power = 0;
    double heating = 0;
    double nrv_heating = 0;
    quint32 summer_comfort = 0;
    quint32 summer_comfort_nrv = 0;
    double cooling = 0;
    double nrv_cooling = 0;

    /// The same product with all values 0, as for a façade without windows.
    Result nullified() const { return {id, name, color, url, window_type_id, power}; }
};

struct HeatingSettings
{
    quint32 id = 0;
    double price = 0;
    double emmission = 0;
    double conversion = 0;
    double heating_yield = 0;
    double cooling_yield = 0;
    double price_coefficient = 0;
};

/// A glazing of the acoustic simulator.
struct DBSolution
{
    quint32 id = 0;
    QString name;
    QString url; ///< the stem of its files
    quint32 ratr = 0;
    quint32 rw = 0;
    quint32 thickness = 0;
};
