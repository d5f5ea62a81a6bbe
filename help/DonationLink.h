#pragma once

#include <QLabel>
#include <QUrl>

namespace cromadix
{

// Opens web addresses; replaceable so that tests see the address without a browser.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QUrl &url) = 0;
};

// Hands the address to the desktop (never to a shell) and reads no result.
class DesktopUrlOpener : public UrlOpener
{
public:
    void openUrl(const QUrl &url) override;
};

// The donation page: http, the host a build setting, the path "/pay.html".
QUrl donationUrl();

// The donation text as shown: every CR LF removed, nothing put in its place.
QString donationText();

// A picture that reports a click with the left button.
class ClickableImage : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace cromadix
