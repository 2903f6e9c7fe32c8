#pragma once

#include "mobile/app/component/dealer/MailPanel.h"

#include <QPointer>

class AMFRequest;

/// The panel that has the current result mailed to a typed address. It closes when the gateway has taken the mail,
/// and says so when it has not, keeping the address. It sends one mail at a time: while one is on its way, Send does
/// nothing.
class Share : public MailPanel
{
public:
    Share();

    /// Whether `text` starts like a mail address (a plus sign may tag the part before "@"), and holds no control
    /// character.
    static bool isMail(const QString &text);

private:
    void accept() override;

    QPointer<AMFRequest> m_sending; ///< null again once the call has ended, however it ended
};

/// Opens a new Share above the shown screen. It reports nothing to analytics.
inline void showShare()
{
    MailPanel::open(new Share);
}
