/*
 * Turns the ids of records into words for display, from the option lists or from the current
 * texts. An id that has no name gives an empty string instead of an error.
 */
#include "mobile/app/factory/NameFactory.h"

#include "mobile/app/model/ApplicationModel.h"

namespace {

QString optionName(const RefList<Heating> &options, quint32 id)
{
    const Ref<Heating> option = findById(options, id);
    return option ? option->name() : QString();
}

} // namespace

QString NameFactory::idToHeatingName(quint32 id)
{
    return optionName(ApplicationModel::heatings(), id);
}

QString NameFactory::idToComfortName(quint32 id)
{
    return optionName(ApplicationModel::comforts(), id);
}

QString NameFactory::idToSummerValue(quint32 id)
{
    // The ids count from 1, so an empty entry holds place 0: 2 gives medium. value() returns an
    // empty string past the end, as for 4.
    return QStringList{{}, lang().low, lang().medium, lang().high}.value(id);
}

QString NameFactory::idToWindowsize(quint32 id)
{
    return QStringList{{}, lang().small, lang().medium, lang().large, lang().xlarge}.value(id);
}

QString NameFactory::idToWindowType(quint32 id)
{
    return QStringList{{}, lang().single, lang().double_, lang().triple}.value(id);
}
