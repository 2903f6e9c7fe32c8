/*
 * Defines the logging categories, which by default let through information and anything graver,
 * but no debug messages.
 */
#include "platform/base/Logging.h"

Q_LOGGING_CATEGORY(lcApp, "panepilot.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalytics, "panepilot.analytics", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNet, "panepilot.net", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSql, "panepilot.sql", QtInfoMsg)
