/*
 * Builds the donation page's address and its display text, and turns a left-button release over a
 * picture into a signal.
 */
#include "DonationLink.h"

#include <QDesktopServices>
#include <QMouseEvent>

#ifndef CROMADIX_DONATION_HOST
#define CROMADIX_DONATION_HOST "www.example.com"
#endif

namespace cromadix
{

void DesktopUrlOpener::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QUrl donationUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral(CROMADIX_DONATION_HOST));
    url.setPath(QStringLiteral("/pay.html"));
    return url;
}

QString donationText()
{
    QString text = QStringLiteral(
        "Ayúdeme a seguir creando programas gratuitos para usted. \r\nSi lo desea puede contribuir "
        "haciendo un donativo a través de PayPal.\r\nPara ello pulse en la imagen de la derecha. "
        "Muchas gracias\r\n\r\n\r\n");
    // The first break follows a space, but the second does not, so the text reads "PayPal.Para"
    // there.
    return text.remove(QStringLiteral("\r\n"));
}

void ClickableImage::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the pressed widget even when the pointer has left it; dragging off
    // therefore cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace cromadix
