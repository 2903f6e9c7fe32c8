#pragma once

#include "mobile/app/view/popup/PanelPopup.h"

/// A title, an optional message, and one button that closes the popup.
class SimplePopup : public PanelPopup
{
    Q_OBJECT

public:
    SimplePopup(const QString &title, const QString &message, const QString &acceptLabel);
};

/// Opens a SimplePopup with the usual accept button.
void showMessage(const QString &title, const QString &message = {});
void showNoConnection();
