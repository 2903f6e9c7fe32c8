#pragma once

#include <QHash>
#include <QString>

using Variables = QHash<QString, QString>;

/// Fills a text template read from `file`:
///   {{name}}                the variable's value; an unknown name is a ContentError
///   {{#name}}...{{/name}}   kept only when the variable is set and not empty
///   {{^name}}...{{/name}}   kept only when it is not
/// A value may itself use variables.
QString expandTemplate(const QString &text, const Variables &variables, const QString &file);
