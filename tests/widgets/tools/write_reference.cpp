// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the reference pictures of the designed look (see ReferencePositions.h) into a folder.
// Run by tests/widgets/tools/write-reference.sh against the build that is to be the reference.
#include "ReferencePositions.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    cromadix::prepareApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_reference FOLDER\n");
        return 2;
    }
    for (const cromadix::test::ReferencePosition &position : cromadix::test::referencePositions()) {
        cromadix::test::Window w;
        const QString file = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') +
                             QLatin1String(position.name) + QStringLiteral(".png");
        if (!cromadix::test::grabPosition(w, position).save(file, "PNG")) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
