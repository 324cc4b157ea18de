/*
 * Builds the icon for each command. leiras maps a Parancs to a KepLeiras: a style standard icon, a
 * coloured badge with a short symbol, or a drawn list page, bar chart or pie chart. AkcioKep
 * returns the style's icon directly, or paints the picture with rajzol at several sizes into one
 * QIcon; Parancs::Darab gets an empty icon. Every drawing is given as fractions of the side length
 * m, so the same code serves each pixmap size.
 */
#include "AkcioKepek.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace
{

using P = Parancs;

// What a picture is made of.
enum class Minta {
    Nincs,
    Szabvany, // a standard icon of the style
    Jel,      // a coloured badge with a symbol
    Lista,    // a printed list
    Oszlop,   // a bar chart
    Kor,      // a pie chart
};

// Only the fields the chosen minta reads matter: szabvany for Szabvany, jel and szin for Jel; the
// list and chart patterns keep the defaults.
struct KepLeiras {
    Minta minta = Minta::Nincs;
    QStyle::StandardPixmap szabvany = QStyle::SP_CustomBase;
    // Set only from string literals in leiras, not owned, and converted with fromUtf8 when drawn.
    const char* jel = nullptr; // UTF-8
    QRgb szin = 0;
};

KepLeiras szabvany(QStyle::StandardPixmap s)
{
    return {Minta::Szabvany, s, nullptr, 0};
}

KepLeiras jel(const char* j, QRgb szin)
{
    return {Minta::Jel, QStyle::SP_CustomBase, j, szin};
}

// Colours for the badges chosen in leiras and for the fixed palettes of the bar and pie charts.
constexpr QRgb ZOLD = 0xff2e8b3d;
constexpr QRgb PIROS = 0xffc0392b;
constexpr QRgb KEK = 0xff1f6fb2;
constexpr QRgb LILA = 0xff7d3c98;
constexpr QRgb ARANY = 0xffc99a06;
constexpr QRgb BARNA = 0xff8e5b2e;
constexpr QRgb SZURKE = 0xff5d6d7e;
constexpr QRgb TURKIZ = 0xff138d90;
constexpr QRgb NARANCS = 0xffd35400;

// Commands that share a picture fall through to one return, and the default branch gives every
// command not named here the printed-list picture, so a new command gets that picture until it is
// given its own case.
KepLeiras leiras(P p)
{
    switch (p) {
    case P::AsztalSzabad:
        return jel("Ft", ZOLD);
    case P::AsztalSzabadHitel:
        return jel("\u270E", NARANCS);
    case P::RendelUj:
    case P::UjElo:
        return jel("+", KEK);
    case P::RendelTorol:
    case P::TorolElo:
        return jel("\u00D7", PIROS);
    case P::MegEgy:
        return jel("+1", KEK);
    case P::Kedvezmeny:
        return jel("%", LILA);
    case P::Kedvezmeny2:
        return jel("%", TURKIZ);
    case P::Szervizdij:
        return jel("+%", BARNA);
    case P::Bonuszba:
        return jel("\u2605", ARANY);
    case P::Bonuszbol:
        return jel("\u2606", ARANY);
    case P::AsztalAtul:
        return jel("\u21C4", KEK);
    case P::UjNap:
        return jel("\u263C", ZOLD);
    case P::NapLezar:
        return jel("\u263E", PIROS);
    case P::Tegnap:
        return szabvany(QStyle::SP_ArrowLeft);
    case P::Ma:
        return jel("\u2022", ZOLD);
    case P::Holnap:
        return szabvany(QStyle::SP_ArrowRight);
    case P::Frissit:
        return szabvany(QStyle::SP_BrowserReload);
    case P::KovAblak:
        return szabvany(QStyle::SP_ToolBarHorizontalExtensionButton);
    case P::BetumeretNovel:
        return jel("A+", SZURKE);
    case P::BetuCsokkent:
        return jel("A\u2212", SZURKE);
    case P::Bejelentkezik:
        return jel("\u263A", KEK);
    case P::Bezar:
        return szabvany(QStyle::SP_DialogCloseButton);
    case P::Bevet:
        return szabvany(QStyle::SP_DirOpenIcon);
    case P::Cassa:
        return jel("\u03A3", ZOLD);
    case P::TorzsUgyfel:
        return szabvany(QStyle::SP_FileDialogContentsView);
    case P::TorzsAsztal:
        return jel("\u2702", KEK);
    case P::TorzsArlista:
        return szabvany(QStyle::SP_FileDialogDetailedView);
    case P::Cikkat:
    case P::Besorolas:
    case P::TorzsKat:
        return szabvany(QStyle::SP_FileDialogListView);
    case P::TorzsGyujto:
        return szabvany(QStyle::SP_DirIcon);
    case P::TorzsMert:
        return jel("kg", BARNA);
    case P::TorzsStorno:
        return szabvany(QStyle::SP_DialogDiscardButton);
    case P::KeszletModosit:
        return jel("\u00B1", BARNA);
    case P::Jutalek:
        return jel("%", ARANY);
    case P::TorzsFelh:
        return jel("\u263B", SZURKE);
    case P::RendszerSQL:
        return jel("SQL", SZURKE);
    case P::RegiTorol:
        return szabvany(QStyle::SP_TrashIcon);
    case P::Adatbazis:
        return szabvany(QStyle::SP_DriveHDIcon);
    case P::NyomBeall:
        return szabvany(QStyle::SP_ComputerIcon);
    case P::RendszerBeallit:
        return jel("\u2699", SZURKE);
    case P::ForgArc:
    case P::ForgBong:
    case P::MaiForgBong:
        return szabvany(QStyle::SP_FileDialogContentsView);
    case P::Sugo:
        return szabvany(QStyle::SP_DialogHelpButton);
    case P::Doksi:
        return szabvany(QStyle::SP_FileIcon);
    case P::SugoUjdonsag:
        return szabvany(QStyle::SP_MessageBoxInformation);
    case P::SugoLevel:
        return jel("\u2709", KEK);
    case P::SugoHonlap:
        return szabvany(QStyle::SP_DriveNetIcon);
    case P::SugoFontos:
        return szabvany(QStyle::SP_MessageBoxWarning);
    case P::SugoNevjegy:
        return szabvany(QStyle::SP_FileDialogInfoView);
    case P::ChMegoszlas:
        return {Minta::Kor};
    case P::ForgOra:
    case P::ForgHet:
        return {Minta::Oszlop};
    // Darab counts the commands and is not one itself; it maps to Minta::Nincs, so AkcioKep
    // returns an empty icon.
    case P::Darab:
        return {};
    default:
        // The reports and text lists.
        return {Minta::Lista};
    }
}

void jelRajzol(QPainter& p, qreal m, const KepLeiras& l)
{
    const QColor szin(l.szin);
    // The badge keeps a 4% margin on each side so its border is not clipped; e.g. m = 32 gives a
    // rectangle from 1.28 to 30.72.
    const QRectF r(m * 0.04, m * 0.04, m * 0.92, m * 0.92);
    // Border width grows as m/24 but never drops below one pixel: 16 gives 1, 48 gives 2.
    p.setPen(QPen(szin.darker(140), std::max(1.0, m / 24)));
    p.setBrush(szin);
    p.drawRoundedRect(r, m * 0.2, m * 0.2);
    const QString szoveg = QString::fromUtf8(l.jel);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Longer symbols get a smaller letter so that they fit the badge.
    f.setPixelSize(std::max(6, int(m * (szoveg.size() >= 3   ? 0.36
                                        : szoveg.size() == 2 ? 0.5
                                                             : 0.7))));
    // Worked sizes for m = 16: a one-unit symbol gets 11 px, a two-unit one such as Ft gets 8 px,
    // and SQL gets 5.76, truncated to 5 and raised to the 6 px floor. size() counts UTF-16 units,
    // and each escaped symbol here is one unit.
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, szoveg);
}

