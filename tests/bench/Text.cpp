#include "bench/Bench.h"
#include "mobile/core/text/FittedText.h"
#include "support/AppDriver.h"

namespace {

/// The time to fit a damaged database text of five million characters into two lines of a savings table, in
/// milliseconds. The label holds its first TextBlock::MaxLength characters, so this is the time of the longest text
/// that any label fits.
const Measure FitLongText("fit_long_text_ms", [] {
    const AppDriver app; // for the typefaces
    const QString text = QString("Double glazing ").repeated(5'000'000 / 15);
    return millisecondsOf([&] { sizeToFit(text, Typeface::GillSans, 30, 300, 2); });
});

} // namespace
