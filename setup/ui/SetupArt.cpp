/*
 * Paints the setup's pictures in memory with QPainter, encodes each as PNG and registers it as a
 * "PNG" resource under a numeric id. RegisterSetupArt is the way in: it calls one drawing function
 * per picture and hands the image to add, which keeps the encoded bytes in store so that the
 * registered pointers stay valid. It has to run before a window looks up one of these ids, and
 * after the Qt GUI application exists, because the slides draw text. Controls with several looks
 * get one tall strip, its states stacked from top to bottom in equal cells.
 */
#include "SetupArt.h"

#include "resource/Resources.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace setup {

namespace {
const QColor kGreen(0x00, 0xA9, 0x71);
const QColor kGreenLight(0x23, 0xD6, 0xA0);
const QColor kInk(0x35, 0x35, 0x35);

// A new QImage holds uninitialised memory, so the fill is what makes unpainted areas transparent.
// The premultiplied format suits blending antialiased edges.
QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A white card with a soft shadow; every corner lies within the 16-pixel
// margins the windows stretch the picture with. accent: a thin top band.
QImage windowBackground(int w, int h, const QColor &accent)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Six faint layers add up, so the shadow darkens towards the card. Layer 0 has alpha 4 and
    // radius 16, layer 5 is inset by 5 with alpha 14 and radius 11; inset plus radius stays 16, so
    // the curves all end at the same x. The extra 1 in y leaves the shadow thinner at the top.
    for (int i = 0; i < 6; ++i) {
        QPainterPath s;
        s.addRoundedRect(QRectF(i, i + 1, w - 2 * i, h - 2 * i - 1), 16 - i, 16 - i);
        p.fillPath(s, QColor(0, 0, 0, 4 + 2 * i));
    }
    QPainterPath card;
    card.addRoundedRect(QRectF(6, 6, w - 12, h - 12), 9, 9);
    p.fillPath(card, Qt::white);
    // A default QColor() is invalid and means no band. The clip makes the 5-pixel band follow the
    // card's rounded top corners.
    if (accent.isValid()) {
        p.setClipPath(card);
        p.fillRect(QRectF(6, 6, w - 12, 5), accent);
    }
    return img;
}

// A vertical strip of states of a rounded button.
QImage buttonStrip(int w, int h, const QList<QColor> &fills, const QList<QColor> &borders, int radius)
{
    // The number of fills sets the number of states: three fills of 200 by 56 give a 200 by 168
    // picture.
    QImage img = canvas(w, h * int(fills.size()));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < fills.size(); ++i) {
        QPainterPath path;
        // The 1-pixel inset keeps the border, 1.2 wide and centred on the path, inside its own
        // cell; otherwise it would bleed into the neighbouring state.
        path.addRoundedRect(QRectF(1, i * h + 1, w - 2, h - 2), radius, radius);
        p.fillPath(path, fills[i]);
        // value(i) yields an invalid colour past the end of the list, so an empty borders list
        // draws no outline and borders[i] is read only when it exists.
        if (borders.value(i).isValid())
            p.strokePath(path, QPen(borders[i], 1.2));
    }
    return img;
}

// Four 32-pixel cells with centres at y 16, 48, 80 and 112. The first and last have no disk behind
// the cross, and the last cross is the palest.
QImage closeStrip()
{
    QImage img = canvas(32, 128);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor backs[] = {Qt::transparent, QColor(0, 0, 0, 20), QColor(0, 0, 0, 40), Qt::transparent};
    const QColor marks[] = {QColor(0x88, 0x88, 0x88), QColor(0x33, 0x33, 0x33), QColor(0x11, 0x11, 0x11),
                            QColor(0xCC, 0xCC, 0xCC)};
    for (int i = 0; i < 4; ++i) {
        const QPointF c(16, i * 32 + 16);
        p.setPen(Qt::NoPen);
        p.setBrush(backs[i]);
        p.drawEllipse(c, 14, 14);
        p.setPen(QPen(marks[i], 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
        p.drawLine(c + QPointF(6, -6), c + QPointF(-6, 6));
    }
    return img;
}

// The product's mark: a green rounded square with a disk and a rising arrow.
QImage logo(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes below use an 80-unit square whatever the size. Dividing by 80.0 matters: integer
    // division would scale a 40-pixel logo to nothing.
    p.scale(size / 80.0, size / 80.0);
    QLinearGradient g(0, 0, 80, 80);
    g.setColorAt(0, kGreenLight);
    g.setColorAt(1, kGreen);
    QPainterPath square;
    square.addRoundedRect(QRectF(2, 2, 76, 76), 18, 18);
    p.fillPath(square, g);
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(40, 44), 22, 22);
    p.setBrush(Qt::white);
    // Without this the 5-wide pen of the ring would also outline the inner disk and enlarge it.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(40, 44), 6, 6);
    QPainterPath arrow;
    // The arrow is filled last and cuts through the top of the ring; its shaft ends at y 34, just
    // above the inner disk, which begins at 38.
    arrow.moveTo(40, 8);
    arrow.lineTo(54, 24);
    arrow.lineTo(45, 24);
    arrow.lineTo(45, 34);
    arrow.lineTo(35, 34);
    arrow.lineTo(35, 24);
    arrow.lineTo(26, 24);
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::white);
    return img;
}

