/*
 * Implements the common chart dialog: a QChartView on the left and a fixed-width right panel with
 * four buttons, followed by a layout that subclasses fill. One scene rendering serves every
 * output. kep paints the chart into an image for bitmap or PNG files, and rajzol paints a heading
 * plus the chart onto any painter, which LapraRajzol uses for both printers and PDF writers. The
 * file and printer questions go through replaceable static std::function objects, so the nyomtat,
 * mentes and pdf handlers can run without real dialogs.
 */
#include "Grafikon.h"

#include "FajlKerdes.h"
#include "ForgalomAdat.h"
#include "Mappak.h"
#include "RiportCsalad.h"
#include "SegedUI.h"
#include "Uzenetek.h"

#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// The heading and the chart on the page area of a printer or a PDF writer,
// in the device's own units.
bool LapraRajzol(const GrafikonAblak& ablak, QPagedPaintDevice& eszkoz)
{
    // begin fails when the device cannot be opened, for example an unwritable PDF path. The false
    // result lets each caller show its own error text. The result of end is returned too, so a
    // failure while finishing the output is also reported.
    QPainter p;
    if (!p.begin(&eszkoz))
        return false;
    // For a paged device, width and height give the paintable area inside the margins in device
    // units, so the rectangle starts at 0,0.
    const QRect lap(0, 0, eszkoz.width(), eszkoz.height());
    ablak.rajzol(p, lap);
    return p.end();
}

} // namespace

GrafikonAblak::GrafikonAblak(const QString& nev, QWidget* szulo) : QDialog(szulo)
{
    setObjectName(nev);
    setWindowTitle(L("Bevételek megoszlása"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(900, 560);

    // The chart passes to the view, which takes ownership of it.
    auto* chart = new QChart();
    chart->setBackgroundRoundness(0);
    m_nezet = new QChartView(chart, this);
    m_nezet->setObjectName(L("Grafikon"));
    m_nezet->setRenderHint(QPainter::Antialiasing);
    m_nezet->setRubberBand(QChartView::NoRubberBand);

    // Auto-default is off so that pressing Enter in the dialog does not fire one of these buttons.
    auto gomb = [this](const char* n, const QString& f) {
        auto* g = new QPushButton(f, this);
        g->setObjectName(QLatin1String(n));
        g->setAutoDefault(false);
        return g;
    };
    m_nyomtat = gomb("btnNyomtat", L("Nyomtat"));
    m_mentes = gomb("btnMentes", L("Mentés"));
    m_pdf = gomb("btnPdf", L("PDF"));
    m_bezar = gomb("btnBezar", L("Bezár"));

    // jobbPanel exposes this layout. Controls a subclass adds land below the 12-pixel gap, and the
    // stretch in jobbFo keeps everything at the top.
    m_jobb = new QVBoxLayout();
    m_jobb->addWidget(m_nyomtat);
    m_jobb->addWidget(m_mentes);
    m_jobb->addWidget(m_pdf);
    m_jobb->addWidget(m_bezar);
    m_jobb->addSpacing(12);

    auto* jobbKeret = new QWidget(this);
    jobbKeret->setObjectName(L("JobbPanel"));
    auto* jobbFo = new QVBoxLayout(jobbKeret);
    jobbFo->setContentsMargins(6, 6, 6, 6);
    jobbFo->addLayout(m_jobb);
    jobbFo->addStretch(1);
    jobbKeret->setFixedWidth(150);

    auto* fo = new QHBoxLayout(this);
    fo->setContentsMargins(0, 0, 0, 0);
    fo->setSpacing(0);
    fo->addWidget(m_nezet, 1);
    fo->addWidget(jobbKeret);

    connect(m_nyomtat, &QPushButton::clicked, this, &GrafikonAblak::nyomtat);
    connect(m_mentes, &QPushButton::clicked, this, &GrafikonAblak::mentes);
    connect(m_pdf, &QPushButton::clicked, this, &GrafikonAblak::pdf);
    connect(m_bezar, &QPushButton::clicked, this, &QDialog::reject);

    AblakBeallit(this, true, false);
}

QChart* GrafikonAblak::grafikon() const
{
    return m_nezet->chart();
}

void GrafikonAblak::idoszakBeallit(const QDate& tol, const QDate& ig)
{
    m_tol = tol;
    m_ig = ig;
}

QString GrafikonAblak::lapFejlec() const
{
    QString s = windowTitle();
    if (m_tol.isValid())
        s += L("   ") + IdoszakFelirat(m_tol, m_ig);
    return s;
}

QImage GrafikonAblak::kep(const QSize& meret) const
{
    // An invalid (default) size means the view's current size. The image is filled white first so
    // that the margins left by KeepAspectRatio are not uninitialised pixels.
    const QSize m = meret.isValid() ? meret : m_nezet->size();
    QImage k(m, QImage::Format_RGB32);
    k.fill(Qt::white);
    QPainter p(&k);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the chart's bounding rectangle is rendered, not the whole scene. It is scaled to fit
    // while keeping its proportions.
    m_nezet->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(m)), grafikon()->sceneBoundingRect(),
                             Qt::KeepAspectRatio);
    return k;
}

