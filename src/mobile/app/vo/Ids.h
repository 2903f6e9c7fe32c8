#pragma once

#include <QtGlobal>

#include <array>

// The ids and codes of the database that carry rules of their own.

namespace CountryId {
enum : quint32 {
    Belgium = 1,
    Luxembourg,
    Netherlands,
    France,
    Spain,
    Portugal,
    Italy,
    Sweden,
    England,
    Wales,
    Scotland,
    Ireland,
    Switzerland,
    Germany,
    Poland,
    Austria,
    Slovakia,
    Czechia,
    Romania,
    Greece,
    Denmark,
    Norway,
    Finland,
    Canada,
    India,
    Russia,
    Korea,
    Lithuania,
    Latvia,
    Egypt,
    Brazil,
    Mexico,
    Estonia,
};
static_assert(Canada == 24 && Mexico == 32);
} // namespace CountryId

namespace CountryType {
enum : quint32 {
    Detailed = 1,   ///< a product per façade, from detailed options
    Candidates = 2, ///< one product, chosen among candidates
    Packs = 3,      ///< packs, with a product per façade
    HousePacks = 4, ///< packs, with one product for the whole house
};
} // namespace CountryType

namespace LanguageId {
enum : quint32 {
    English = 1,
    Spanish = 3,
    Portuguese = 8,
    Romanian = 10,
    IndianEnglish = 18,
    Korean,
    Russian,
    Lithuanian,
    Latvian,
};
} // namespace LanguageId

namespace BenefitId {
enum : quint32 {
    EnergySavings = 1,
    SummerComfort,
    WinterComfort,
    AcousticComfort,
    Daylight,
    Privacy,
    Safety,
    Security,
    EasyMaintenance,
    Design,
    UvProtection,
};
} // namespace BenefitId

namespace HeatingType {
enum : quint32 { Electric = 1, Gas, Oil };
}

namespace WindowType {
enum : quint32 { None, Single, Double, Triple };
}

namespace WindowSizeCode {
enum : quint32 { None, Small, Medium, Large, ExtraLarge };
}

namespace SummerLevel {
enum : quint32 { Low = 1, Medium, High };
}

namespace FuturWindows {
enum : quint32 { Basic = 1, AdvancedNeutral, AdvancedBlue, AdvancedGreen };
}

enum class Continent { Europe = 1, Asia, America, Africa };

/// Indexes a PerFacade; the database's orientation id is one more.
namespace Facade {
enum Index : size_t { North, East, South, West };
inline constexpr std::array All{North, East, South, West};
} // namespace Facade

template<class T>
using PerFacade = std::array<T, 4>;
