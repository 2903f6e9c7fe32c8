/*
 * Moves the reseller settings between the fields of DealerSettings, the settings store and the
 * application's page in the system settings. Two tables, one for flags and one for texts, tie each
 * field to its key in the other two places, and the functions loop over both tables instead of
 * naming fields. The store path goes through readFrom(), writeTo() and fillIn(); SettingsBundle
 * takes the other path and writes straight into the copy that Globals holds.
 */
#include "mobile/core/DealerSettings.h"

#include "mobile/core/Globals.h"

namespace {

template<class T>
struct Field
{
    T DealerSettings::*member;
    const char *storeKey;
    const char *systemEntry;
};

// A row added here is read, written, listed and filled in without further code; its default stays
// with the field in the header.
constexpr Field<bool> Flags[] = {
    {&DealerSettings::showDealerLocator, "showDealerLocator", "locator_preference"},
    {&DealerSettings::showDealerInfo, "showDealerInfo", "dealer_info_preference"},
};

constexpr Field<QString> Texts[] = {
    {&DealerSettings::dealerName, "dealerName", "name_preference"},
    {&DealerSettings::dealerAddress, "dealerAddress", "address_preference"},
    {&DealerSettings::dealerTown, "dealerTown", "town_preference"},
    {&DealerSettings::dealerTel, "dealerTel", "telephone_preference"},
    {&DealerSettings::dealerSite, "dealerSite", "site_preference"},
    {&DealerSettings::dealerMail, "dealerMail", "mail_preference"},
    {&DealerSettings::dealerOther, "dealerOther", "other_preference"},
};

} // namespace

// Replaces every default of the header with the store's answer, so on a first run Globals calls
// fillIn() beforehand.
DealerSettings DealerSettings::readFrom(const SettingsStore &store)
{
    DealerSettings settings;
    for (const auto &flag : Flags)
        settings.*flag.member = store.value(flag.storeKey).toBool();
    for (const auto &text : Texts)
        settings.*text.member = store.value(text.storeKey).toString();
    return settings;
}

QStringList DealerSettings::storeKeys()
{
    QStringList keys;
    for (const auto &flag : Flags)
        keys << flag.storeKey;
    for (const auto &text : Texts)
        keys << text.storeKey;
    return keys;
}

void DealerSettings::writeTo(SettingsStore &store) const
{
    for (const auto &flag : Flags)
        store.setValue(flag.storeKey, this->*flag.member);
    for (const auto &text : Texts)
        store.setValue(text.storeKey, this->*text.member);
}

// The test is for the key, not the value: a stored false or an empty text counts as present and
// stays.
void DealerSettings::fillIn(SettingsStore &store) const
{
    for (const auto &flag : Flags) {
        if (!store.contains(flag.storeKey))
            store.setValue(flag.storeKey, this->*flag.member);
    }
    for (const auto &text : Texts) {
        if (!store.contains(text.storeKey))
            store.setValue(text.storeKey, this->*text.member);
    }
}

// Needs the Globals instance, and must run after Globals::initApp(), which replaces the same
// settings with those of the store.
SettingsBundle::SettingsBundle()
{
    QVariantHash defaults;
    // The flags' defaults come from a fresh DealerSettings: true for locator_preference, false for
    // dealer_info_preference. The texts are given none.
    for (const auto &flag : Flags)
        defaults.insert(flag.systemEntry, DealerSettings().*flag.member);

    const SystemSettings page(defaults);
    DealerSettings &settings = Globals::dealerSettings();
    for (const auto &flag : Flags)
        settings.*flag.member = page.flag(flag.systemEntry);
    for (const auto &text : Texts)
        settings.*text.member = page.text(text.systemEntry);
}
