#include "platform/base/Resources.h"

#include <QResource>

// The resource archive, which the build links in as it is (cmake/Resources.cmake).
extern "C" const uchar compiledResources[];

QString resourcePath(const QString &name)
{
    [[maybe_unused]] static const bool registered = QResource::registerResource(compiledResources);
    return ":/" + name;
}