// Draws a white cross on the disk, or an exclamation mark when cross is false. Coordinates are in
// 80 units, as in logo.
QImage roundIcon(int size, const QColor &color, bool cross)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 80.0, size / 80.0);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(3, 3, 74, 74));
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    if (cross) {
        p.drawLine(QPointF(27, 27), QPointF(53, 53));
        p.drawLine(QPointF(53, 27), QPointF(27, 53));
    } else {
        p.drawLine(QPointF(40, 20), QPointF(40, 46));
        // The round cap turns this single point into a dot as wide as the 8-unit pen.
        p.drawPoint(QPointF(40, 60));
    }
    return img;
}

// Paints the pale rounded card under a slide and also switches on antialiasing. The slides don't
// set that hint themselves, so this must come before their other drawing.
void slideFrame(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 229);
    g.setColorAt(0, QColor(0xEE, 0xFB, 0xF6));
    g.setColorAt(1, QColor(0xF7, 0xF9, 0xFC));
    QPainterPath bg;
    bg.addRoundedRect(QRectF(0, 0, 400, 229), 14, 14);
    p.fillPath(bg, g);
}

// Centres the text in r both ways. The painter keeps the font and pen set here, so a caller that
// goes on drawing outlines must set its own pen again.
void label(QPainter &p, const QRectF &r, const QString &text, const QColor &color, int px, bool bold = true)
{
    QFont f(QStringLiteral("sans-serif"));
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

// Slide 0: scan, preview, recover as three linked steps.
QImage slideSteps()
{
    QImage img = canvas(400, 229);
    QPainter p(&img);
    slideFrame(p);
    const QColor colors[] = {QColor(0x20, 0xB7, 0xF8), QColor(0xF5, 0xA6, 0x23), kGreen};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x 80, 200 and 320, which leaves a 40-pixel gap between the disks of
        // radius 40.
        const QPointF c(80 + i * 120, 105);
        p.setPen(Qt::NoPen);
        p.setBrush(colors[i]);
        p.drawEllipse(c, 40, 40);
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        if (i == 0) { // magnifier
            p.drawEllipse(c + QPointF(-5, -5), 14, 14);
            p.drawLine(c + QPointF(6, 6), c + QPointF(17, 17));
        } else if (i == 1) { // eye
            QPainterPath eye;
            eye.moveTo(c + QPointF(-20, 0));
            // A quadratic curve reaches half way to its control point, so the lids peak 10 pixels
            // from the centre, not 20.
            eye.quadTo(c + QPointF(0, -20), c + QPointF(20, 0));
            eye.quadTo(c + QPointF(0, 20), c + QPointF(-20, 0));
            p.drawPath(eye);
            p.setBrush(Qt::white);
            p.drawEllipse(c, 5, 5);
        } else { // tick
            p.drawPolyline(QPolygonF(QVector<QPointF>{c + QPointF(-16, 0), c + QPointF(-4, 12), c + QPointF(17, -11)}));
        }
        label(p, QRectF(c.x() - 50, 158, 100, 30), QString::number(i + 1), colors[i], 22);
        // The dots run from x 130 to 150 after the first disk, 10 pixels clear of both neighbours.
        // The last step has nothing to link to.
        if (i < 2) {
            p.setPen(QPen(QColor(0xBB, 0xC4, 0xCC), 3, Qt::DotLine, Qt::RoundCap));
            p.drawLine(c + QPointF(50, 0), c + QPointF(70, 0));
        }
    }
    return img;
}

