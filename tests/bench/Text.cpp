#include "bench/Bench.h"
#include "mobile/core/text/FittedText.h"
#include "support/AppDriver.h"

namespace {

/// The time to fit a database text of 200,000 characters into two lines of a savings table, in milliseconds.
const Measure FitLongText("fit_long_text_ms", [] {
    const AppDriver app; // for the typefaces
    const QString text = QString("Double glazing ").repeated(200'000 / 15);
    return millisecondsOf([&] { sizeToFit(text, Typeface::GillSans, 30, 300, 2); });
});

} // namespace
