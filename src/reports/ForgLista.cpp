/*
 * Dialog of the orders of today or of a period, with the current order's lines in the lower grid.
 * ForgListaModell reads the orders and reports read errors through olvasasiHiba. Each change of
 * current order reopens the lines model with ForgListaSorokSql, from the order's date, shift and
 * number. "Újra nyomtat" reprints the current order through RendelesUjranyomtat. ForgalomBongeszo
 * asks for the period unless today is wanted.
 */
#include "ForgLista.h"

#include "Beall.h"
#include "BlokkOsszeallit.h"
#include "ForgListaModell.h"
#include "ForgalomAdat.h"
#include "ForgalomModell.h"
#include "ForgalomUI.h"
#include "HibaKezeles.h"
#include "Idoszak.h"
#include "KozosDB.h"
#include "Seged.h"
#include "SegedUI.h"
#include "SzovegNyomtat.h"
#include "Uzenetek.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolBar>

namespace
{

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// The orders grid's shares of the width (ForgListaModell has the columns).
QList<OszlopLeiras> RendelesOszlopok()
{
    return {ForgOszlop("datum", "dátum", 20), ForgOszlop("muszak", "műszak", 10),
            ForgOszlop("rendeles", "rendelés", 15), ForgOszlop("asztal_nev", "fodrász", 40),
            ForgOszlop("ar", "ár", 15)};
}

QList<OszlopLeiras> SorOszlopok()
{
    const QString penz = L("### ### ##0");
    return {
        ForgOszlop("cikkszam_nev", "megnevezés", 33), ForgOszlop("db", "mennyiség", 15, penz, true),
        ForgOszlop("ar", "egységár", 15, penz, true),
        ForgOszlop("osszar", "össz.ár", 15, penz, true), ForgOszlop("rogzitve", "rögzítve", 22)};
}

} // namespace

