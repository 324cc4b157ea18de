// The turnover browser, the archive and the two charts as the operator uses
// them, headless against the real server: the entry routines with their
// dialogs and presets, the grids and the status counter, the discount and
// service-charge lines' colours, the voided lines in the archive, the
// reprint and the two archive printouts in the receipt preview, the hourly
// chart's weekday buttons (Sunday is day 6) and the average line, the
// category pie with a category it cannot draw, empty periods, and the
// charts' picture, PDF and print outputs.

#include "AblakSeged.h"
#include "Archivum.h"
#include "Beall.h"
#include "DbHiba.h"
#include "ForgLista.h"
#include "ForgListaModell.h"
#include "ForgalomModell.h"
#include "Idoszak.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "Muszak.h"
#include "NyomtatKep.h"
#include "Riport.h"
#include "Seged.h"
#include "SegedUI.h"
#include "TesztAdatbazis.h"
#include "Tortenet.h"
#include "Uzenetek.h"
#include "chForgOra.h"
#include "chMegoszlas.h"

#include <QAction>
#include <QCalendarWidget>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

namespace
{

const QString AB = QStringLiteral("teszt_forgalom_ablak");

// A closed day three days ago: two service points, items (9 the discount,
// 8 the service charge) and three orders in shift 1, one of them with a
// voided line.
const QDate nap = QDate::currentDate().addDays(-3);

QString d(const QDate& x)
{
    return SqlDatum(x);
}

} // namespace

class TestForgalomAblak : public QObject
{
    Q_OBJECT

    QTemporaryDir m_mappa;
    QList<UzenetAdat> m_uzenetek;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void bongeszo();
    void bongeszoMa();
    void bongeszoUres();
    void ujraNyomtat();
    void bongeszoBelepes();
    void archivum();
    void archivumNyomtatasok();
    void archivumBelepes();
    void orankent();
    void orankentKimenetek();
    void megoszlas();
    void kepek();
};