// Slide 1: a hard disk, a USB stick and an SD card.
QImage slideDevices()
{
    QImage img = canvas(400, 229);
    QPainter p(&img);
    slideFrame(p);
    p.setPen(Qt::NoPen);
    // Hard disk.
    QPainterPath hdd;
    hdd.addRoundedRect(QRectF(40, 55, 110, 130), 10, 10);
    p.fillPath(hdd, QColor(0x5B, 0x6B, 0x7C));
    p.setBrush(QColor(0xD9, 0xE0, 0xE6));
    p.drawEllipse(QPointF(95, 110), 36, 36);
    // The hub repeats the case colour, so it looks like a hole in the platter.
    p.setBrush(QColor(0x5B, 0x6B, 0x7C));
    p.drawEllipse(QPointF(95, 110), 7, 7);
    p.setBrush(kGreenLight);
    p.drawEllipse(QPointF(135, 172), 4, 4);
    // USB stick.
    QPainterPath usb;
    usb.addRoundedRect(QRectF(180, 85, 44, 100), 8, 8);
    p.fillPath(usb, QColor(0x20, 0xB7, 0xF8));
    p.setBrush(QColor(0xC8, 0xCF, 0xD6));
    // The plug reaches y 87 while the body starts at 85; the overlap avoids a gap between them.
    p.drawRect(QRectF(188, 55, 28, 32));
    p.setBrush(QColor(0x8C, 0x96, 0xA0));
    p.drawRect(QRectF(194, 62, 6, 8));
    p.drawRect(QRectF(205, 62, 6, 8));
    // SD card.
    QPainterPath sd;
    sd.moveTo(265, 75);
    sd.lineTo(335, 75);
    // The slanted line from (335, 75) to (355, 95) is the card's cut corner. The last contact ends
    // at x 339, still inside it.
    sd.lineTo(355, 95);
    sd.lineTo(355, 185);
    sd.lineTo(265, 185);
    sd.closeSubpath();
    p.fillPath(sd, QColor(0xF5, 0xA6, 0x23));
    p.setBrush(QColor(0xFF, 0xE2, 0xA8));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(275 + i * 14, 84, 8, 20));
    label(p, QRectF(265, 130, 90, 40), QStringLiteral("SD"), Qt::white, 26);
    return img;
}

// Slide 2: tiles of file kinds.
QImage slideFormats()
{
    QImage img = canvas(400, 229);
    QPainter p(&img);
    slideFrame(p);
    const struct {
        const char *name;
        QColor color;
    } tiles[] = {{"JPG", QColor(0x20, 0xB7, 0xF8)}, {"DOC", QColor(0x3B, 0x6F, 0xD8)}, {"MP4", QColor(0xE8, 0x5D, 0x75)},
                 {"MP3", QColor(0xF5, 0xA6, 0x23)}, {"PDF", QColor(0xE0, 0x4B, 0x3A)}, {"ZIP", kGreen}};
    for (int i = 0; i < 6; ++i) {
        // Three columns by two rows: tile 4 has column 1 and row 1, so it starts at (152, 122).
        // The last tile ends at (360, 200), within the 400 by 229 slide.
        const QRectF r(40 + (i % 3) * 112, 30 + (i / 3) * 92, 96, 78);
        QPainterPath page;
        page.moveTo(r.left(), r.top());
        page.lineTo(r.right() - 18, r.top());
        page.lineTo(r.right(), r.top() + 18);
        page.lineTo(r.right(), r.bottom());
        page.lineTo(r.left(), r.bottom());
        page.closeSubpath();
        p.fillPath(page, tiles[i].color);
        // The square covers the whole cut corner: it lightens the page's half like a fold and
        // hardly shows on the pale card.
        p.fillRect(QRectF(r.right() - 18, r.top(), 18, 18), QColor(255, 255, 255, 90));
        label(p, r, QString::fromLatin1(tiles[i].name), Qt::white, 22);
    }
    return img;
}

QImage dot(const QColor &c)
{
    QImage img = canvas(8, 8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(0, 0, 8, 8));
    return img;
}

// Eight 16-pixel cells: 0 to 3 are unticked and 4 to 7 ticked, with the same four looks in each
// half. Cell 7, for example, is ticked with the pale border and a grey fill.
QImage checkStrip()
{
    QImage img = canvas(16, 128);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor borders[] = {QColor(0xAA, 0xAA, 0xAA), kGreen, kGreen, QColor(0xDD, 0xDD, 0xDD)};
    for (int i = 0; i < 8; ++i) {
        // The half-pixel offset puts the 1-pixel border exactly on whole pixels (1 to 2 and 14 to
        // 15), so it stays sharp.
        const QRectF r(1.5, i * 16 + 1.5, 13, 13);
        const bool on = i >= 4;
        p.setPen(QPen(borders[i % 4], 1));
        p.setBrush(on ? (i % 4 == 3 ? QColor(0xCC, 0xCC, 0xCC) : kGreen) : QColor(Qt::white));
        p.drawRoundedRect(r, 3, 3);
        if (on) {
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF(QVector<QPointF>{QPointF(4.5, i * 16 + 8.0), QPointF(7, i * 16 + 10.5), QPointF(11.5, i * 16 + 5.5)}));
        }
    }
    return img;
}

