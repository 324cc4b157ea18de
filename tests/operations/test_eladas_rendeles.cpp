// Order lines against the real server: the happy-hour price at the server's
// hour, remarks stored as typed, voiding (also against another
// workstation's changes, and giving back posted stock), the item picker's
// statement and the number the reprint takes.

#include "EladasTeszt.h"
#include "Fizetes.h"
#include "Rendeles.h"

using namespace EladasTeszt;

// Every slot starts from a fresh szalon() fixture (init) and ends with the session clock reset
// (cleanup). The tests expect the stock at "100|1000|50" before any posting, and each _data slot
// feeds rows to its namesake through QFETCH.
class TestEladasRendeles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void happyHour_data();
    void happyHour();
    void arOszlop();
    void megjegyzesMegmarad();
    void storno();
    void stornoElutasit_data();
    void stornoElutasit();
    void stornoKonyveltKeszletVissza();
    void cikkValaszt_data();
    void cikkValaszt();
    void utolsoBlokk();
};

void TestEladasRendeles::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(QStringLiteral("teszt_eladas_rendeles"));
    } catch (const DbHiba& h) {
        // Without the database no slot can run, so a creation failure stops the whole run here.
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestEladasRendeles::cleanupTestCase()
{
    // The main connection is closed first, so the database is no longer in use when it is dropped.
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(QStringLiteral("teszt_eladas_rendeles"));
}

void TestEladasRendeles::init()
{
    POS_OK(szalon());
}

void TestEladasRendeles::cleanup()
{
    // happyHour pins the session's clock with SET timestamp; resetting it here keeps NOW() on this
    // connection from staying frozen for the slots that follow.
    POS_OK(SqlFuttat(QStringLiteral("SET timestamp = DEFAULT;")));
}

void TestEladasRendeles::happyHour_data()
{
    // The expected prices follow 1000 × (1 − szazalek/100): 20 gives 800, 10 gives 900 and 0.6
    // gives 994, while the 0.4 row expects the base 1000 unchanged.
    QTest::addColumn<QString>("ido"); // server time; 2024-05-06 is a Monday
    QTest::addColumn<QString>("kod");
    QTest::addColumn<double>("szazalek");
    QTest::addColumn<double>("ar");

    // The row: Monday, 14 to 16, for the item code given.
    QTest::newRow("15:59 in the range") << "2024-05-06 15:59:59"
                                        << "C1" << 20.0 << 800.0;
    // The hour range is half-open: 15:59:59 is inside 14–16, but 16:00:00 is not.
    QTest::newRow("16:00 the end is excluded") << "2024-05-06 16:00:00"
                                               << "C1" << 20.0 << 1000.0;
    QTest::newRow("14:00 the start is included") << "2024-05-06 14:00:00"
                                                 << "C1" << 20.0 << 800.0;
    // 2024-05-07 is a Tuesday, so the Monday row (hetnapja 1) does not match.
    QTest::newRow("another weekday") << "2024-05-07 15:00:00"
                                     << "C1" << 20.0 << 1000.0;
    QTest::newRow("0.4 % rounds to nothing") << "2024-05-06 15:00:00"
                                             << "C1" << 0.4 << 1000.0;
    QTest::newRow("0.6 % applies unrounded") << "2024-05-06 15:00:00"
                                             << "C1" << 0.6 << 994.0;
    QTest::newRow("code with an apostrophe") << "2024-05-06 15:00:00"
                                             << "O'1" << 10.0 << 900.0;
}

void TestEladasRendeles::happyHour()
{
    QFETCH(QString, ido);
    QFETCH(QString, kod);
    QFETCH(double, szazalek);
    QFETCH(double, ar);
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO happy (cikkszam, hetnapja, oratol, oraig, "
                                    "szazalek) VALUES (") +
                     SqlIdez(kod) + QStringLiteral(",1,14,16,") + n(szazalek) +
                     QStringLiteral(");")));
    // Another item's row never applies.
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO happy (cikkszam, hetnapja, oratol, oraig, "
                                    "szazalek) VALUES ('C2',1,0,24,50);")));
    // Fixing the session timestamp makes the server's own weekday and hour decide the lookup, not
    // the test machine's clock.
    POS_OK(SqlFuttat(QStringLiteral("SET timestamp = UNIX_TIMESTAMP(") + SqlIdez(ido) +
                     QStringLiteral(");")));
    // Starting at -1 means an untouched value shows up as a wrong price instead of passing as 0 %.
    double szaz = -1;
    POS_OK(szaz = HappySzazalek(kod));
    QCOMPARE(HappyAr(1000, szaz), ar);
    // Emptying happy keeps this row's rules out of the next data row.
    POS_OK(SqlFuttat(QStringLiteral("DELETE FROM happy;")));
}

