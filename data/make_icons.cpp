// Writes the desktop icons into a hicolor tree: PNGs at the usual sizes and
// the scalable SVG, all drawn from the window icon's shapes.
#include "ui/window_icon.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s HICOLOR_DIR ICON_NAME\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : {48, 128, 256}) {
        const QString dir = QString("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(dir) || !KelvoIconImage(size).save(dir + "/" + name + ".png")) {
            std::fprintf(stderr, "cannot write the %d pixel icon in %s\n", size, qPrintable(dir));
            return 1;
        }
    }
    const QString dir = root + "/scalable/apps";
    QFile svg(dir + "/" + name + ".svg");
    const std::string text = KelvoIconSvg();
    if (!QDir().mkpath(dir) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