void GrafikonAblak::rajzol(QPainter& p, const QRect& hely) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont betu(L("DejaVu Sans"));
    // The font size follows the target height: a 560-pixel-high rectangle gives 14 px, and it is
    // never below 8. The heading therefore scales the same way on screen, printer and PDF.
    betu.setPixelSize(qMax(8, hely.height() / 40));
    betu.setBold(true);
    p.setFont(betu);
    // The heading band is two text lines tall, and the chart gets the rest of the rectangle below
    // it.
    const int fej = p.fontMetrics().height() * 2;
    p.drawText(QRect(hely.left(), hely.top(), hely.width(), fej), Qt::AlignLeft | Qt::AlignVCenter,
               lapFejlec());
    const QRect cel(hely.left(), hely.top() + fej, hely.width(), hely.height() - fej);
    m_nezet->scene()->render(&p, QRectF(cel), grafikon()->sceneBoundingRect(), Qt::KeepAspectRatio);
    // save and restore leave the caller's font and render hints as they were.
    p.restore();
}

bool GrafikonAblak::kepMentes(const QString& fajl)
{
    const QString kit = QFileInfo(fajl).suffix().toLower();
    // Any suffix other than png, including none, is saved as BMP.
    const char* formatum = kit == QLatin1String("png") ? "PNG" : "BMP";
    if (!kep().save(fajl, formatum)) {
        HibaUzenet(L("Hiba: a kép nem menthető: ") + fajl, this);
        return false;
    }
    return true;
}

bool GrafikonAblak::pdfMentes(const QString& fajl)
{
    // The writer only opens the file when the painter begins, so a bad path shows up as
    // LapraRajzol returning false. The margins are 12 mm on every side.
    QPdfWriter w(fajl);
    w.setTitle(lapFejlec());
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageOrientation(QPageLayout::Landscape);
    w.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    if (!LapraRajzol(*this, w)) {
        HibaUzenet(L("Hiba: a PDF nem írható: ") + fajl, this);
        return false;
    }
    return true;
}

bool GrafikonAblak::nyomtatas(QPrinter& nyomtato)
{
    if (!LapraRajzol(*this, nyomtato)) {
        HibaUzenet(L("Hiba: a nyomtatás nem indítható: ") + nyomtato.printerName(), this);
        return false;
    }
    return true;
}

void GrafikonAblak::nyomtat()
{
    // HighResolution renders at the printer's own resolution, so the vector chart stays sharp. The
    // dialog may still change the orientation set below.
    QPrinter nyomtato(QPrinter::HighResolution);
    nyomtato.setDocName(lapFejlec());
    nyomtato.setPageOrientation(QPageLayout::Landscape);
    if (nyomtatoValaszto()(nyomtato, this))
        nyomtatas(nyomtato);
}

void GrafikonAblak::mentes()
{
    // An empty path means the question was cancelled, so nothing is saved or reported.
    const QString f =
        fajlValaszto()(this, L("Mentés"), L("Bitmap file-ok (*.bmp);;PNG képek (*.png)"), L("bmp"));
    if (!f.isEmpty())
        kepMentes(f);
}

void GrafikonAblak::pdf()
{
    const QString f = fajlValaszto()(this, L("Mentés PDF-be"), L("PDF file-ok (*.pdf)"), L("pdf"));
    if (!f.isEmpty())
        pdfMentes(f);
}

std::function<QString(QWidget*, const QString&, const QString&, const QString&)>&
GrafikonAblak::fajlValaszto()
{
    // This is a function-local static, created on first use and shared by every chart window.
    // Assigning through the returned reference replaces it for all later calls. The default
    // ignores the fourth argument.
    static std::function<QString(QWidget*, const QString&, const QString&, const QString&)> fv =
        [](QWidget* szulo, const QString& cim, const QString& szuro, const QString&) {
            // The extension follows the chosen filter.
            return FajlKerdes(szulo, true, cim, szuro, QString(), DokumentumMappa());
        };
    return fv;
}

std::function<bool(QPrinter&, QWidget*)>& GrafikonAblak::nyomtatoValaszto()
{
    // The default shows a modal print dialog that configures the given printer; only an accepted
    // dialog leads to printing.
    static std::function<bool(QPrinter&, QWidget*)> fv = [](QPrinter& p, QWidget* szulo) {
        QPrintDialog d(&p, szulo);
        return d.exec() == QDialog::Accepted;
    };
    return fv;
}
