#pragma once

#include "mobile/app/view/popup/PanelPopup.h"

/// Says why the application cannot start. It is in English, since the translations may be what is missing.
class StartupProblemView : public PanelPopup
{
    Q_OBJECT

public:
    explicit StartupProblemView(const QString &problem);
};
