/*
 * Dialog of one closed day and shift. The orders model fills the left grid. The lines model holds
 * all the lines of the day and shift, and RendelesSzuro narrows it to the current order. megnyit
 * loads both models and makes the first order current. Each change of current row runs
 * rendelesValtozott, which updates the counter, the order print action and the filter. Both
 * printouts go to the preview of profile 1 inside HibaKezel. ForgalomArchivum asks for the day and
 * shift first.
 */
#include "Archivum.h"

#include "Beall.h"
#include "BlokkSzoveg.h"
#include "ForgalomAdat.h"
#include "ForgalomModell.h"
#include "ForgalomUI.h"
#include "HibaKezeles.h"
#include "KozosDB.h"
#include "Muszak.h"
#include "Seged.h"
#include "SegedUI.h"
#include "SzovegNyomtat.h"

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

// The same descriptions build the model and set the proportional column widths in oszlopok.
QList<OszlopLeiras> RendelesOszlopok()
{
    return {ForgOszlop("rendeles", "rendelés", 25, L("0000")),
            ForgOszlop("asztal_nev", "fodrász", 45),
            ForgOszlop("ar", "ár", 30, L("### ### ##0"), true)};
}

QList<OszlopLeiras> SorOszlopok()
{
    const QString penz = L("### ### ##0");
    return {ForgOszlop("cikkszam", "cikkszám", 20), ForgOszlop("cikkszam_nev", "megnevezés", 50),
            ForgOszlop("db", "db", 15, penz, true), ForgOszlop("ar", "ár", 15, penz, true)};
}

} // namespace

