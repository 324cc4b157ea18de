// The stock operations on the demo salon: the stock document window with
// documents of every state, the stock count with a few counts typed, the
// commission rates, and the three printed reports. Each window opens with
// its rows, its columns wide enough to be read and fitting the grid, and
// leaves a picture of itself (the reports a PDF) in VEXLOF_KEPEK for
// looking at the layout and the Hungarian text. Run under Xvfb with
// QT_QPA_PLATFORM=xcb for pictures with the real window style.

#include "AblakSeged.h"
#include "Beall.h"
#include "Bevet.h"
#include "BevetAdat.h"
#include "DbHiba.h"
#include "Jutalek.h"
#include "JutalekAdat.h"
#include "KeszletModosit.h"
#include "KozosDB.h"
#include "LekerdezesModell.h"
#include "LeltarAdat.h"
#include "Mappak.h"
#include "RiportRajz.h"
#include "Seged.h"
#include "SegedUI.h"
#include "TesztAdatbazis.h"
#include "Uzenetek.h"
#include "rpt_BevSzall.h"
#include "rpt_Gyujto2.h"
#include "rpt_Jutalek.h"

#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

namespace
{

const QString AB = QStringLiteral("teszt_keszletkepek");

// Every column can be read and the columns together fit the grid.
void oszlopokLathatok(QTableView* racs)
{
    int szeles = 0;
    for (int i = 0; i < racs->model()->columnCount(); ++i) {
        QVERIFY2(racs->columnWidth(i) >= 40, qPrintable(QString::number(i)));
        szeles += racs->columnWidth(i);
    }
    QVERIFY2(szeles <= racs->width(), qPrintable(QString::number(szeles)));
}

void pdf(const RiportDef& d)
{
    const RDokumentum doc = RiportKeszit(d, RAdatBetolt(d.forras));
    QVERIFY(!doc.lapok.isEmpty());
    const QString kepek = qEnvironmentVariable("VEXLOF_KEPEK");
    if (!kepek.isEmpty())
        QVERIFY(RiportPdf(doc, kepek + QLatin1Char('/') + d.nev + QStringLiteral(".pdf")));
}

} // namespace

class TestKeszletKepek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void bevet();
    void leltar();
    void jutalek();

private:
    QTemporaryDir m_mappa;
    QList<UzenetAdat> m_uzenetek;
    int m_bevet = -1;
};

void TestKeszletKepek::initTestCase()
{
    QVERIFY(m_mappa.isValid());
    QFile ini(m_mappa.filePath(QStringLiteral("VexloF.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    MappakBeallit(m_mappa.path());
    AlkalmazasStilus(*qApp);
    try {
        TesztAdatbazis::letrehoz(AB, true);
        // An intake, an issue and a reversed scrapping, all posted, and an
        // intake still open.
        m_bevet = BizonylatUj(QStringLiteral("B"), QStringLiteral("Hajszín Nagyker Kft."),
                              QStringLiteral("rendszergazda"));
        BizonylatSorUj(m_bevet, 1, 12, 1850);
        BizonylatSorUj(m_bevet, 2, 6, 2100);
        BizonylatSorUj(m_bevet, 3, 4, 1490.5);
        BizonylatKonyvel(m_bevet, QStringLiteral("rendszergazda"));
        const int k = BizonylatUj(QStringLiteral("K"), QStringLiteral("Szalon II. (Buda)"),
                                  QStringLiteral("rendszergazda"));
        BizonylatSorUj(k, 2, 2, 0);
        BizonylatKonyvel(k, QStringLiteral("rendszergazda"));
        const int s = BizonylatUj(QStringLiteral("S"), QString(), QStringLiteral("rendszergazda"));
        BizonylatSorUj(s, 1, 1, 1850);
        BizonylatKonyvel(s, QStringLiteral("rendszergazda"));
        BizonylatSztorno(s);
        const int b2 = BizonylatUj(QStringLiteral("B"), QStringLiteral("Szépség Depó Bt."),
                                   QStringLiteral("rendszergazda"));
        BizonylatSorUj(b2, 4, 10, 990);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    UzenetElfogo([this](const UzenetAdat& u) {
        m_uzenetek << u;
        return true;
    });
}

void TestKeszletKepek::cleanupTestCase()
{
    UzenetElfogo({});
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(AB);
}

void TestKeszletKepek::bevet()
{
    Tfrm_Bevet w;
    w.nyit();
    w.mozgasra(m_bevet);
    QVERIFY(aktival(&w));
    QTest::qWait(50);
    QVERIFY(w.bizonylatok()->rowCount() >= 4);
    QCOMPARE(w.sorok()->rowCount(), 3);
    oszlopokLathatok(w.bizonylatRacs());
    oszlopokLathatok(w.sorRacs());
    QCOMPARE(m_uzenetek.size(), 0);
    kepMent(&w, w.objectName());
    pdf(TqrBevSzall(m_bevet, false));
    pdf(TqrBevSzall(m_bevet, true));
}

void TestKeszletKepek::leltar()
{
    LeltarTorol();
    Tfrm_KeszletModosit w;
    w.nyit();
    QVERIFY(aktival(&w));
    QTest::qWait(50);
    QVERIFY(w.modell()->rowCount() > 5);
    // Three holders counted: one short, one over, one as computed.
    const int oszlop = w.modell()->szerkesztettOszlop();
    for (int sor : {0, 2, 3}) {
        const double db = w.modell()->ertek(sor, QStringLiteral("db")).toDouble();
        QVERIFY(w.modell()->setData(w.modell()->index(sor, oszlop), SzamSzoveg(sor == 0   ? db - 2
                                                                               : sor == 2 ? db + 1.5
                                                                                          : db)));
    }
    w.kereso()->setText(w.modell()->ertek(3, QStringLiteral("gyujto_kod")).toString());
    w.keres(w.kereso()->text());
    QTest::qWait(50);
    oszlopokLathatok(w.racs());
    QCOMPARE(m_uzenetek.size(), 0);
    kepMent(&w, w.objectName());
    pdf(TqrGyujto2(false));
    pdf(TqrGyujto2(true));
}

void TestKeszletKepek::jutalek()
{
    JutalekPotol();
    Tfrm_Jutalek w;
    w.nyit();
    QVERIFY(aktival(&w));
    QTest::qWait(50);
    // Six hairdressers, three classifications.
    QCOMPARE(w.modell()->rowCount(), 18);
    oszlopokLathatok(w.racs());
    QCOMPARE(m_uzenetek.size(), 0);
    kepMent(&w, w.objectName());
    for (bool keskeny : {false, true})
        pdf(TqrJutalek(-1, QDate::currentDate().addDays(-30), QDate::currentDate(),
                       Beall.PenzFormatum, keskeny));
}

QTEST_MAIN(TestKeszletKepek)
#include "test_keszletkepek.moc"