Tfrm_ForgLista::Tfrm_ForgLista(QWidget* szulo) : QDialog(szulo)
{
    setObjectName(L("frm_ForgLista"));
    setWindowTitle(L("Forgalom lista"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(760, 560);

    // The captions are the tips as well, set so that they stay when
    // FormForditas translates the captions.
    m_aUjra =
        AblakAkcio(this, "aUjraNyomtat", L("Újra nyomtat"), QKeySequence(Qt::CTRL | Qt::Key_P),
                   QStyle::SP_FileDialogDetailedView, L("Újra nyomtat"));
    QAction* aBezar = AblakAkcio(this, "aBezar", L("Bezárás"), QKeySequence(Qt::Key_Escape),
                                 QStyle::SP_DialogCloseButton, L("Bezárás"));
    QToolBar* eszkoztar = AblakEszkoztar(this, {m_aUjra, nullptr, aBezar});

    QLabel* cim = KetCimkesPanel(this, L("Forgalom lista  "), Qt::AlignRight | Qt::AlignVCenter,
                                 "lblTol", &m_tol, "lblIg", &m_ig);

    m_rendelesek = new ForgListaModell(this);
    m_rendelesRacs = ListaRacs(this, "grdRendelesek", m_rendelesek, ForgListaModell::Datum);

    m_sorok = new ForgalomModell(SorOszlopok(), this);
    // The discount and service-charge lines stand out.
    m_sorok->kinezet = [](const ForgalomModell& m, int sor) {
        SorKinezet k;
        const QVariant cikk = m.mezo(sor, L("cikkazon"));
        if (cikk.isNull())
            return k;
        if (cikk.toInt() == Beall.kedvsor)
            k.hatter = QColor(255, 221, 221);
        else if (cikk.toInt() == Beall.szervsor)
            k.hatter = QColor(196, 224, 255);
        else
            return k;
        k.betu = QColor(0, 0, 128);
        return k;
    };
    m_sorRacs = ListaRacs(this, "grdSorok", m_sorok, -1);

    m_szamlalo =
        KetRacsElrendezes(this, eszkoztar, cim, m_rendelesRacs, m_sorRacs, Qt::Vertical, 3, 2);

    connect(m_aUjra, &QAction::triggered, this, &Tfrm_ForgLista::ujraNyomtat);
    connect(aBezar, &QAction::triggered, this, &QDialog::reject);
    // rendelesValtozott queries the database, so the signal handler runs it inside HibaKezel.
    connect(m_rendelesRacs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { HibaKezel(this, [this] { rendelesValtozott(); }); });
    connect(m_rendelesek, &ForgListaModell::olvasasiHiba, this,
            [this](const QString& uzenet) { HibaUzenet(L("Hiba: ") + uzenet, this); });

    AblakBeallit(this, true, false);
}

void Tfrm_ForgLista::megnyit(bool ma, const QDate& tol, const QDate& ig)
{
    m_ma = ma;
    // For today only the from label is set, to today's date, and the to label is cleared. tol and
    // ig still go to the model unchanged.
    if (ma) {
        m_tol->setText(DatumFormat(QDate::currentDate(), L("yyyy.mm.dd")));
        m_ig->clear();
    } else {
        m_tol->setText(DatumFormat(tol, L("yyyy.mm.dd")));
        m_ig->setText(DatumFormat(ig, L("yyyy.mm.dd")));
    }
    // The lines are closed before the orders are reread, so no lines of the previous order remain
    // when the list is empty.
    m_sorok->bezar();
    m_rendelesek->nyit(ma, tol, ig);
    // As in the archive, a current index emits the row signal; with no rows the update is called
    // directly.
    if (m_rendelesek->rowCount() > 0)
        m_rendelesRacs->setCurrentIndex(m_rendelesek->index(0, 0));
    else
        rendelesValtozott();
    oszlopok();
}

void Tfrm_ForgLista::rendelesValtozott()
{
    const int sor = m_rendelesRacs->currentIndex().row();
    const int darab = m_rendelesek->rowCount();
    m_szamlalo->setText(RekordSzamlalo(darab, sor < 0 ? 0 : sor + 1));
    const QVariant rendeles = m_rendelesek->mezo(sor, L("rendeles"));
    m_aUjra->setEnabled(!rendeles.isNull());
    // With no current order, the lines grid is emptied and reprinting is disabled.
    if (rendeles.isNull()) {
        m_sorok->bezar();
        return;
    }
    // The lines query takes the order's own date and shift from its row, with the today flag
    // choosing the source.
    m_sorok->nyit(ForgListaSorokSql(m_ma, m_rendelesek->mezo(sor, L("datum")).toDate(),
                                    m_rendelesek->mezo(sor, L("muszak")).toInt(),
                                    rendeles.toInt()));
}

void Tfrm_ForgLista::ujraNyomtat()
{
    const QVariant rendeles =
        m_rendelesek->mezo(m_rendelesRacs->currentIndex().row(), L("rendeles"));
    // Reprinting needs a current order; without one nothing happens.
    if (rendeles.isNull())
        return;
    HibaKezel(this, [&] { RendelesUjranyomtat(rendeles.toInt(), this); });
}

void Tfrm_ForgLista::oszlopok()
{
    AranyosOszlopok(m_rendelesRacs, RendelesOszlopok());
    AranyosOszlopok(m_sorRacs, SorOszlopok());
}

void Tfrm_ForgLista::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    oszlopok();
}

// When neither csiliviliblokk nor blokknyomtat is set, the receipt text is built with the flag
// true and shown in the preview of profile 1. Its trailing CRLF would split into an empty last
// line, which is dropped. Otherwise BlokkOsszeallit is called with the flag false and handles the
// output itself.
void RendelesUjranyomtat(int rendeles, QWidget* szulo)
{
    if (!Beall.csiliviliblokk && !Beall.blokknyomtat) {
        QStringList sorok =
            BlokkOsszeallit(-1, -1, rendeles, true, szulo).split(QStringLiteral("\r\n"));
        if (!sorok.isEmpty() && sorok.last().isEmpty())
            sorok.removeLast();
        SzovegNyomtatMutat(1, sorok, false, szulo);
        return;
    }
    BlokkOsszeallit(-1, -1, rendeles, false, szulo);
}

void ForgalomBongeszo(bool ma, QWidget* szulo)
{
    // For today the dates stay invalid.
    QDate tol, ig;
    if (!ma) {
        // The suggested period ends on AktNap, or on today when AktNap is invalid, and starts one
        // month earlier. A false return from IdoszakKer cancels.
        ig = AktNap.isValid() ? AktNap : QDate::currentDate();
        tol = EgyHonappalKorabban(ig);
        if (!IdoszakKer(tol, ig, {}, szulo))
            return;
    }
    Tfrm_ForgLista w(szulo);
    w.megnyit(ma, tol, ig);
    w.exec();
}
