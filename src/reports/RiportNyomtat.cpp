/*
 * Sends a report document to a named printer, or opens a print preview that also has a PDF save
 * button. RiportCel can install a function that RiportNyomtat and RiportElonezet call instead of
 * using any printer or dialog. RiportNyomtatokBeallit replaces the system printer list that
 * RiportNyomtatoVan checks. Both settings live in function-local statics shared by every caller.
 * The drawing itself is left to RiportEszkozreRajzol, which the printer path and the preview's
 * paint callback both use.
 */
#include "RiportNyomtat.h"

#include "FajlKerdes.h"
#include "Mappak.h"
#include "RiportRajz.h"
#include "Uzenetek.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

namespace
{

// Function-local static, so it exists on first use whatever the static initialisation order. It
// stays empty until RiportCel fills it.
RiportCelFv& cel()
{
    static RiportCelFv c;
    return c;
}

// Printer names set by RiportNyomtatokBeallit. While this list is empty, the system's list is
// used.
QStringList& tesztNyomtatok()
{
    static QStringList n;
    return n;
}

// Builds the suggested PDF name from the title. An empty title gives "riport.pdf", and slashes,
// backslashes and colons become underscores, so "Napi/Zárás" gives "Napi_Zárás.pdf".
QString fajlNev(const QString& cim)
{
    QString n = cim.isEmpty() ? QStringLiteral("riport") : cim;
    for (QChar& c : n)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    return n + QStringLiteral(".pdf");
}

} // namespace

// Installs a new target and returns the previous one, so a caller can put it back. Passing an
// empty function returns to real printing and previews.
RiportCelFv RiportCel(RiportCelFv c)
{
    RiportCelFv regi = std::move(cel());
    cel() = std::move(c);
    return regi;
}

void RiportNyomtatokBeallit(const QStringList& nevek)
{
    tesztNyomtatok() = nevek;
}

bool RiportNyomtatoVan(const QString& nev)
{
    if (nev.isEmpty())
        return false;
    // A non-empty list set through RiportNyomtatokBeallit replaces the system printer list
    // entirely; the two are not merged.
    if (!tesztNyomtatok().isEmpty())
        return tesztNyomtatok().contains(nev);
    return QPrinterInfo::availablePrinterNames().contains(nev);
}

bool RiportNyomtat(const RDokumentum& doc, const QString& nyomtatoNev, QString* hiba)
{
    // An installed target gets the document and the printer name, and its answer is returned as
    // is. On this path the printer is not checked and hiba is not touched.
    if (cel())
        return cel()(doc, nyomtatoNev);
    if (!RiportNyomtatoVan(nyomtatoNev)) {
        if (hiba)
            *hiba = QStringLiteral("Ismeretlen nyomtató: ") + nyomtatoNev;
        return false;
    }
    QPrinter p(QPrinter::HighResolution);
    p.setPrinterName(nyomtatoNev);
    p.setDocName(doc.cim);
    p.setCopyCount(doc.peldany);
    // Full-page mode puts the painter origin at the paper corner, matching the zero-margin layout
    // set when drawing starts.
    p.setFullPage(true);
    if (!RiportEszkozreRajzol(p, doc)) {
        if (hiba)
            *hiba = QStringLiteral("Nem sikerült nyomtatni: ") + nyomtatoNev;
        return false;
    }
    return true;
}

QPrintPreviewDialog* RiportElonezetAblak(const RDokumentum& doc, QWidget* szulo)
{
    auto* nyomtato = new QPrinter(QPrinter::HighResolution);
    nyomtato->setDocName(doc.cim);
    nyomtato->setCopyCount(doc.peldany);
    nyomtato->setFullPage(true);
    auto* ablak = new QPrintPreviewDialog(nyomtato, szulo);
    // The preview dialog does not take ownership of the printer passed to it, so the printer is
    // deleted when the dialog is destroyed.
    QObject::connect(ablak, &QObject::destroyed, [nyomtato]() { delete nyomtato; });
    ablak->setWindowTitle(doc.cim.isEmpty() ? QStringLiteral("Nyomtatási kép")
                                            : QStringLiteral("Nyomtatási kép - ") + doc.cim);
    ablak->resize(900, 700);
    // The document is copied: the preview may repaint after the caller's
    // document is gone.
    const RDokumentum d = doc;
    QObject::connect(ablak, &QPrintPreviewDialog::paintRequested,
                     [d](QPrinter* p) { RiportEszkozreRajzol(*p, d); });
    // The PDF button goes onto the first toolbar found in the dialog. If there is none, the
    // preview works without it.
    if (QToolBar* eszkoztar = ablak->findChild<QToolBar*>()) {
        QAction* pdf = eszkoztar->addAction(QStringLiteral("PDF"));
        pdf->setObjectName(QStringLiteral("pdfMentes"));
        pdf->setToolTip(QStringLiteral("Mentés PDF fájlba"));
        // The lambda keeps its own copy of the document. A cancelled file question returns an
        // empty name, and then nothing is written and no message is shown.
        QObject::connect(pdf, &QAction::triggered, ablak, [ablak, d]() {
            const QString f =
                FajlKerdes(ablak, true, QStringLiteral("Mentés PDF fájlba"),
                           QStringLiteral("PDF (*.pdf)"), fajlNev(d.cim), DokumentumMappa());
            QString hiba;
            if (!f.isEmpty() && !RiportPdf(d, f, &hiba))
                HibaUzenet(hiba, ablak);
        });
    }
    return ablak;
}

void RiportElonezet(const RDokumentum& doc, QWidget* szulo)
{
    // When a target is installed, the preview becomes a single call to it with an empty printer
    // name, and no dialog opens.
    if (cel()) {
        cel()(doc, QString());
        return;
    }
    QPrintPreviewDialog* ablak = RiportElonezetAblak(doc, szulo);
    ablak->exec();
    delete ablak;
}
