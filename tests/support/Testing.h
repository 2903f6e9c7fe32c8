#pragma once

// What a test of the running application includes.

#include "support/AppDriver.h"

#include <gmock/gmock.h>

/// The application on the small fixture database, at home in a pack country.
inline AppSetup smallWorld(Layout layout = AndroidTablet, quint32 country = CountryId::Belgium)
{
    return {.layout = layout, .country = country, .database = fixture("small.sql")};
}

/// The base of a suite that runs once per layout: see ON_TABLET_AND_PHONE and ON_EVERY_LAYOUT.
class LayoutTest : public testing::TestWithParam<Layout>
{
protected:
    static bool onPhone() { return GetParam().isPhone(); }
    /// The name of a screen's class on this device.
    static QString twin(const QString &tabletView) { return onPhone() ? "Smart_" + tabletView : tabletView; }
};

#define ON_TABLET_AND_PHONE(Suite) INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(AndroidTablet, AndroidPhone))
#define ON_EVERY_LAYOUT(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(AndroidTablet, IosTablet, AndroidPhone, IosPhone))
