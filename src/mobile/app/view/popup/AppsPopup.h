#pragma once

#include "mobile/core/view/BasicSprite.h"

enum class SiblingApp { NoiseLab = 1, Atelier, Prism };

/// The maker's three other apps. A tap on one reports it; the caller closes the popup.
class AppsPopup : public BasicSprite
{
    Q_OBJECT

public:
    AppsPopup(const QString &title, const std::function<void(SiblingApp)> &callback);

private:
    void onResize() override;
};

/// The Config key of an app's page for this platform, language and country.
QString siblingAppLink(SiblingApp app);
/// The Config key of the acoustic app's Android edition for the current language.
QString noiseLabAndroidLink();
