#pragma once

#include <QString>

/// The path of a file that is compiled into the application: a picture or a typeface.
QString resourcePath(const QString &name);
