/*
 * Pulls the mail address out of a link, shows it in a read-only field and, on Send, hands it to
 * the device as a mailto: URL. Sliding, closing and the failure line come from the base panel.
 */
#include "mobile/app/component/dealer/ContactMail.h"

#include "mobile/app/model/ApplicationModel.h"
#include "mobile/core/text/InputText.h"
#include "platform/device/Device.h"
#include "platform/display/NativeTextField.h"

#include <QRegularExpression>

namespace {

constexpr QPointF VisualPos(23, 256);
constexpr qreal VisualHeight = 220;

QString addressIn(const QString &link)
{
    // The colon of "mailto:" and the "?" before a subject are in neither character class, so they
    // bound the match. Without a match the result is empty.
    static const QRegularExpression address(R"([\w.+'-]+@[\w.-]+)", QRegularExpression::UseUnicodePropertiesOption);
    return address.match(link).captured();
}

} // namespace

ContactMail::ContactMail(const QString &link)
    : MailPanel(610, scaledPoolBmp("MailbgImage", {0, 50, int(ContentWidth), 240}, ContentWidth, BandHeight),
                lang().email)
    , m_address(addressIn(link))
{
    field().setText(m_address);
    field().inputText()->setReadOnly();
    addHeading(lang().message, 200);
    content().addChild(poolBmp("ContactMailVisual"), VisualPos);
}

ContactMailDispatch *ContactMail::dispatch()
{
    static ContactMailDispatch dispatcher;
    return &dispatcher;
}

void ContactMail::accept()
{
    // An empty address never reaches openUrl(). The failure line goes under the picture, at 256 +
    // 220 + 14 = 490.
    if (!m_address.isEmpty() && !Device::instance()->openUrl(QUrl("mailto:" + m_address)))
        return showFailure(lang().noMailProgram, VisualPos.y() + VisualHeight + FailureGap);
    close();
}
