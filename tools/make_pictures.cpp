// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture the game ships: the window icon (also at the desktop theme's sizes and as
// SVG), the sixteen-pixel button images, the save button, the coloured drag cursors and the
// donation banner. The pictures are checked in;
// run this by hand (through make-pictures.sh) when one of them has to change.
//
// usage: make_pictures RESOURCES_DIR [--sheet FILE]
//   --sheet FILE  also writes an enlarged contact sheet of what was written, for a look.
//
// Each family of pictures is drawn in a file of its own: WindowIcon, ButtonImages, DragCursors,
// DonationBanner; GifWriter encodes the banner and ContactSheet lays out the sheet.

#include "ButtonImages.h"
#include "ContactSheet.h"
#include "DonationBanner.h"
#include "DragCursors.h"
#include "GifWriter.h"
#include "PackedPicture.h"
#include "PictureFiles.h"
#include "WindowIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace cromadix::pictures
{
namespace
{

// The icon in the desktop's hicolor theme, by the program's desktop file id; the build installs
// the folder as it stands.
const QString kThemeIconPath =
    QStringLiteral("icon/hicolor/%1/apps/io.github.cromadix.Cromadix.%2");
const int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QList<std::pair<QString, QImage>> pngPictures()
{
    const MagnifierColours blueGlass{QColor(175, 215, 250), QColor(250, 250, 250),
                                     QColor(30, 80, 195), QColor(135, 80, 35), QColor(75, 40, 15)};
    const MagnifierColours greyGlass{QColor(225, 225, 225), QColor(250, 250, 250),
                                     QColor(135, 135, 135), QColor(150, 150, 150),
                                     QColor(95, 95, 95)};
    const std::function<QImage()> listImages[] = {
        [] {
            return crossOnDisc(QColor(215, 215, 215), QColor(150, 150, 150), QColor(70, 70, 70));
        },
        [] { return bareCross(); },
        [] {
            return crossOnDisc(QColor(150, 150, 150), QColor(100, 100, 100), QColor(215, 30, 30));
        },
        [&] { return magnifier(blueGlass); },
        [&] { return magnifier(greyGlass); },
        [] { return questionOnSquare(); },
        [] { return restartArrows(); },
        [] { return tickOnSquare(); },
        [] { return floppy(); },
        [] { return openFolder(); },
        [] { return questionCutOut(); },
        [] { return exitDoor(); },
    };

    QList<std::pair<QString, QImage>> pictures;
    pictures.append({QStringLiteral("icon/cromadix.png"), windowIcon()});
    for (const int size : kThemeIconSizes)
        pictures.append(
            {kThemeIconPath.arg(QStringLiteral("%1x%1").arg(size), QStringLiteral("png")),
             windowIcon(size, IconGround::Clear)});
    QList<QImage> list;
    for (const auto &draw : listImages)
        list.append(draw());
    pictures.append({kImageListPath, imageStrip(list)});
    pictures.append({QStringLiteral("images/button3.png"), saveButton()});
    for (const Cursor &c : kCursors)
        pictures.append(
            {QStringLiteral("cursors/") + QLatin1String(c.file), dragCursor(c.fill, c.outline)});
    return pictures;
}

const QString kBannerPath = QStringLiteral("donation/donar.gif");
// The pictures the window reads while it first opens, each also written under its name with
// ".argb" for its extension.
const QString kPackedPictures[] = {QStringLiteral("icon/cromadix.png"), kImageListPath,
                                   QStringLiteral("images/button3.png"), kBannerPath};

int run(const QStringList &args)
{
    QString root, sheet;
    bool understood = true;
    for (qsizetype i = 0; i < args.size() && understood; ++i) {
        if (args[i] == QLatin1String("--sheet") && i + 1 < args.size())
            sheet = args[++i];
        else if (root.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            root = args[i];
        else
            understood = false;
    }
    if (!understood || root.isEmpty()) {
        std::fprintf(stderr, "usage: make_pictures RESOURCES_DIR [--sheet FILE]\n");
        return 2;
    }

    const QDir resources(root);
    const auto pictures = pngPictures();
    for (const auto &[name, image] : pictures)
        if (!writePng(resources.filePath(name), image))
            return 1;

    const QString svgPath =
        resources.filePath(kThemeIconPath.arg(QStringLiteral("scalable"), QStringLiteral("svg")));
    if (!writeFile(svgPath, windowIconSvg()))
        return 1;

    const IndexedPicture banner = quantise(donationBanner());
    const QString bannerPath = resources.filePath(kBannerPath);
    if (!writeFile(bannerPath, encodeGif(banner)) || !gifReadsBack(bannerPath, banner))
        return 1;

    // Those the window reads while it first opens also go as ready pixels, made from the file as
    // Qt reads it back, so that the window shows exactly what the PNG or the GIF shows.
    for (const QString &name : kPackedPictures) {
        const QImage picture(resources.filePath(name));
        const QString packed = resources.filePath(name.left(name.lastIndexOf(QLatin1Char('.'))) +
                                                  QStringLiteral(".argb"));
        if (picture.isNull() || !writeFile(packed, packPicture(picture)))
            return 1;
    }

    if (!sheet.isEmpty() && !writeSheet(resources, pictures, kBannerPath, sheet))
        return 1;
    std::printf("wrote %lld pictures under %s\n",
                qlonglong(pictures.size() + 2 + qsizetype(std::size(kPackedPictures))),
                qPrintable(resources.absolutePath()));
    return 0;
}

} // namespace
} // namespace cromadix::pictures

int main(int argc, char *argv[])
{
    // Text is drawn with the system fonts, which needs a GUI application but never a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return cromadix::pictures::run(app.arguments().mid(1));
}
