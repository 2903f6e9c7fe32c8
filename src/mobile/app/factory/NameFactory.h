#pragma once

#include <QString>

/// The shown text of a house parameter's code, in the current language; empty for an unknown code.
namespace NameFactory {

QString idToHeatingName(quint32 id);
QString idToComfortName(quint32 id);
QString idToSummerValue(quint32 id);
QString idToWindowsize(quint32 id);
QString idToWindowType(quint32 id);

} // namespace NameFactory
