#pragma once

#include "mobile/app/component/dealer/MailPanel.h"

/// The panel that has the current result mailed to a typed address. It closes when the gateway has answered.
class Share : public MailPanel
{
public:
    Share();

    /// Whether `text` starts like a mail address, and holds no control character.
    static bool isMail(const QString &text);

private:
    void accept() override;
};

/// Opens a new Share above the shown screen. It reports nothing to analytics.
inline void showShare()
{
    MailPanel::open(new Share);
}