void TestForgalomAblak::initTestCase()
{
    AlkalmazasStilus(*qApp);
    QFile ini(m_mappa.filePath(QStringLiteral("VexloF.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    MappakBeallit(m_mappa.path());
    UzenetElfogo([this](const UzenetAdat& u) {
        m_uzenetek << u;
        return true;
    });
    try {
        TesztAdatbazis::letrehoz(AB);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    SQL_OK(QStringLiteral(
        "INSERT INTO asztal (asztal, asztal_nev) VALUES (1, 'Kovács Anna'), (2, 'Szabó Éva');"));
    SQL_OK(QStringLiteral(
        "INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, ar, kategoria) VALUES "
        "(1, 'V1', 'Női vágás', 4000, 'Vágás'), (2, 'F1', 'Festés', 6000, 'Festés'),"
        "(3, 'S1', 'Sampon', 2500, 'Termék'), (8, 'SZ', 'Szervizdíj', 0, 'Szerviz'),"
        "(9, 'K', 'Kedvezmény', 0, 'Kedvezmény');"));
    SQL_OK(
        QStringLiteral(
            "INSERT INTO rendeles (rendelesazon, rendeles, datum, muszak, asztal, pincer, "
            "cikkazon, db, ar, fizetve, torolve, storno, rogzitve) VALUES "
            "(1, 101, %1, 1, 1, 1, 1, 1, 4000, 'I', 'N', 0, %2),"
            "(2, 101, %1, 1, 1, 1, 2, 2, 6000, 'I', 'N', 0, %2),"
            "(3, 101, %1, 1, 1, 1, 1, 1, 4000, 'I', 'I', 1, %2),"
            "(4, 102, %1, 1, 2, 1, 3, 1, 2500, 'I', 'N', 0, %3),"
            "(5, 102, %1, 1, 2, 1, 9, 1, -3000, 'I', 'N', 0, %3),"
            "(6, 102, %1, 1, 2, 1, 8, 1, 300, 'I', 'N', 0, %3),"
            "(7, 103, %1, 1, 1, 1, 1, 1, 4000, 'I', 'N', 0, %4);")
            .arg(d(nap),
                 QStringLiteral("'") + nap.toString(Qt::ISODate) + QStringLiteral(" 09:15:00'"),
                 QStringLiteral("'") + nap.toString(Qt::ISODate) + QStringLiteral(" 11:40:00'"),
                 QStringLiteral("'") + nap.toString(Qt::ISODate) + QStringLiteral(" 15:05:00'")));
}

void TestForgalomAblak::cleanupTestCase()
{
    UzenetElfogo({});
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(AB);
}

void TestForgalomAblak::init()
{
    Beall = TBeall();
    Beall.kedvsor = 9;
    Beall.szervsor = 8;
    Beall.muszakdb = 2;
    AktNap = nap;
    AktMuszak = 1;
    m_uzenetek.clear();
}

void TestForgalomAblak::bongeszo()
{
    Tfrm_ForgLista w;
    w.megnyit(false, nap.addDays(-10), nap);
    QVERIFY(aktival(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Forgalom lista"));
    QCOMPARE(w.tolCimke()->text(), DatumFormat(nap.addDays(-10), QStringLiteral("yyyy.mm.dd")));
    QCOMPARE(w.igCimke()->text(), DatumFormat(nap, QStringLiteral("yyyy.mm.dd")));
    ForgListaModell* m = w.rendelesModell();
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(w.szamlalo()->text(), RekordSzamlalo(3, 1));
    QCOMPARE(m->data(m->index(0, ForgListaModell::Rendeles)).toString(), QStringLiteral("00101"));
    QCOMPARE(m->data(m->index(0, ForgListaModell::Muszak)).toString(), QStringLiteral("01"));
    QCOMPARE(m->data(m->index(0, ForgListaModell::AsztalNev)).toString(),
             QStringLiteral("Kovács Anna"));
    // The voided line is in neither the total nor the lines.
    QCOMPARE(m->data(m->index(0, ForgListaModell::Ar)).toString(), SzamFormat(16000, PenzKep));
    QCOMPARE(w.sorModell()->rowCount(), 2);

    // The next order: its lines, the discount and service-charge lines in
    // their colours.
    w.rendelesRacs()->setCurrentIndex(m->index(1, 0));
    QCOMPARE(w.szamlalo()->text(), RekordSzamlalo(3, 2));
    ForgalomModell* s = w.sorModell();
    QCOMPARE(s->rowCount(), 3);
    auto hatter = [s](int sor) {
        return s->data(s->index(sor, 0), Qt::BackgroundRole).value<QBrush>().color();
    };
    auto betu = [s](int sor) {
        return s->data(s->index(sor, 0), Qt::ForegroundRole).value<QBrush>().color();
    };
    QCOMPARE(s->data(s->index(0, 0)).toString(), QStringLiteral("Sampon"));
    QVERIFY(!s->data(s->index(0, 0), Qt::BackgroundRole).isValid());
    QCOMPARE(hatter(1), QColor(255, 221, 221));
    QCOMPARE(betu(1), QColor(0, 0, 128));
    QCOMPARE(hatter(2), QColor(196, 224, 255));
    QCOMPARE(betu(2), QColor(0, 0, 128));
    QCOMPARE(s->data(s->index(1, 3)).toString(), SzamFormat(-3000, PenzKep));
}

void TestForgalomAblak::bongeszoMa()
{
    // Today's settled bill and an open one that is not listed.
    SQL_OK(QStringLiteral(
        "INSERT INTO rendelma (rendelesazon, rendeles, datum, muszak, asztal, pincer, cikkazon, "
        "db, ar, fizetve, torolve) VALUES (900, 201, CURDATE(), 1, 2, 1, 2, 1, 6000, 'I', 'N'),"
        "(901, 0, CURDATE(), 1, 1, 1, 1, 1, 4000, 'N', 'N');"));
    Tfrm_ForgLista w;
    w.megnyit(true, {}, {});
    QCOMPARE(w.tolCimke()->text(), DatumFormat(QDate::currentDate(), QStringLiteral("yyyy.mm.dd")));
    QVERIFY(w.igCimke()->text().isEmpty());
    QCOMPARE(w.rendelesModell()->rowCount(), 1);
    QCOMPARE(w.rendelesModell()->mezo(0, QStringLiteral("rendeles")).toInt(), 201);
    QCOMPARE(w.sorModell()->rowCount(), 1);
    QCOMPARE(w.sorModell()->mezo(0, QStringLiteral("cikkszam_nev")).toString(),
             QStringLiteral("Festés"));
    SQL_OK(QStringLiteral("DELETE FROM rendelma;"));
}

void TestForgalomAblak::bongeszoUres()
{
    // A period without turnover: empty grids, a zero counter, nothing to
    // reprint, and no error.
    Tfrm_ForgLista w;
    w.megnyit(false, nap.addDays(1), nap.addDays(2));
    QCOMPARE(w.rendelesModell()->rowCount(), 0);
    QCOMPARE(w.sorModell()->rowCount(), 0);
    QCOMPARE(w.szamlalo()->text(), RekordSzamlalo(0, 0));
    QVERIFY(!w.aUjraNyomtat()->isEnabled());
    QVERIFY(m_uzenetek.isEmpty());
}

void TestForgalomAblak::ujraNyomtat()
{
    // Receipts printed neither as text nor laid out: the reprint asked for
    // opens in the receipt preview.
    Beall.csiliviliblokk = false;
    Beall.blokknyomtat = false;
    Tfrm_ForgLista w;
    w.megnyit(false, nap, nap);
    QVERIFY(aktival(&w));
    QVERIFY(w.aUjraNyomtat()->isEnabled());
    QString szoveg;
    modalban<Tfrm_NyomtatKep>([&szoveg](Tfrm_NyomtatKep* p) {
        szoveg = p->szoveg();
        p->reject();
    });
    QTest::keyClick(w.rendelesRacs(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(szoveg.contains(QStringLiteral("Festés")), qPrintable(szoveg));
    QVERIFY(szoveg.contains(QStringLiteral("Női vágás")));
    QVERIFY(m_uzenetek.isEmpty());
}

void TestForgalomAblak::bongeszoBelepes()
{
    // "Forgalom böngésző": the period from one month before the business
    // day to that day; cancelled, no browser.
    bool bongeszoLatszott = false;
    modalban<Tfrm_Idoszak>([&](Tfrm_Idoszak* i) {
        QCOMPARE(i->tol(), EgyHonappalKorabban(nap));
        QCOMPARE(i->ig(), nap);
        modalban<Tfrm_ForgLista>([&](Tfrm_ForgLista* w) {
            bongeszoLatszott = true;
            QCOMPARE(w->rendelesModell()->rowCount(), 3);
            w->reject();
        });
        i->btnOK()->click();
    });
    ForgalomBongeszo(false, nullptr);
    QVERIFY(bongeszoLatszott);

    // Cancelled: the period dialog is the only window.
    QCOMPARE(nyitottAblakok([] { ForgalomBongeszo(false, nullptr); }),
             QStringList{QStringLiteral("Tfrm_Idoszak")});
}

void TestForgalomAblak::archivum()
{
    Tfrm_Arhivum w;
    w.megnyit(nap, 1);
    QVERIFY(aktival(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Forgalom archívum"));
    QCOMPARE(w.datumCimke()->text(),
             QStringLiteral("dátum:  ") + DatumFormat(nap, QStringLiteral("yyyy.mm.dd")));
    QCOMPARE(w.muszakCimke()->text(), QStringLiteral("műszak:  1"));
    ForgalomModell* r = w.rendelesModell();
    QCOMPARE(r->rowCount(), 3);
    QCOMPARE(w.szamlalo()->text(), RekordSzamlalo(3, 1));
    QCOMPARE(r->data(r->index(0, 0)).toString(), QStringLiteral("0101"));
    // The order's total leaves the voided line out; its lines show it,
    // struck out.
    QCOMPARE(r->data(r->index(0, 2)).toString(), SzamFormat(16000, PenzKep));
    QAbstractItemModel* s = w.sorRacs()->model();
    QCOMPARE(s->rowCount(), 3);
    QCOMPARE(s->data(s->index(2, 1)).toString(), QStringLiteral("Női vágás"));
    QVERIFY(s->data(s->index(2, 1), Qt::FontRole).value<QFont>().strikeOut());
    QVERIFY(!s->data(s->index(0, 1), Qt::FontRole).isValid());

    w.rendelesRacs()->setCurrentIndex(r->index(1, 0));
    QCOMPARE(w.szamlalo()->text(), RekordSzamlalo(3, 2));
    QCOMPARE(s->rowCount(), 3);
    QCOMPARE(s->data(s->index(0, 1)).toString(), QStringLiteral("Sampon"));
    if (qEnvironmentVariableIsSet("VEXLOF_KEPEK")) {
        w.resize(820, 480);
        kepMent(&w, QStringLiteral("forgalom_archivum"));
    }

    // Another shift of the day has no orders.
    w.megnyit(nap, 2);
    QCOMPARE(r->rowCount(), 0);
    QCOMPARE(s->rowCount(), 0);
    QVERIFY(!w.aRendelesNyomtatas()->isEnabled());
}

void TestForgalomAblak::archivumNyomtatasok()
{
    Tfrm_Arhivum w;
    w.megnyit(nap, 1);
    QVERIFY(aktival(&w));
    QString szoveg;
    auto elonezet = [&szoveg] {
        modalban<Tfrm_NyomtatKep>([&szoveg](Tfrm_NyomtatKep* p) {
            szoveg = p->szoveg();
            p->reject();
        });
    };
    // "Lista nyomtatás" (Ctrl+P): the orders of the day and their total.
    elonezet();
    QTest::keyClick(w.rendelesRacs(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(szoveg.contains(QStringLiteral("Dátum  : ") +
                            DatumFormat(nap, QStringLiteral("yyyy.mm.dd"))));
    QVERIFY(szoveg.contains(QStringLiteral(" 0101    Kovács Ann     16000")));
    QVERIFY(
        szoveg.contains(QStringLiteral("Összesen ") + JobbraIgazit(QStringLiteral("19800"), 20)));

    // "Rendelés nyomtatás" (Ctrl+Shift+P): the current order.
    w.rendelesRacs()->setCurrentIndex(w.rendelesModell()->index(1, 0));
    QVERIFY(aktival(&w));
    szoveg.clear();
    elonezet();
    QTest::keyClick(w.rendelesRacs(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(szoveg.contains(QStringLiteral("Sampon")), qPrintable(szoveg));
    QVERIFY(szoveg.contains(QStringLiteral("Kedvezmény")));
    QVERIFY(!szoveg.contains(QStringLiteral("Festés")));
    QVERIFY(
        szoveg.contains(QStringLiteral("Fizetendő") + JobbraIgazit(QStringLiteral("-200"), 31)));
    QVERIFY(m_uzenetek.isEmpty());
}

void TestForgalomAblak::archivumBelepes()
{
    // "Forgalom archívum": today and shift 1 offered; the chosen day opens.
    bool latszott = false;
    modalban<Tfrm_Muszak>([&](Tfrm_Muszak* m) {
        QCOMPARE(m->datum(), QDate::currentDate());
        QCOMPARE(m->muszak(), 1);
        m->naptar()->setSelectedDate(nap);
        modalban<Tfrm_Arhivum>([&](Tfrm_Arhivum* a) {
            latszott = true;
            QCOMPARE(a->rendelesModell()->rowCount(), 3);
            a->reject();
        });
        m->okGomb()->click();
    });
    ForgalomArchivum(nullptr);
    QVERIFY(latszott);
}

void TestForgalomAblak::orankent()
{
    Tfrm_chForgOra w;
    w.megnyit(nap.addDays(-30), nap);
    QVERIFY(aktival(&w));
    QCOMPARE(w.grafikon()->title(), QStringLiteral("Bevételek óránkénti megoszlása"));
    QCOMPARE(w.napGombok().size(), 7);
    QVERIFY(w.napGombok().first()->isChecked());
    QCOMPARE(w.nap(), 0);

    // Each weekday button shows its day: only the day of the sales has
    // points (09-10, 11-12, 15-16), Sunday is day 6.
    const int napIndex = nap.dayOfWeek() - 1;
    for (int i = 0; i < 7; ++i) {
        w.napGombok().at(i)->click();
        QCOMPARE(w.nap(), i);
        const int pontok = w.forgalomSor()->count();
        QCOMPARE(pontok, i == napIndex ? 3 : 0);
        QCOMPARE(w.atlagSor()->count(), pontok);
    }
    w.napGombok().at(6)->click();
    QCOMPARE(w.napGombok().at(6)->text(), QStringLiteral("Vasárnap"));
    QCOMPARE(w.nap(), 6);
    QVERIFY(w.lapFejlec().endsWith(QStringLiteral("vasárnap")));

    w.napGombok().at(napIndex)->click();
    QCOMPARE(w.adat().orak, (QStringList{QStringLiteral("09-10"), QStringLiteral("11-12"),
                                         QStringLiteral("15-16")}));
    // The green line is the average of the red one.
    const double atlag = (16000.0 - 200.0 + 4000.0) / 3;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w.atlagSor()->at(i).y(), atlag);
    QCOMPARE(w.forgalomSor()->at(0).y(), 16000.0);
    QCOMPARE(w.forgalomSor()->color(), QColor(Qt::red));
    QVERIFY(!w.forgalomSor()->pointsVisible());
    QVERIFY(m_uzenetek.isEmpty());
}

void TestForgalomAblak::orankentKimenetek()
{
    Tfrm_chForgOra w;
    w.megnyit(nap.addDays(-30), nap);
    QVERIFY(aktival(&w));
    w.napGombok().at(nap.dayOfWeek() - 1)->click();
    QTemporaryDir dir;
    QString valasz;
    // The choosers are put back however the checks end: they point at
    // this function's locals.
    const auto visszaallit = qScopeGuard([fajlValaszto = GrafikonAblak::fajlValaszto(),
                                          nyomtatoValaszto = GrafikonAblak::nyomtatoValaszto()] {
        GrafikonAblak::fajlValaszto() = fajlValaszto;
        GrafikonAblak::nyomtatoValaszto() = nyomtatoValaszto;
    });
    GrafikonAblak::fajlValaszto() = [&valasz](QWidget*, const QString&, const QString&,
                                              const QString&) { return valasz; };
    GrafikonAblak::nyomtatoValaszto() = [&dir](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath(QStringLiteral("nyomtatas.pdf")));
        return true;
    };
    auto fajl = [&dir](const char* n) { return dir.filePath(QLatin1String(n)); };
    auto eleje = [](const QString& f) {
        QFile x(f);
        return x.open(QIODevice::ReadOnly) ? x.read(4) : QByteArray();
    };

    valasz = fajl("grafikon.bmp");
    w.mentesGomb()->click();
    QCOMPARE(eleje(valasz).left(2), QByteArray("BM"));
    valasz = fajl("grafikon.png");
    w.mentesGomb()->click();
    QCOMPARE(eleje(valasz), QByteArray("\x89PNG"));
    valasz = fajl("grafikon.pdf");
    w.pdfGomb()->click();
    QCOMPARE(eleje(valasz), QByteArray("%PDF"));
    w.nyomtatGomb()->click();
    QCOMPARE(eleje(fajl("nyomtatas.pdf")), QByteArray("%PDF"));
    // A cancelled file question writes nothing.
    const QDir mappa(dir.path());
    const QStringList fajlok{QStringLiteral("grafikon.bmp"), QStringLiteral("grafikon.pdf"),
                             QStringLiteral("grafikon.png"), QStringLiteral("nyomtatas.pdf")};
    QCOMPARE(mappa.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), fajlok);
    valasz.clear();
    w.mentesGomb()->click();
    w.pdfGomb()->click();
    QCOMPARE(mappa.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), fajlok);
    QVERIFY(m_uzenetek.isEmpty());
    // A folder that does not exist: the error box, nothing else.
    valasz = fajl("nincs/grafikon.png");
    w.mentesGomb()->click();
    QCOMPARE(m_uzenetek.size(), 1);
    QCOMPARE(m_uzenetek.first().tipus, UzenetAdat::Hiba);
    m_uzenetek.clear();

    // A period without turnover: no points, no error.
    Tfrm_chForgOra ures;
    ures.megnyit(nap.addDays(1), nap.addDays(2));
    QCOMPARE(ures.forgalomSor()->count(), 0);
    QVERIFY(m_uzenetek.isEmpty());
}

void TestForgalomAblak::megoszlas()
{
    Tfrm_chMegoszlas w;
    w.megnyit(nap.addDays(-10), nap);
    QVERIFY(aktival(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Bevételek megoszlása"));
    QVERIFY(w.grafikon()->title().isEmpty());
    QVERIFY(w.grafikon()->axes().isEmpty());
    QCOMPARE(w.nezet()->rubberBand(), QChartView::NoRubberBand);
    // Four categories with turnover; the discount's negative total cannot
    // be a slice and is named beside the chart.
    QStringList szeletek;
    for (QPieSlice* s : w.tortaSor()->slices())
        szeletek << s->label().section(QLatin1Char(' '), 0, 0) + QLatin1Char('=') +
                        QString::number(s->value());
    QCOMPARE(szeletek, (QStringList{QStringLiteral("Festés=12000"), QStringLiteral("Szerviz=300"),
                                    QStringLiteral("Termék=2500"), QStringLiteral("Vágás=8000")}));
    QVERIFY(w.kimaradtCimke()->isVisible());
    QVERIFY(w.kimaradtCimke()->text().contains(QStringLiteral("Kedvezmény")));

    // A period without turnover: an empty pie, no error.
    w.megnyit(nap.addDays(1), nap.addDays(2));
    QCOMPARE(w.tortaSor()->count(), 0);
    QVERIFY(!w.kimaradtCimke()->isVisible());
    QVERIFY(m_uzenetek.isEmpty());
}

// Pictures of the windows on a generated month for the documentation, when
// VEXLOF_KEPEK names their folder (the data replaces the fixture: last).
void TestForgalomAblak::kepek()
{
    const QString mappa = qEnvironmentVariable("VEXLOF_KEPEK");
    if (mappa.isEmpty())
        QSKIP("VEXLOF_KEPEK is not set");
    TortenetBeallitas b;
    b.sorok = 9000;
    b.napok = 45;
    b.utolsoNap = QDate::currentDate().addDays(-1);
    b.asztalok = 6;
    b.cikkek = 40;
    TortenetGeneral(b);
    Beall.kedvsor = b.kedvCikk();
    Beall.szervsor = b.szervCikk();
    const QDate tol = b.utolsoNap.addDays(-27);

    Tfrm_ForgLista l;
    l.megnyit(false, tol, b.utolsoNap);
    QVERIFY(aktival(&l));
    l.resize(820, 560);
    l.rendelesRacs()->setCurrentIndex(l.rendelesModell()->index(29, 0));
    kepMent(&l, QStringLiteral("forgalom_bongeszo"));

    Tfrm_chForgOra o;
    o.megnyit(tol, b.utolsoNap);
    QVERIFY(aktival(&o));
    o.resize(900, 560);
    o.napGombok().at(4)->click();
    kepMent(&o, QStringLiteral("forgalom_orankent"));
    o.pdfMentes(mappa + QStringLiteral("/forgalom_orankent.pdf"));

    Tfrm_chMegoszlas m;
    m.megnyit(tol, b.utolsoNap);
    QVERIFY(aktival(&m));
    m.resize(900, 560);
    kepMent(&m, QStringLiteral("forgalom_megoszlas"));
    m.pdfMentes(mappa + QStringLiteral("/forgalom_megoszlas.pdf"));
}

QTEST_MAIN(TestForgalomAblak)
#include "test_forgalom_ablak.moc"
