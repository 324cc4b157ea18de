// The text receipts line for line: the consumption list at widths 40 and 24
// with and without the 24-column layout, credit, currency, warning and
// greeting lines, half quantities and an empty bill; the work-station
// tickets per printer; the storable form of a composed text.

#include "Beall.h"
#include "BlokkLista.h"
#include "KonyhaJegy.h"

#include <QTest>

namespace
{

// Checks the text receipts line for line against expected lists built from one fixed shop setting,
// one fixed time and fixed items, with sz supplying the runs of spaces that pad the expected
// lines. blokk joins the header from fejlec, the row's body, the date and greeting lines and the
// footer from lablec, then compares the result with BlokkSorok and with the CR LF text of
// BlokkSzovegbe. konyha calls KonyhaJegyek with a profile callback built from each row's widths
// and flattens every ticket into one text. lekerdezes checks the WHERE clauses of BlokkLekerdezes,
// and tarolhato checks Latin2Kodolhato and TarolhatoSzoveg.
QString sz(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The date and time lines that the expected receipts and tickets end with all come from this one
// moment.
const QDateTime ido(QDate(2026, 3, 14), QTime(9, 5, 7));

// The character counts matter because the header lines are centred with the odd space going to the
// left: the 14-character owner gets (40-14)/2 = 13 spaces at width 40, and the 13-character phone
// gets (40-13)/2 = 13.5, so 14 spaces. Szorzo divides the total for the currency line.
TBeall beall(bool sprint)
{
    TBeall b;
    b.tulajdonos = QStringLiteral("Szépség Szalon");        // 14
    b.irszvaros = QStringLiteral("1051 Budapest");          // 13
    b.cim = QStringLiteral("Fő utca 1.");                   // 10
    b.TulCim = QStringLiteral("1051 Budapest, Fő utca 1."); // 25
    b.TulTel = QStringLiteral("06-1-234-5678");             // 13
    b.SPrint = sprint;
    b.Szorzo = 250;
    b.udvozletszoveg = QStringLiteral("Köszönjük!");
    return b;
}

// The header of "Kovács Éva asztal fogyasztása" (29 characters).
QStringList fejlec(bool sprint, int w)
{
    // Without SPrint, width 24 keeps the 40-column layout but cuts each line to 24 characters. The
    // address line fills all 24 columns, so it gets no padding, and the title loses its tail.
    if (!sprint && w == 24)
        return {QString(),
                sz(5) + QStringLiteral("Szépség Szalon"),
                QStringLiteral("1051 Budapest, Fő utca 1"),
                sz(6) + QStringLiteral("06-1-234-5678"),
                QString(),
                QStringLiteral("Kovács Éva asztal fogyas"),
                QString()};
    // With SPrint the header is always laid out for 24 columns, even on a 40-wide receipt: the
    // postal town, the street and the phone each get a line, centred as (24-13)/2 = 5.5 becoming 6
    // and (24-10)/2 = 7.
    if (sprint)
        return {QString(),
                sz(5) + QStringLiteral("Szépség Szalon"),
                sz(6) + QStringLiteral("1051 Budapest"),
                sz(7) + QStringLiteral("Fő utca 1."),
                sz(6) + QStringLiteral("06-1-234-5678"),
                QString(),
                QStringLiteral("Kovács Éva asztal fogyas"),
                QString()};
    // At width 40 the 29-character title is centred with (40-29)/2 = 5.5, so 6 spaces.
    return {QString(),
            sz(13) + QStringLiteral("Szépség Szalon"),
            sz(8) + QStringLiteral("1051 Budapest, Fő utca 1."),
            sz(14) + QStringLiteral("06-1-234-5678"),
            QString(),
            sz(6) + QStringLiteral("Kovács Éva asztal fogyasztása"),
            QString()};
}

QStringList lablec(bool sprint, int w)
{
    QStringList l{QString(), QStringLiteral("2026.03.14 09:05:07")};
    // No maker's web address is set: the label alone.
    Q_UNUSED(w);
    // Under SPrint the 19-character label is padded with 5 spaces to fill 24 columns. Four empty
    // lines follow in both cases.
    if (sprint)
        l << QStringLiteral("Vexlo.F V18.0.0.333") + sz(5);
    else
        l << QStringLiteral("Vexlo.F V18.0.0.333");
    return l << QString() << QString() << QString() << QString();
}

// Each item is a name, a quantity, a unit price and an amount (3.5 × 999.5 = 3498.25). The
// quantity lines expect half values rounded to even (2.5 as 2, 3.5 as 4, 999.5 as 1000), while the
// amount line keeps 3498.25.
QList<BlokkTetel> harom()
{
    return {{QStringLiteral("Festékek"), 2, 1500, 3000},
            {QStringLiteral("Hajvágás hosszú hajra, mosással együtt"), 2.5, 1000, 2500},
            {QStringLiteral("Sampon"), 3.5, 999.5, 3498.25}};
}

} // namespace

class TestBlokkLista : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blokk_data();
    void blokk();
    void lekerdezes();
    void konyha_data();
    void konyha();
    void tarolhato_data();
    void tarolhato();
};