void TestEladasRendeles::arOszlop()
{
    // Only the numbered price columns map to "ar<n>"; category 1 and out-of-range values such as 0
    // or 5 all fall back to "ar".
    QCOMPARE(ArOszlop(1), QStringLiteral("ar"));
    QCOMPARE(ArOszlop(3), QStringLiteral("ar3"));
    QCOMPARE(ArOszlop(0), QStringLiteral("ar"));
    QCOMPARE(ArOszlop(5), QStringLiteral("ar"));
}

void TestEladasRendeles::megjegyzesMegmarad()
{
    // A remark reaches the table as typed: apostrophes, backslashes and
    // Hungarian letters.
    const QString megj = QStringLiteral("C:\\hajfesték\\'szőke' \\n ű");
    // The quantity 1.5 must come back from the table as the text "1.5", next to the remark
    // unchanged.
    POS_OK(Rendelsor(1, 2, 8000, 1.5, megj));
    QCOMPARE(sorok(QStringLiteral("SELECT asztal, cikkazon, ar, db, megjegyzes, fizetve, torolve "
                                  "FROM rendelma")),
             QStringList(QStringLiteral("1|2|8000|1.5|") + megj + QStringLiteral("|N|N")));
}

void TestEladasRendeles::storno()
{
    POS_OK(Rendelsor(1, 1, 3000, 1));
    POS_OK(Rendelsor(1, 2, 8000, 1));
    QList<qint64> sorLista;
    POS_OK(sorLista = NyitottSorok(1));
    QCOMPARE(sorLista.size(), 2);
    // The screen list matches the open lines exactly, so the void is accepted; its storno column
    // takes the third argument, 1.
    POS_OK(SorStorno(1, sorLista.at(0), 1, sorLista));
    QCOMPARE(sorok(QStringLiteral("SELECT torolve, storno, fizetve FROM rendelma "
                                  "ORDER BY rendelesazon")),
             QStringList({QStringLiteral("I|1|N"), QStringLiteral("N|0|N")}));
    QCOMPARE(NyitottSorok(1), QList<qint64>{sorLista.at(1)});
    // The voided line is no longer on the bill the main window shows.
    QCOMPARE(sorok(QStringLiteral("SELECT rendelesazon FROM vw_asztalossz WHERE asztal=1 "
                                  "AND sor='a'")),
             QStringList(QString::number(sorLista.at(1))));
}

void TestEladasRendeles::stornoElutasit_data()
{
    QTest::addColumn<QString>("elotte"); // what another workstation did first
    QTest::addColumn<int>("asztal");     // the service point the operator sees
    QTest::newRow("settled") << "CALL sp_fizet(1,'N');" << 1;
    QTest::newRow("voided") << "UPDATE rendelma SET torolve='I', storno=1;" << 1;
    QTest::newRow("moved away") << "CALL sp_atul(0,1,2);" << 1;
    // The line itself is still there, but the bill is not the one seen.
    QTest::newRow("a line added") << "CALL sp_rendelsor(1,0,2,8000,1,'');" << 1;
    // The line still exists and is open, but it belongs to point 1 while the screen is point 2's
    // empty list.
    QTest::newRow("another service point's line") << "" << 2;
}

void TestEladasRendeles::stornoElutasit()
{
    QFETCH(QString, elotte);
    QFETCH(int, asztal);
    POS_OK(Rendelsor(1, 1, 3000, 1));
    // The line key and the operator's screen are read before the other workstation's change, as a
    // real screen would be.
    const qint64 sor = NyitottSorok(1).value(0);
    const QList<qint64> kepernyo = NyitottSorok(asztal);
    if (!elotte.isEmpty())
        POS_OK(SqlFuttat(elotte));
    // The snapshot is taken after the other workstation's change, so the comparison checks only
    // that the refused void wrote nothing.
    const QString volt = allapot();
    bool valtozott = false;
    try {
        SorStorno(asztal, sor, 1, kepernyo);
    } catch (const SzamlaValtozott& h) {
        valtozott = true;
        QCOMPARE(h.hibaSzoveg(), SzamlaValtozottSzoveg());
    }
    QVERIFY(valtozott);
    QCOMPARE(allapot(), volt);
}