Tfrm_Arhivum::Tfrm_Arhivum(QWidget* szulo) : QDialog(szulo)
{
    setObjectName(L("frm_Arhivum"));
    setWindowTitle(L("Forgalom archívum"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(820, 520);

    // An action without a tip of its own has its caption as the tip, set so
    // that it stays when FormForditas translates the captions.
    QAction* aLista = AblakAkcio(this, "aListaNyomtatas", L("Lista nyomtatás"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P), QStyle::SP_FileDialogListView,
                                 L("Lista nyomtatás"));
    m_aRendeles = AblakAkcio(this, "aRendelesNyomtatas", L("Rendelés nyomtatás"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                             QStyle::SP_FileDialogDetailedView, L("Adott rendelés nyomtatása"));
    QAction* aBezar = AblakAkcio(this, "aBezar", L("Bezár"), QKeySequence(Qt::Key_Escape),
                                 QStyle::SP_DialogCloseButton, L("Bezár"));
    QToolBar* eszkoztar = AblakEszkoztar(this, {aLista, m_aRendeles, nullptr, aBezar});

    QLabel* panel = KetCimkesPanel(this, QString(), Qt::AlignLeft | Qt::AlignVCenter, "lblDatum",
                                   &m_datumCimke, "lblMuszak", &m_muszakCimke);

    m_rendelesek = new ForgalomModell(RendelesOszlopok(), this);
    m_rendelesRacs = ListaRacs(this, "grdRendelesek", m_rendelesek, 0);

    // This model is read once per day and shift; changing the order only changes the filter in
    // front of it.
    m_sorok = new ForgalomModell(SorOszlopok(), this);
    // Voided lines are listed, struck out; the order's total leaves them out.
    m_sorok->kinezet = [](const ForgalomModell& m, int sor) {
        SorKinezet k;
        if (IgenE(m.mezo(sor, L("torolve")))) {
            k.betu = QColor(128, 128, 128);
            k.athuzott = true;
        }
        return k;
    };
    m_szuro = new RendelesSzuro(this);
    m_szuro->setSourceModel(m_sorok);
    m_sorRacs = ListaRacs(this, "grdSorok", m_szuro, 0);

    m_szamlalo =
        KetRacsElrendezes(this, eszkoztar, panel, m_rendelesRacs, m_sorRacs, Qt::Horizontal, 2, 3);

    connect(aLista, &QAction::triggered, this, &Tfrm_Arhivum::listaNyomtatas);
    connect(m_aRendeles, &QAction::triggered, this, &Tfrm_Arhivum::rendelesNyomtatas);
    connect(aBezar, &QAction::triggered, this, &QDialog::reject);
    connect(m_rendelesRacs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tfrm_Arhivum::rendelesValtozott);

    AblakBeallit(this, true, false);
}

void Tfrm_Arhivum::megnyit(const QDate& nap, int muszak)
{
    m_nap = nap;
    m_muszak = muszak;
    m_datumCimke->setText(L("dátum:  ") + DatumFormat(nap, L("yyyy.mm.dd")));
    m_muszakCimke->setText(L("műszak:  ") + QString::number(muszak));
    // The filter is cleared before the models are refilled; the current-row signal then sets it to
    // the first order.
    m_szuro->rendelesBeallit(QVariant());
    m_sorok->nyit(ArchivumSorokSql(nap, muszak));
    m_rendelesek->nyit(ArchivumRendelesekSql(nap, muszak));
    // Setting the current index emits currentRowChanged, which calls rendelesValtozott. With no
    // orders there is no such signal, so it is called directly to zero the counter, disable the
    // action and clear the filter.
    if (m_rendelesek->rowCount() > 0)
        m_rendelesRacs->setCurrentIndex(m_rendelesek->index(0, 0));
    else
        rendelesValtozott();
    oszlopok();
}

void Tfrm_Arhivum::rendelesValtozott()
{
    // Row is -1 when nothing is current: the counter then shows position 0, and the null order
    // disables the order print action.
    const int sor = m_rendelesRacs->currentIndex().row();
    m_szamlalo->setText(RekordSzamlalo(m_rendelesek->rowCount(), sor < 0 ? 0 : sor + 1));
    const QVariant rendeles = m_rendelesek->mezo(sor, L("rendeles"));
    m_aRendeles->setEnabled(!rendeles.isNull());
    m_szuro->rendelesBeallit(rendeles);
}

// The list covers every order row in the model, not only the current one.
QStringList Tfrm_Arhivum::listaSzoveg() const
{
    QList<ArchivRendeles> l;
    for (int i = 0; i < m_rendelesek->rowCount(); ++i)
        l << ArchivRendeles{m_rendelesek->mezo(i, L("rendeles")),
                            m_rendelesek->mezo(i, L("asztal_nev")), m_rendelesek->mezo(i, L("ar"))};
    return ArchivumListaSzoveg(m_nap, m_muszak, l, Beall, Profil1Szeles(),
                               QDateTime::currentDateTime());
}

QStringList Tfrm_Arhivum::rendelesSzoveg() const
{
    const QVariant rendeles =
        m_rendelesek->mezo(m_rendelesRacs->currentIndex().row(), L("rendeles"));
    // With no current order the result is empty, and rendelesNyomtatas then shows no preview.
    if (rendeles.isNull())
        return {};
    return ArchivumRendelesLista(rendeles.toInt(), m_nap, m_muszak);
}

void Tfrm_Arhivum::listaNyomtatas()
{
    HibaKezel(this, [this] { SzovegNyomtatMutat(1, listaSzoveg(), false, this); });
}

void Tfrm_Arhivum::rendelesNyomtatas()
{
    HibaKezel(this, [this] {
        const QStringList sorok = rendelesSzoveg();
        if (!sorok.isEmpty())
            SzovegNyomtatMutat(1, sorok, false, this);
    });
}

// Column widths are shares of the grid width, so they are recomputed on every open and resize.
void Tfrm_Arhivum::oszlopok()
{
    AranyosOszlopok(m_rendelesRacs, RendelesOszlopok());
    AranyosOszlopok(m_sorRacs, SorOszlopok());
}

void Tfrm_Arhivum::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    oszlopok();
}

void ForgalomArchivum(QWidget* szulo)
{
    QDate nap = QDate::currentDate();
    int muszak = 1;
    // A false return from MuszakValaszt means the choice was cancelled, and no dialog opens.
    if (!MuszakValaszt(nap, muszak, szulo))
        return;
    Tfrm_Arhivum w(szulo);
    w.megnyit(nap, muszak);
    w.exec();
}