void TestBlokkLista::blokk_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<bool>("sprint");
    QTest::addColumn<QList<BlokkTetel>>("tetelek");
    QTest::addColumn<QString>("ugyfel");    // empty: not on credit
    QTest::addColumn<bool>("extrak");       // currency, warnings, second greeting
    QTest::addColumn<QStringList>("torzs"); // the lines between header and date

    // At width 40 each amount is right-aligned to column 40 after the name, for example 8 + 28 +
    // 4. The quantity line is 6 spaces, the quantity, " X " and the price right-aligned in 5
    // columns. The currency line is 8998.25 / 250 = 35.993, shown as 35.99.
    QTest::newRow("40, tételek, valuta, figyelmeztetés")
        << 40 << false << harom() << QString() << true
        << QStringList{QString(),
                       QStringLiteral("Festékek") + sz(28) + QStringLiteral("3000"),
                       sz(6) + QStringLiteral("2 X  1500"),
                       QStringLiteral("Hajvágás hosszú hajra, mosással egy") +
                           QStringLiteral(" 2500"),
                       sz(6) + QStringLiteral("2 X  1000"),
                       QStringLiteral("Sampon") + sz(27) + QStringLiteral("3498.25"),
                       sz(6) + QStringLiteral("4 X  1000"),
                       QString(),
                       QStringLiteral("Fizetendő") + sz(24) + QStringLiteral("8998.25"),
                       QStringLiteral("  Euro (€)") + sz(25) + QStringLiteral("35.99"),
                       QStringLiteral("KÉSZPÉNZ ÁTVÉTELÉRE NEM JOGOSÍT"),
                       QStringLiteral("NOT VALID FOR CASH PAYMENT")};
    // With SPrint the item lines follow the 24-column layout, with the name padded to 24 and the
    // amount moved onto the quantity line (4 + 9 + 7 + 4 = 24). The total still uses the full 40
    // columns.
    QTest::newRow("40, SPrint: tételek 24, összeg 40")
        << 40 << true << harom() << QString() << false
        << QStringList{QString(),
                       QStringLiteral("Festékek") + sz(16),
                       sz(4) + QStringLiteral("2 X  1500") + sz(7) + QStringLiteral("3000"),
                       QStringLiteral("Hajvágás hosszú hajra, m"),
                       sz(4) + QStringLiteral("2 X  1000") + sz(7) + QStringLiteral("2500"),
                       QStringLiteral("Sampon") + sz(18),
                       sz(4) + QStringLiteral("4 X  1000") + sz(4) + QStringLiteral("3498.25"),
                       QString(),
                       QStringLiteral("Fizetendő") + sz(24) + QStringLiteral("8998.25")};
    // At width 24 the total and the currency line fill 24 columns: 9 + 11 + 4, and 3000 / 250 =
    // 12.00 in 10 + 9 + 5.
    QTest::newRow("24, SPrint, valuta")
        << 24 << true << QList<BlokkTetel>{{QStringLiteral("Festékek"), 2, 1500, 3000}} << QString()
        << true
        << QStringList{QString(),
                       QStringLiteral("Festékek") + sz(16),
                       sz(4) + QStringLiteral("2 X  1500") + sz(7) + QStringLiteral("3000"),
                       QString(),
                       QStringLiteral("Fizetendő") + sz(11) + QStringLiteral("3000"),
                       QStringLiteral("  Euro (€)") + sz(9) + QStringLiteral("12.00"),
                       QStringLiteral("KÉSZPÉNZ ÁTVÉTELÉRE NEM JOGOSÍT"),
                       QStringLiteral("NOT VALID FOR CASH PAYMENT")};
    // Without SPrint the name column at width 24 is 19 characters wide and the amount takes 5, so
    // 16 + 3 + 5 = 24.
    QTest::newRow("24, SPrint ki")
        << 24 << false << QList<BlokkTetel>{{QStringLiteral("Festék és sampon"), 1, 800, 800}}
        << QString() << false
        << QStringList{QString(),
                       QStringLiteral("Festék és sampon") + sz(3) + QStringLiteral("  800"),
                       sz(6) + QStringLiteral("1 X   800"), QString(),
                       QStringLiteral("Fizetendő") + sz(12) + QStringLiteral("800")};
    // A name cut to its column and an amount that fills its own: the name
    // gives up a character for the space that keeps them apart, so the line
    // stays 40 wide.
    QTest::newRow("40, hosszú név, ötjegyű összeg")
        << 40 << false
        << QList<BlokkTetel>{{QStringLiteral("Hajvágás hosszú hajra, mosással együtt"), 1, 12500,
                              12500}}
        << QString() << false
        << QStringList{QString(),
                       QStringLiteral("Hajvágás hosszú hajra, mosással eg") +
                           QStringLiteral(" 12500"),
                       sz(6) + QStringLiteral("1 X 12500"), QString(),
                       QStringLiteral("Fizetendő") + sz(26) + QStringLiteral("12500")};
    // An empty bill still prints the blank lines around the missing items and a total of 0.
    QTest::newRow("üres") << 40 << false << QList<BlokkTetel>{} << QString() << false
                          << QStringList{QString(), QString(),
                                         QStringLiteral("Fizetendő") + sz(30) +
                                             QStringLiteral("0")};
    // The credit line replaces nothing: it comes before the blank line that opens the body.
    // "Hitelre: " plus the name is cut to 40, so the last letter of the 32-character name is
    // dropped.
    QTest::newRow("hitel, 32 karakteres név")
        << 40 << false << QList<BlokkTetel>{{QStringLiteral("Festékek"), 2, 1500, 3000}}
        << QStringLiteral("Nagy-Kovácsné Szabó Erzsébet Ann") << false
        << QStringList{QStringLiteral("Hitelre: Nagy-Kovácsné Szabó Erzsébet An"),
                       QString(),
                       QStringLiteral("Festékek") + sz(28) + QStringLiteral("3000"),
                       sz(6) + QStringLiteral("2 X  1500"),
                       QString(),
                       QStringLiteral("Fizetendő") + sz(27) + QStringLiteral("3000")};
    // A short credit line is centred like the header: (40-18)/2 = 11 spaces.
    QTest::newRow("hitel, rövid név középre")
        << 40 << false << QList<BlokkTetel>{} << QStringLiteral("Kiss Anna") << false
        << QStringList{sz(11) + QStringLiteral("Hitelre: Kiss Anna"), QString(), QString(),
                       QStringLiteral("Fizetendő") + sz(30) + QStringLiteral("0")};
}

