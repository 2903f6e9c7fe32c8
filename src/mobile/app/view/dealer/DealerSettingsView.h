#pragma once

#include "mobile/core/DealerSettings.h"
#include "mobile/core/view/BasicSprite.h"

class Bitmap;
class InputText;

/// The tablet's form for the reseller settings. A choice takes effect at once; OK takes over the texts,
/// stores everything and leaves.
class DealerSettingsView : public BasicSprite
{
    Q_OBJECT

private:
    void onShow() override;
    void onResize() override;
    void addChoice(bool DealerSettings::*flag, qreal y);
    void accept();

    QList<std::pair<InputText *, QString DealerSettings::*>> m_fields;
    Bitmap *m_visual = nullptr;
    DisplayObject *m_accept = nullptr;
};
