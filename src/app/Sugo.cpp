/*
 * Resolves the help menu's targets (help page, documentation, update program, and the maker's web
 * and mail addresses) and opens them through Indit. Indit hands addresses and documents to the
 * desktop's handler and starts .exe files detached, warning when the target is missing or nothing
 * can open it. The two information windows share szovegAblak, a modal rich-text dialog whose
 * contact block is built from whichever of the maker's addresses are set.
 */
#include "Sugo.h"

#include "Beall.h"
#include "Mappak.h"
#include "ProgramFajlok.h"
#include "SegedUI.h"
#include "Uzenetek.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>

QString KeszitoHonlap()
{
    return KeszitoHonlapUrl();
}

QString KeszitoEmail()
{
    // The value is trimmed, so a setting of only spaces counts as unset.
    return Beall.KeszitoEmail.trimmed();
}

QString SugoFajl()
{
    return ProgramFajl(QStringLiteral("Help/index.htm"));
}

QString DokumentacioFajl()
{
    return ProgramFajl(QStringLiteral("Docs/VexloF.pdf"));
}

QString UjdonsagProgram()
{
    // The path is always built this way. Whether the file exists is checked by UjdonsagVan and
    // Indit.
    return ProgramMappa() + QStringLiteral("/Ujdonsag.exe");
}

QString LevelCim()
{
    return KeszitoLevelUrl();
}

bool DokumentacioVan()
{
    return QFileInfo::exists(DokumentacioFajl());
}

bool UjdonsagVan()
{
#ifdef Q_OS_WIN
    // Only on Windows is the file's presence checked. Elsewhere the command is never offered.
    return QFileInfo::exists(UjdonsagProgram());
#else
    return false;
#endif
}

void Indit(const QString& cel)
{
    const QUrl url(cel);
    // Without a program for the address or document (a workstation without
    // a desktop) the operator is told so rather than left waiting.
    const auto nyit = [&cel](const QUrl& u) {
        if (!QDesktopServices::openUrl(u))
            Figyelmeztetes(QStringLiteral("Nincs program, amely megnyitná:\r\n") + cel);
    };
    // A scheme of two or more letters, such as mailto or http, is opened as an address. A
    // one-letter scheme is what a path with a drive letter parses as, so such a path goes on to
    // the file checks.
    if (!url.scheme().isEmpty() && url.scheme().size() > 1) {
        nyit(url);
        return;
    }
    // An empty target, such as an unset address, does nothing and shows no warning.
    if (cel.isEmpty())
        return;
    if (cel.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        if (!QFileInfo::exists(cel)) {
            Figyelmeztetes(QStringLiteral("A program nem található:\r\n") +
                           QDir::toNativeSeparators(cel));
            return;
        }
        // The program is started detached, with no arguments and ProgramMappa as its working
        // folder. Its start is not waited for.
        QProcess::startDetached(cel, {}, ProgramMappa());
        return;
    }
    // A missing document is said, not silently ignored.
    if (!QFileInfo::exists(cel)) {
        Figyelmeztetes(QStringLiteral("A fájl nem található:\r\n") + QDir::toNativeSeparators(cel));
        return;
    }
    nyit(QUrl::fromLocalFile(cel));
}

namespace
{

void szovegAblak(const QString& nev, const QString& cim, const QString& html, QWidget* szulo)
{
    // The dialog lives on the stack. The layout, label and buttons are its children and are freed
    // with it when exec returns.
    QDialog d(szulo);
    d.setObjectName(nev);
    d.setWindowTitle(cim);
    auto* l = new QVBoxLayout(&d);
    auto* szoveg = new QLabel(html, &d);
    szoveg->setTextFormat(Qt::RichText);
    szoveg->setWordWrap(true);
    // Links in the text open in the system's browser or mail program, not inside the label.
    szoveg->setOpenExternalLinks(true);
    szoveg->setMinimumWidth(420);
    l->addWidget(szoveg);
    auto* gombok = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
    QObject::connect(gombok, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    l->addWidget(gombok);
    AblakBeallit(&d, false, false);
    d.exec();
}

QString elerhetoseg()
{
    // Each line is added only when its address is set, and the address is HTML-escaped both in the
    // link and in the text. With neither set, the result is empty, so FontosInformaciok drops its
    // contact sentence and Nevjegy shows an empty paragraph.
    QStringList sorok;
    if (!KeszitoHonlap().isEmpty())
        sorok
            << QStringLiteral("Honlap: <a href=\"%1\">%1</a>").arg(KeszitoHonlap().toHtmlEscaped());
    if (!KeszitoEmail().isEmpty())
        sorok << QStringLiteral("E-mail: <a href=\"mailto:%1\">%1</a>")
                     .arg(KeszitoEmail().toHtmlEscaped());
    return sorok.join(QStringLiteral("<br>"));
}

} // namespace

void FontosInformaciok(QWidget* szulo)
{
    szovegAblak(
        QStringLiteral("frm_Fontos"), QStringLiteral("Fontos információk"),
        QStringLiteral("<h3>Vexlo.F fodrász- és kozmetikai szalon program</h3>"
                       "<p>A program adatait a MySQL adatbázis tárolja. Rendszeresen készítsen "
                       "biztonsági mentést a <i>Rendszer / Adatbázisok</i> menüpontban.</p>"
                       "<p>A nap zárása előtt minden fodrász számláját rendezni kell; lezárt "
                       "műszakban rendelés nem vehető fel.</p>"
                       "<p>") +
            (elerhetoseg().isEmpty()
                 ? QString()
                 : QStringLiteral("Hiba vagy kérdés esetén keresse a készítőt:<br>") +
                       elerhetoseg()) +
            QStringLiteral("</p>"),
        szulo);
}

void Nevjegy(QWidget* szulo)
{
    szovegAblak(QStringLiteral("frm_Nevjegy"), QStringLiteral("Névjegy"),
                QStringLiteral("<h3>Vexlo.F V") + ProgramVerzio +
                    QStringLiteral("</h3><p>Értékesítés, előjegyzés, készlet- és pénztárkezelés "
                                   "fodrász- és kozmetikai szalonoknak.</p><p>") +
                    elerhetoseg() + QStringLiteral("</p>"),
                szulo);
}