void TestBlokkLista::blokk()
{
    QFETCH(int, w);
    QFETCH(bool, sprint);
    QFETCH(QList<BlokkTetel>, tetelek);
    QFETCH(QString, ugyfel);
    QFETCH(bool, extrak);
    QFETCH(QStringList, torzs);

    TBeall b = beall(sprint);
    // The extrak column turns on the currency line, the warning lines and the second greeting
    // together.
    b.vanvaluta = extrak;
    b.vanfigyelmeztetes = extrak;
    if (extrak)
        b.udvozletszoveg2 = QStringLiteral("Viszontlátásra");
    BlokkAdat a;
    a.asztalNev = QStringLiteral("Kovács Éva");
    // The bill counts as credit exactly when a customer name is given.
    a.hitel = !ugyfel.isEmpty();
    a.ugyfelNev = ugyfel;
    a.tetelek = tetelek;

    QStringList vart = fejlec(sprint, w) + torzs;
    // After the body come a blank line, the long-form date and the first greeting.
    vart << QString() << QStringLiteral("2026.március.14") << QStringLiteral("Köszönjük!");
    if (extrak)
        vart << QStringLiteral("Viszontlátásra");
    vart += lablec(sprint, w);
    const QStringList sorok = BlokkSorok(a, b, w, ido);
    QCOMPARE(sorok, vart);

    // The returned text: every line followed by CR LF.
    QCOMPARE(BlokkSzovegbe(sorok), vart.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TestBlokkLista::lekerdezes()
{
    // The second argument -1 selects the table's open, unpaid and undeleted lines ordered by the
    // fourth column, while a non-negative one selects that single order.
    const QString nyitott = BlokkLekerdezes(7, -1);
    QVERIFY(nyitott.contains(QStringLiteral(
        "\nWHERE (rendelma.fizetve='N') AND (rendelma.asztal=7) and (rendelma.torolve='N')\n")));
    QVERIFY(nyitott.endsWith(QStringLiteral("\nORDER BY 4;")));
    QVERIFY(BlokkLekerdezes(7, 42).contains(QStringLiteral("\nWHERE (rendelma.rendeles=42)\n")));
}

void TestBlokkLista::konyha_data()
{
    QTest::addColumn<QList<int>>("szelesek"); // profiles 1..4; 0: no profile
    QTest::addColumn<QStringList>("vart");    // per ticket: "printer/profile/direct" and its lines

    // The 40-wide ticket header centres the 14-character owner with 13 spaces and the 18-character
    // table line with (40-18)/2 = 11.
    const QStringList fej40{sz(13) + QStringLiteral("Szépség Szalon"), QString(),
                            sz(11) + QStringLiteral("Asztal: Kovács Éva"), QString()};
    const QString vege = QStringLiteral("\n\n2026.március.14 09:05:07");
    // Lines of printer 1: Vágás (1030) twice 2.5 with a comment; printer 3:
    // Vágás; printer 2: Sampon (0200); Kávé (0000) nowhere.
    const QString vagas40 = QStringLiteral(" Vágás") + sz(29) + QStringLiteral("  2.5\n") +
                            QStringLiteral(" rövidre") + sz(32);
    // Vágás has the codes of printers 1 and 3, both with profiles, so it gets one direct ticket on
    // each. Sampon's printer 2 has no profile, so it gets no ticket. The quantity is right-aligned
    // in the last 5 columns, and the comment line is padded to the full 40.
    QTest::newRow("1 és 3 széles, 2 hiányzik")
        << QList<int>{40, 0, 40, 40}
        << QStringList{QStringLiteral("1/1/1\n") + fej40.join(QLatin1Char('\n')) +
                           QLatin1Char('\n') + vagas40 + vege,
                       QStringLiteral("3/3/1\n") + fej40.join(QLatin1Char('\n')) +
                           QLatin1Char('\n') + vagas40 + vege};
    // With only profile 2 set, Vágás finds no profile for printers 1 and 3 and gets no ticket.
    // Sampon's ticket is expected as printer 2, profile 1, not direct, laid out at 24: (24-14)/2 =
    // 5, (24-18)/2 = 3, and an empty comment line of 24 spaces.
    QTest::newRow("keskeny 2: az 1. nyomtató előnézetében")
        << QList<int>{0, 24, 0, 0}
        << QStringList{QStringLiteral("2/1/0\n") + sz(5) + QStringLiteral("Szépség Szalon\n\n") +
                       sz(3) + QStringLiteral("Asztal: Kovács Éva\n\n") +
                       QStringLiteral(" Sampon") + sz(12) + QStringLiteral("    1\n") + sz(24) +
                       vege};
    QTest::newRow("nincs profil") << QList<int>{0, 0, 0, 0} << QStringList{};
}

void TestBlokkLista::konyha()
{
    QFETCH(QList<int>, szelesek);
    QFETCH(QStringList, vart);
    // Each kitchen line is a name, a quantity, a comment and four codes in printer order, where a
    // nonzero code in position n is the code n.
    KonyhaSor vagas{QStringLiteral("Vágás"), 2.5, QStringLiteral("rövidre"), {"1", "0", "3", "0"}};
    KonyhaSor sampon{QStringLiteral("Sampon"), 1, QString(), {"0", "2", "0", "0"}};
    KonyhaSor kave{QStringLiteral("Kávé"), 1, QString(), {"0", "0", "0", "0"}};
    // The callback reports a missing profile as false; otherwise it fills in the printer number
    // and width from the row's list.
    auto profil = [&](int n, TNyomtato& ny) {
        if (szelesek.at(n - 1) == 0)
            return false;
        ny.nyomtato = n;
        ny.szeles = szelesek.at(n - 1);
        return true;
    };
    const QList<KonyhaJegy> jegyek =
        KonyhaJegyek({vagas, sampon, kave}, QStringLiteral("Szépség Szalon"),
                     QStringLiteral("Kovács Éva"), profil, ido);
    QStringList kapott;
    for (const KonyhaJegy& j : jegyek)
        kapott << QStringLiteral("%1/%2/%3\n").arg(j.nyomtato).arg(j.profil).arg(int(j.direkt)) +
                      j.sorok.join(QLatin1Char('\n'));
    QCOMPARE(kapott, vart);
}

void TestBlokkLista::tarolhato_data()
{
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QString>("vart");
    QTest::addColumn<bool>("kodolhato");
    // Every Hungarian accented letter fits Latin-2 and is kept unchanged.
    QTest::newRow("magyar betűk") << QStringLiteral("ÁÉÍÓÖŐÚÜŰ áéíóöőúüű")
                                  << QStringLiteral("ÁÉÍÓÖŐÚÜŰ áéíóöőúüű") << true;
    // The euro sign does not fit Latin-2 and becomes "EUR", so the line grows by two characters.
    QTest::newRow("euró") << QStringLiteral("  Euro (€)     12.00")
                          << QStringLiteral("  Euro (EUR)     12.00") << false;
    QTest::newRow("latin2 más betűi")
        << QStringLiteral("Łódź Šť §°×") << QStringLiteral("Łódź Šť §°×") << true;
    // Every other character outside Latin-2 becomes a single "?", including the emoji, even though
    // it takes two UTF-16 units.
    QTest::newRow("latin2-n kívül")
        << QStringLiteral("ñ ™ “x” 😀") << QStringLiteral("? ? ?x? ?") << false;
    QTest::newRow("sorvégek") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb") << true;
}

void TestBlokkLista::tarolhato()
{
    QFETCH(QString, szoveg);
    QFETCH(QString, vart);
    QFETCH(bool, kodolhato);
    QCOMPARE(Latin2Kodolhato(szoveg), kodolhato);
    QCOMPARE(TarolhatoSzoveg(szoveg), vart);
    // Whatever the input, the storable form must itself fit Latin-2.
    QVERIFY(Latin2Kodolhato(TarolhatoSzoveg(szoveg)));
}

QTEST_GUILESS_MAIN(TestBlokkLista)
#include "test_blokklista.moc"