void lapRajzol(QPainter& p, qreal m)
{
    const QRectF lap(m * 0.16, m * 0.06, m * 0.68, m * 0.88);
    p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, m / 24)));
    p.setBrush(Qt::white);
    p.drawRect(lap);
}

void rajzol(QPainter& p, qreal m, const KepLeiras& l)
{
    switch (l.minta) {
    case Minta::Jel:
        jelRajzol(p, m, l);
        break;
    case Minta::Lista:
        lapRajzol(p, m);
        p.setPen(QPen(QColor(KEK), std::max(1.0, m / 16)));
        for (int i = 0; i < 5; ++i) {
            // Five lines from 0.22·m to 0.78·m in steps of 0.14·m, all inside the page of
            // lapRajzol (0.06 to 0.94); odd rows end at 0.6·m and even rows at 0.74·m.
            const qreal y = m * (0.22 + i * 0.14);
            p.drawLine(QPointF(m * 0.26, y), QPointF(m * (i % 2 ? 0.6 : 0.74), y));
        }
        break;
    case Minta::Oszlop: {
        // Bars stand on a baseline at 90% of the side; each starts at alap minus its height so it
        // grows upward.
        const qreal alap = m * 0.9;
        const qreal magassag[] = {0.35, 0.6, 0.45, 0.78};
        const QRgb szinek[] = {KEK, ZOLD, ARANY, PIROS};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(szinek[i]));
            // Bar i starts at 0.08 + 0.22·i and is 0.18 wide, so the fourth ends at 0.92, inside
            // the 0.04 to 0.96 baseline drawn afterwards on top of the bars.
            p.drawRect(
                QRectF(m * (0.08 + i * 0.22), alap - m * magassag[i], m * 0.18, m * magassag[i]));
        }
        p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, m / 24)));
        p.drawLine(QPointF(m * 0.04, alap), QPointF(m * 0.96, alap));
        break;
    }
    case Minta::Kor: {
        const QRectF r(m * 0.06, m * 0.06, m * 0.88, m * 0.88);
        const QRgb szinek[] = {KEK, ZOLD, ARANY, PIROS};
        // The slice angles sum to 360 degrees, so the four slices close the circle; drawPie takes
        // sixteenths of a degree, hence the factor 16.
        const int szogek[] = {130, 90, 80, 60};
        // Qt measures angles counter-clockwise from three o'clock, so 90 degrees starts the first
        // slice at the top, and each later slice begins where the previous one ended.
        int kezdet = 90 * 16;
        p.setPen(QPen(Qt::white, std::max(1.0, m / 32)));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(QColor(szinek[i]));
            p.drawPie(r, kezdet, szogek[i] * 16);
            kezdet += szogek[i] * 16;
        }
        break;
    }
    case Minta::Nincs:
    case Minta::Szabvany:
        break;
    }
}

} // namespace

// QApplication::style() and QPixmap need a running application, so this must be called after it is
// created.
QIcon AkcioKep(Parancs p)
{
    const KepLeiras l = leiras(p);
    if (l.minta == Minta::Nincs)
        return {};
    if (l.minta == Minta::Szabvany)
        return QApplication::style()->standardIcon(l.szabvany);
    QIcon ikon;
    // Four fixed sizes let QIcon pick the closest pixmap for menus and tool bars instead of
    // scaling one bitmap.
    for (int meret : {16, 24, 32, 48}) {
        QPixmap kep(meret, meret);
        kep.fill(Qt::transparent);
        QPainter festo(&kep);
        festo.setRenderHint(QPainter::Antialiasing);
        festo.setRenderHint(QPainter::TextAntialiasing);
        rajzol(festo, meret, l);
        // Painting is ended before the pixmap is added, so the icon receives the finished image.
        festo.end();
        ikon.addPixmap(kep);
    }
    return ikon;
}
