/*
 * Paints report documents page by page onto a paged device, such as a printer or a PDF writer, and
 * into images. Item positions, sizes and line widths are in tenths of a millimetre. Each caller
 * turns the device resolution into a factor of dots per tenth millimetre (dpi / 254), and
 * RiportLapRajzol multiplies every rectangle by it. RiportEszkozreRajzol sets each page's own size
 * before drawing that page. RiportPdf checks the target file and then drives a 300 dpi PDF writer,
 * and RiportLapKep renders one page onto white.
 */
#include "RiportRajz.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace
{

// Scales a rectangle from tenths of a millimetre to device units. At 300 dpi the factor is 300/254
// ≈ 1.18, so a width of 100 (10 mm) becomes about 118 dots.
QRectF eszkozTeglalap(const QRect& r, double pont)
{
    return QRectF(r.x() * pont, r.y() * pont, r.width() * pont, r.height() * pont);
}

// ExactMatch keeps the custom size instead of snapping to the nearest standard one. A page of 2100
// by 2970 becomes 210 × 297 mm.
QPageSize lapMeret(const RLap& lap)
{
    return QPageSize(QSizeF(lap.szeles / 10.0, lap.magas / 10.0), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

} // namespace

void RiportLapRajzol(QPainter& p, const RDokumentum& doc, int lap, double pont)
{
    // An out-of-range page draws nothing. The save and restore leave the caller's painter state as
    // it was.
    if (lap < 0 || lap >= doc.lapok.size())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBackgroundMode(Qt::TransparentMode);
    // Remembers the font last set, so a new QFont is built only when an item's family, size, bold
    // or italic differs. meret starts at -1, so the first text item always sets a font.
    QString csalad;
    double meret = -1;
    bool felkover = false, dolt = false;
    for (const RTetel& t : doc.lapok.at(lap).tetelek) {
        const QRectF r = eszkozTeglalap(t.hely, pont);
        switch (t.tipus) {
        case RTetel::Szoveg: {
            if (t.betu.csalad != csalad || t.betu.meret != meret || t.betu.felkover != felkover ||
                t.betu.dolt != dolt) {
                csalad = t.betu.csalad;
                meret = t.betu.meret;
                felkover = t.betu.felkover;
                dolt = t.betu.dolt;
                QFont f(csalad);
                f.setPointSizeF(meret);
                f.setBold(felkover);
                f.setItalic(dolt);
                p.setFont(f);
            }
            p.setPen(Qt::black);
            if (t.illeszt) {
                // Measured in the painter's own font: the same shrink on the
                // screen, the printer and the PDF.
                const double szeles =
                    QFontMetricsF(p.font(), p.device()).horizontalAdvance(t.szoveg);
                // Only text wider than its box is shrunk. The size is scaled by the fit ratio less
                // 2%, but never below RIllesztMin times the size. For example, 12 pt text
                // measuring 200 in a box 150 wide gets 12 × 0.75 × 0.98 = 8.82 pt, unless
                // RIllesztMin is larger.
                if (szeles > r.width() && szeles > 0) {
                    // The smaller font is set inside its own save and restore, so the remembered
                    // font in csalad and meret still matches the painter for the next item.
                    p.save();
                    QFont f = p.font();
                    f.setPointSizeF(meret * std::max(RIllesztMin, r.width() / szeles * 0.98));
                    p.setFont(f);
                    p.drawText(r, int(t.igazit) | Qt::TextSingleLine, t.szoveg);
                    p.restore();
                    break;
                }
            }
            p.drawText(r, int(t.igazit) | Qt::TextSingleLine, t.szoveg);
            break;
        }
        case RTetel::Keret:
            // The pen width is scaled like positions, but one device unit is the thinnest pen
            // used.
            p.setPen(QPen(Qt::black, std::max(1.0, t.vastag * pont)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            break;
        case RTetel::Vonal:
            p.setPen(QPen(Qt::black, std::max(1.0, t.vastag * pont)));
            // A line runs along the top edge of its rectangle; the rectangle's height is not used.
            p.drawLine(r.topLeft(), r.topRight());
            break;
        case RTetel::Kep:
            // An image index outside the document's image list draws nothing for that item.
            if (t.kep >= 0 && t.kep < doc.kepek.size()) {
                const QImage& k = doc.kepek.at(t.kep);
                // Scaled into the frame keeping its proportions, centred.
                QSizeF m = QSizeF(k.size()).scaled(r.size(), Qt::KeepAspectRatio);
                const QRectF cel(r.x() + (r.width() - m.width()) / 2,
                                 r.y() + (r.height() - m.height()) / 2, m.width(), m.height());
                p.drawImage(cel, k);
            }
            break;
        }
    }
    p.restore();
}

bool RiportEszkozreRajzol(QPagedPaintDevice& eszkoz, const RDokumentum& doc)
{
    if (doc.lapok.isEmpty())
        return false;
    // The first page's size is set before begin(). Each later page is resized before newPage(), so
    // one document may mix page sizes.
    eszkoz.setPageLayout(
        QPageLayout(lapMeret(doc.lapok.first()), QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&eszkoz))
        return false;
    for (int l = 0; l < doc.lapok.size(); ++l) {
        if (l > 0) {
            eszkoz.setPageSize(lapMeret(doc.lapok.at(l)));
            if (!eszkoz.newPage()) {
                p.end();
                return false;
            }
        }
        // Recomputed for each page from the device's logical horizontal dpi, which serves for both
        // axes.
        const double pont = eszkoz.logicalDpiX() / 254.0;
        RiportLapRajzol(p, doc, l, pont);
    }
    // end() decides the overall result, so a device that fails while finishing reports failure.
    return p.end();
}

bool RiportPdf(const RDokumentum& doc, const QString& fajl, QString* hiba)
{
    {
        // Opening the file for writing first means a path that cannot be written is reported with
        // the system's reason before any drawing starts. The inner scope closes the file again
        // before the writer opens it.
        QFile f(fajl);
        if (!f.open(QIODevice::WriteOnly)) {
            if (hiba)
                *hiba = QStringLiteral("A fájl nem írható: ") + fajl + QStringLiteral(" (") +
                        f.errorString() + QLatin1Char(')');
            return false;
        }
    }
    QPdfWriter w(fajl);
    w.setTitle(doc.cim);
    w.setCreator(QStringLiteral("Vexlo.F"));
    w.setResolution(300);
    if (!RiportEszkozreRajzol(w, doc)) {
        if (hiba)
            *hiba = QStringLiteral("A PDF nem készült el: ") + fajl;
        return false;
    }
    return true;
}

QImage RiportLapKep(const RDokumentum& doc, int lap, int dpi)
{
    if (lap < 0 || lap >= doc.lapok.size())
        return {};
    const RLap& l = doc.lapok.at(lap);
    const double pont = dpi / 254.0;
    // The image size in pixels is the page size times the factor. A page 2100 wide at 96 dpi gives
    // 2100 × 96 / 254 ≈ 794 pixels.
    QImage k(qRound(l.szeles * pont), qRound(l.magas * pont), QImage::Format_RGB32);
    k.fill(Qt::white);
    // Stores the resolution in the image as dots per metre; 300 dpi is about 11811.
    k.setDotsPerMeterX(qRound(dpi / 0.0254));
    k.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter p(&k);
    RiportLapRajzol(p, doc, lap, pont);
    return k;
}
