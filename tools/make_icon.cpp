// Paints the program's icon for the desktop's menus: a red lottery ball carrying "11" on a rounded
// teal tile, the colours of the main window. Each size is painted on its own (not scaled down from
// the largest), so the small ones stay sharp. The same on every build.
//
// Usage: pickora_make_icon <icon theme folder> <icon name>
//   writes <folder>/<size>x<size>/apps/<icon name>.png for every size the menus ask for.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QString>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double s = size;

    // The tile: the main window's teal, lighter at the top.
    QLinearGradient tile(0, 0, 0, s);
    tile.setColorAt(0.0, QColor(0x2f, 0x6f, 0x7d));
    tile.setColorAt(1.0, QColor(0x1b, 0x3d, 0x4a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    const double margin = s / 32;
    painter.drawRoundedRect(QRectF(margin, margin, s - 2 * margin, s - 2 * margin), s * 0.18,
                            s * 0.18);

    // The ball, lit from the upper left.
    const QRectF ball(s * 0.16, s * 0.14, s * 0.68, s * 0.68);
    QRadialGradient shade(ball.left() + ball.width() * 0.35, ball.top() + ball.height() * 0.3,
                          ball.width() * 0.75);
    shade.setColorAt(0.0, QColor(0xff, 0x8a, 0x80));
    shade.setColorAt(0.45, QColor(0xd8, 0x26, 0x1f));
    shade.setColorAt(1.0, QColor(0x8c, 0x10, 0x0c));
    painter.setBrush(shade);
    painter.drawEllipse(ball);

    // "11" on a white disc, readable from 24 pixels up; the smallest sizes keep the ball alone.
    if (size >= 24) {
        const QRectF disc = ball.adjusted(ball.width() * 0.2, ball.height() * 0.2,
                                          -ball.width() * 0.2, -ball.height() * 0.2);
        painter.setBrush(QColor(0xff, 0xfb, 0xf0));
        painter.drawEllipse(disc);
        QFont font(u"DejaVu Sans"_s);
        font.setBold(true);
        font.setPixelSize(qRound(disc.height() * 0.62));
        painter.setFont(font);
        painter.setPen(QColor(0xa8, 0x16, 0x10));
        painter.drawText(disc, Qt::AlignCenter, u"11"_s);
    }
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pickora_make_icon <icon theme folder> <icon name>\n");
        return 2;
    }
    // Text needs a font database, which needs an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : kSizes) {
        const QString apps = u"%1/%2x%2/apps"_s.arg(folder).arg(size);
        const QString file = apps + u'/' + name + u".png"_s;
        if (!QDir().mkpath(apps) || !paintIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