// The farewell picture: the product's mark on a soft round card, waving off
// with a small heart badge.
QImage farewellPicture()
{
    QImage img = canvas(194, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEE, 0xF8, 0xF4));
    p.drawEllipse(QRectF(7, 10, 180, 180));
    // An 80-pixel mark at (57, 60) has its centre at (97, 100), the same as the round card.
    p.drawImage(QPointF(57, 60), logo(80));
    QPainterPath heart;
    const QPointF c(140, 62);
    heart.moveTo(c + QPointF(0, 10));
    heart.cubicTo(c + QPointF(-22, -4), c + QPointF(-10, -22), c + QPointF(0, -9));
    heart.cubicTo(c + QPointF(10, -22), c + QPointF(22, -4), c + QPointF(0, 10));
    p.setBrush(Qt::white);
    // The white disk goes on after the mark and before the heart, so the badge covers the mark's
    // corner and the heart stays on top.
    p.drawEllipse(c + QPointF(0, -3), 19, 19);
    p.fillPath(heart, QColor(0xF6, 0x48, 0x48));
    return img;
}

// Owns the PNG bytes until the program ends. Entries must not be removed or changed once
// registered, since their addresses have been handed out.
QList<QByteArray> &store()
{
    static QList<QByteArray> s;
    return s;
}

void add(unsigned id, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    store().append(bytes);
    // The pointer is taken from the stored array, not from the local one that goes away on return.
    // Both share one buffer, and constData doesn't detach it.
    const QByteArray &kept = store().last();
    fmplat::res::RegisterBuiltin(QStringLiteral("PNG"), id, 0, kept.constData(), size_t(kept.size()));
}
} // namespace

void RegisterSetupArt()
{
    // Later calls do nothing, so each id is registered once. The flag has no lock; calls belong on
    // one thread.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Room for more than the 20 pictures added below. Growing the list wouldn't move the PNG data
    // anyway, as each array keeps its bytes in a separate block.
    store().reserve(32);
    add(129, windowBackground(64, 64, QColor()));
    // The same picture is registered again as 188 for the uninstaller.
    add(164, windowBackground(64, 64, QColor(0xF6, 0x48, 0x48)));
    add(151, windowBackground(432, 242, QColor()));
    add(130, closeStrip());
    add(133, logo(80));
    add(134, buttonStrip(200, 56, {kGreen, kGreenLight, QColor(0x00, 0x8C, 0x5E)}, {}, 14));
    add(135, buttonStrip(124, 32, {Qt::white, QColor(0xF2, 0xFB, 0xF7), QColor(0xE2, 0xF5, 0xEE)},
                         {QColor(0xC8, 0xC8, 0xC8), kGreen, kGreen}, 6));
    add(136, buttonStrip(424, 32, {QColor(0xF5, 0xF6, 0xF8)}, {QColor(0xDD, 0xDF, 0xE3)}, 6));
    // Four states here, against three for 134 and 135 and one for 136; whoever cuts a strip must
    // divide its height by the matching count.
    add(147, buttonStrip(100, 32, {Qt::white, QColor(0xF2, 0xFB, 0xF7), QColor(0xE2, 0xF5, 0xEE), Qt::white},
                         {kGreen, kGreen, kGreen, QColor(0xCC, 0xCC, 0xCC)}, 14));
    add(155, slideSteps());
    add(156, slideDevices());
    add(157, slideFormats());
    add(158, dot(kGreen));
    add(159, dot(QColor(0xD0, 0xD4, 0xD9)));
    add(161, roundIcon(80, QColor(0xF6, 0x48, 0x48), true));
    add(165, roundIcon(80, QColor(0xF5, 0xA6, 0x23), false));
    add(163, checkStrip());
    // The uninstaller: its first page, its button and its farewell picture.
    add(188, windowBackground(64, 64, QColor(0xF6, 0x48, 0x48)));
    add(170, buttonStrip(88, 32, {QColor(0xF6, 0x48, 0x48), QColor(0xFF, 0x6B, 0x6B), QColor(0xD8, 0x36, 0x36)}, {}, 6));
    add(162, farewellPicture());
}

} // namespace setup
