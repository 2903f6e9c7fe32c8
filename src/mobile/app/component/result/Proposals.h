#pragma once

#include "mobile/app/vo/Records.h"

#include <QColor>

class Bitmap;

// What the rose, the rows and the pictures of the result screens read of the proposed glazing.

/// The four proposals. None while a calculation is under way: what shows them then stays as it is.
std::optional<PerFacade<Result>> currentProposals();

QColor colorOf(const Result &result);
/// The façade's letter in the current language.
QString facadeLetter(Facade::Index facade);

/// The picture under a key that is made from data; an empty one where the art has none.
Bitmap *optionalPicture(const QString &key);