void TestEladasRendeles::stornoKonyveltKeszletVissza()
{
    // An open line whose stock was posted (left so by an older program's
    // failed settlement) gives it back when voided, and the settlement that
    // follows posts only the line that stays.
    POS_OK(Rendelsor(1, 2, 8000, 2));
    POS_OK(Rendelsor(1, 1, 3000, 1));
    // Posting a colouring (2 × 0.5 and 2 × 30 ml) and a cut (20 ml) gives 100−1 = 99 and
    // 1000−60−20 = 920.
    POS_OK(KeszletKonyvel(1));
    QCOMPARE(keszlet(), QStringLiteral("99|920|50"));
    // The test relies on the first open key being the colouring line, which was entered first.
    const qint64 festes = NyitottSorok(1).value(0);
    POS_OK(SorStorno(1, festes, 1));
    // Voiding gives back 1 and 60 ml, so only the cut's 20 ml stays posted: 100|980|50.
    QCOMPARE(keszlet(), QStringLiteral("100|980|50"));
    POS_OK(SzamlaRendez(1, -1));
    // The settlement posts nothing more, because the remaining cut line is already posted.
    QCOMPARE(keszlet(), QStringLiteral("100|980|50"));
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT CONCAT(torolve,konyvelve,fizetve) FROM rendelma "
                                      "WHERE rendelesazon=") +
                           QString::number(festes),
                       QString()),
             QStringLiteral("INN"));
}

void TestEladasRendeles::cikkValaszt_data()
{
    QTest::addColumn<QString>("keresett");
    QTest::addColumn<QString>("rendezes");
    QTest::addColumn<QStringList>("kodok");
    QTest::newRow("everything live, by code") << ""
                                              << "cikkszam" << QStringList{"C1", "C2", "C3", "K1"};
    QTest::newRow("name in lower case") << "fest"
                                        << "cikkszam" << QStringList{"C2", "K1"};
    QTest::newRow("code") << "c3"
                          << "cikkszam" << QStringList{"C3"};
    QTest::newRow("accent-blind as the collation") << "VAGAS"
                                                   << "cikkszam" << QStringList{"C1"};
    // Sorting by the category's price column follows the ar3 values set in the test body, from the
    // lowest to the highest.
    QTest::newRow("by the price of the category") << ""
                                                  << "ar3" << QStringList{"C3", "C2", "C1", "K1"};
    QTest::newRow("by name") << ""
                             << "cikkszam_nev" << QStringList{"K1", "C2", "C3", "C1"};
    // A lone apostrophe must match nothing and must not break the statement.
    QTest::newRow("apostrophe searched safely") << "'"
                                                << "cikkszam" << QStringList{};
}

void TestEladasRendeles::cikkValaszt()
{
    QFETCH(QString, keresett);
    QFETCH(QString, rendezes);
    QFETCH(QStringList, kodok);
    // K1 has no category: it is listed whether or not a text was typed.
    // Deleted and inactive items never are.
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO cikkat (cikkat, cikkat_nev) VALUES (1,'Haj');")));
    // ar3 = 10 − cikkazon gives C1 9, C2 8 and C3 7, and K1 is set to 20, so the price order is
    // C3, C2, C1, K1.
    POS_OK(SqlFuttat(QStringLiteral("UPDATE cikkszam SET cikkat=1, ar3=10-cikkazon;")));
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, ar3, "
                                    "cikkat) VALUES (4,'K1','Elő-festés',20,0);")));
    // T1 is deleted and T2 is inactive; neither may appear in any row's list.
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, "
                                    "torolve, aktiv) VALUES (5,'T1','Festés régi','I','I'),"
                                    "(6,'T2','Festés ritka','N','N');")));
    QSqlQuery q;
    POS_OK(q = SqlNyit(CikkValasztSql(keresett, rendezes)));
    QStringList ki;
    while (q.next())
        ki << q.value(QStringLiteral("cikkszam")).toString();
    QCOMPARE(ki, kodok);
}

void TestEladasRendeles::utolsoBlokk()
{
    // Before any settlement the reprint number is 0; afterwards it is the number of the latest
    // settlement, not the first one's.
    QCOMPARE(UtolsoBlokkSzam(), 0);
    POS_OK(Rendelsor(1, 1, 3000, 1));
    POS_OK(SzamlaRendez(1, -1));
    POS_OK(Rendelsor(2, 1, 3000, 1));
    SzamlaAdat masodik;
    POS_OK(masodik = SzamlaRendez(2, -1));
    QVERIFY(masodik.rendeles > 0);
    QCOMPARE(UtolsoBlokkSzam(), masodik.rendeles);
}

QTEST_GUILESS_MAIN(TestEladasRendeles)
#include "test_eladas_rendeles.moc"
