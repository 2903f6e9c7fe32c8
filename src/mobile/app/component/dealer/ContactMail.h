#pragma once

#include "mobile/app/component/dealer/MailPanel.h"

class ContactMailDispatch : public QObject
{
    Q_OBJECT

signals:
    void close();
};

/// The panel behind a mail link of the installer locator. Its field shows the installer's address;
/// Send opens the mail program on that address, and the message is written there. On a device where no program
/// opens it, the panel says so and stays; whether the mail then goes is the mail program's to tell.
class ContactMail : public MailPanel
{
public:
    /// `link` holds the address in any form, bare or after "mailto:". Nothing else of it is used.
    explicit ContactMail(const QString &link);

    /// Where every contact panel announces that it has gone. A removed panel can send nothing itself.
    static ContactMailDispatch *dispatch();

private:
    void accept() override;
    void onClosed() override { emit dispatch()->close(); }

    QString m_address;
};
