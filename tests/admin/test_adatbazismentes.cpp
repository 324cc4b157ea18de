// Backup, restore and the full backup against the private server: round
// trips of the whole database in plain and zipped form, the format as the
// program always wrote it, one consistent moment while another workstation
// sells, damaged files and archives that must change nothing, code pages, a
// schema loaded through the restore path, a failing statement or summaries
// rebuild inside a data restore, and the external dump tool (procedures
// included).

#include "Ansi.h"
#include "Azonositas.h"
#include "Beall.h"
#include "DbHiba.h"
#include "KozosDB.h"
#include "Mentes.h"
#include "MentesFormatum.h"
#include "RegiAdatok.h"
#include "Seged.h"
#include "SqlSzkript.h"
#include "TeljesMentes.h"
#include "TesztAdatbazis.h"
#include "Tranzakcio.h"
#include "Visszaallitas.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>
#include <zlib.h>

namespace
{

// Exercises the program's database backup, restore and full dump against a running test server,
// with one source database, one temporary folder and the bytes of one plain backup shared across
// the test slots. initTestCase fills the source with awkward values and records its sorted row
// snapshot. Most slots then change the data, run a backup or a restore, and compare snapshots,
// many of them ending by restoring formatum.sql so the next slot starts from the original content.
// QtTest runs the slots in declaration order, and later slots depend on mentesFormatum having
// written formatum.sql and filled m_mentes. Damaged and foreign files are built by editing those
// bytes, and the full-dump slots skip when no dump tool is on the PATH.
const QString forrasNev = QStringLiteral("teszt_dbmentes");
// Target database for restores into another database: created empty by masikAdatbazisba and
// semaBetoltesEsBelepes, and dropped in cleanupTestCase.
const QString celNev = QStringLiteral("teszt_dbmentes_cel");
const QString mentoFelhasznalo = QStringLiteral("vexlof_mento");
// Hungarian letters, both quotes, a comment sign, a backslash and spaces.
const QString mentoJelszo = QStringLiteral("Jó'jel\"szó # ű\\ő x");

using Pillanatkep = QMap<QString, QStringList>;

// Every base table's rows as text, sorted: the database's content.
Pillanatkep pillanatkep(QSqlDatabase db)
{
    Pillanatkep ki;
    // TablaNevek must give base tables only. initTestCase checks that the view vw_proba never
    // becomes a key.
    for (const QString& t : TablaNevek(db)) {
        QSqlQuery q = SqlNyit(QStringLiteral("SELECT * FROM ") + t + QLatin1Char(';'), db);
        QStringList sorok;
        while (q.next()) {
            // Each row becomes one string with its fields joined by the 0x1f unit separator, so a
            // comma or semicolon inside a value cannot make two different rows look alike. NULL is
            // spelled <NULL> to stay distinct from an empty string.
            QStringList mezok;
            for (int i = 0; i < q.record().count(); ++i)
                mezok.append(q.value(i).isNull() ? QStringLiteral("<NULL>")
                                                 : q.value(i).toString());
            sorok.append(mezok.join(QChar(0x1f)));
        }
        // Sorting makes the comparison independent of the order in which the server returns rows,
        // so a restore that reloads rows in another order still matches.
        sorok.sort();
        ki.insert(t, sorok);
    }
    return ki;
}

// Compares the table names first, then each table's sorted rows, and fails naming the first table
// that differs. QCOMPARE and QFAIL leave only this helper; the failure is still recorded for the
// calling test.
void egyezik(const Pillanatkep& a, const Pillanatkep& b)
{
    QCOMPARE(a.keys(), b.keys());
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (it.value() != b.value(it.key()))
            QFAIL(qPrintable(QStringLiteral("A(z) ") + it.key() + QStringLiteral(" tábla eltér")));
}

// Numeric columns of several types with values at range and precision edges: very large and tiny
// doubles, a negative zero, a large BIGINT and float fractions. mentesFormatum checks the driver's
// text of each value byte for byte, and the snapshot comparisons check their round trip.
const char* szamTabla =
    "CREATE TABLE proba_szamok (id INT NOT NULL PRIMARY KEY, d DOUBLE NULL, f FLOAT NULL,"
    " dc DECIMAL(14,3) NULL, b BIGINT NULL, t TINYINT NULL, y YEAR NULL"
    ") ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci";

// The main test table, with one column per kind of value the backup writes: short and long text,
// date, datetime, time, double and a single character. It is latin2, like the schema's text, and
// initTestCase fills it with 250 rows.
const char* probaTabla =
    "CREATE TABLE proba_tipusok ("
    " id INT NOT NULL PRIMARY KEY, szoveg VARCHAR(200) NULL, memo TEXT NULL, datum DATE NULL,"
    " ido DATETIME NULL, ora TIME NULL, szam DOUBLE NULL, jel CHAR(1) NULL"
    ") ENGINE=InnoDB DEFAULT CHARSET=latin2 COLLATE=latin2_hungarian_ci";

// Yes to every question of the restore.
VisszaallitasKerdesek igen()
{
    // Both callbacks accept, so a restore never stops at a question. serulesek shows what they are
    // asked: ellenorizhetetlen about a file that cannot be verified, felulir before data is
    // overwritten.
    VisszaallitasKerdesek k;
    k.ellenorizhetetlen = [](const QString&) { return true; };
    k.felulir = [](const QString&, const QString&) { return true; };
    return k;
}

// A backup as the program wrote it before the marks: without the first and
// the closing line.
QByteArray regiFormatum(const QByteArray& mentes)
{
    // The header line is removed only if the file starts with it, and everything from the last
    // closing mark onward is cut. Bytes without marks come back unchanged.
    QByteArray b = mentes;
    if (b.startsWith(MentesFejSor()))
        b.remove(0, MentesFejSor().size());
    const qsizetype zaro = b.lastIndexOf("-- VexloF vege: ");
    if (zaro >= 0)
        b.truncate(zaro);
    return b;
}

// Overwrites any existing file. The QVERIFY and QCOMPARE fail the current test and leave this
// helper if the file cannot be opened or is written short.
void fajlIr(const QString& fajl, const QByteArray& b)
{
    QFile f(fajl);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(b), b.size());
}

// The data block of a table as the program wrote it through Qt's driver
// (values as QVariant): the reference of the format.
QString regiErtek(const QVariant& v)
{
    // NULL is written unquoted before the type switch, so a null QVariant of any type never
    // reaches the quoting.
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return SqlIdez(v);
    case QMetaType::QByteArray:
        // Byte arrays are read as UTF-8 and then quoted as text.
        return SqlIdez(QString::fromUtf8(v.toByteArray()));
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // An invalid QDate or QDateTime is written as the all-zero literal instead of being
        // skipped, so the row keeps its column count.
        return d.isValid() ? SqlDatum(d) : QStringLiteral("'0000-00-00'");
    }
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.isValid() ? SqlDatumIdo(d) : QStringLiteral("'0000-00-00 00:00:00'");
    }
    case QMetaType::QTime:
        // Times are written as 'HH:mm:ss', without a date part.
        return QLatin1Char('\'') + v.toTime().toString(QStringLiteral("HH:mm:ss")) +
               QLatin1Char('\'');
    default: {
        // Numbers and every other type use QVariant's text. Any comma is turned into a dot, so a
        // decimal written as 12,5 still reads back as 12.5.
        QString s = v.toString();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        return s;
    }
    }
}

// Rebuilds one table's block the way the reference writer did: a header with the lower-cased
// column names, one line per row, and a new INSERT IGNORE header every 100 rows. Each row line
// ends with a comma. When a group is full, or at the end, that comma is chopped and a semicolon
// closes the statement, so 250 rows give 100, 100 and 50 row lines under three headers. Lines are
// joined with CR LF with no line end after the last one, and an empty table gives an empty string.
QString regiInsertSzoveg(const QString& tabla)
{
    QSqlQuery q = SqlNyit(QLatin1String("SELECT * FROM ") + tabla + QLatin1Char(';'));
    const QSqlRecord rec = q.record();
    QStringList oszlopok;
    for (int i = 0; i < rec.count(); ++i)
        oszlopok.append(rec.fieldName(i).toLower());
    const QString fej = QLatin1String("INSERT IGNORE INTO ") + tabla + QLatin1String(" (") +
                        oszlopok.join(QLatin1Char(',')) + QLatin1String(") VALUES");
    QStringList sorok;
    int utasitasban = 0;
    while (q.next()) {
        if (utasitasban == 0)
            sorok.append(fej);
        QStringList ertekek;
        for (int i = 0; i < rec.count(); ++i)
            ertekek.append(regiErtek(q.value(i)));
        sorok.append(QLatin1Char('(') + ertekek.join(QLatin1Char(',')) + QLatin1String("),"));
        // Resetting the counter makes the next row start a fresh header. With exactly 100 rows the
        // tail check below sees zero and adds nothing.
        if (++utasitasban == 100) {
            sorok.last().chop(1);
            sorok.last().append(QLatin1Char(';'));
            utasitasban = 0;
        }
    }
    if (utasitasban > 0) {
        sorok.last().chop(1);
        sorok.last().append(QLatin1Char(';'));
    }
    return sorok.join(QLatin1String("\r\n"));
}

} // namespace

// The slots run in declaration order. m_dir, m_eredeti and m_mentes carry state from initTestCase
// and mentesFormatum to the later slots.
class TestAdatbazisMentes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void helyiGepTomoritesNelkul_data();
    void helyiGepTomoritesNelkul();
    void mentesFormatum();
    void oda_vissza_data();
    void oda_vissza();
    void masikAdatbazisba();
    void zipMelletiSqlMarad();
    void csonkaMentesElutasitva_data();
    void csonkaMentesElutasitva();
    void zipHibak();
    void kodlapok_data();
    void kodlapok();
    void hibasUtasitasVisszavon_data();
    void hibasUtasitasVisszavon();
    void osszevontUtasitasVisszavon();
    void nezetSorokKimaradnak();
    void semaBetoltesEsBelepes();
    void teljesMentes_data();
    void teljesMentes();
    void teljesMentesHibak();
    void regiAdatok();
    void egyPillanat();
    void serulesek_data();
    void serulesek();
    void serultZipVeletlen();
    void sikertelenMentesNemHagyFajlt();
    void teljesMentesEljarasokkal();

private:
    // Root connection data for the source database. Each backup and restore here is given a fresh
    // copy of it.
    KapcsolatAdat forras() const { return TesztAdatbazis::root(forrasNev); }
    // Changes data everywhere so that a restore has something to undo.
    void elront();

    // Nothing half-written or unpacked is left beside the files.
    void nincsMaradek();

    // Shared for the whole run: backups written by one slot, formatum.sql above all, are read by
    // later ones.
    QTemporaryDir m_dir;
    // Snapshot taken right after initTestCase filled the source. Slots that end by restoring
    // formatum.sql compare against it.
    Pillanatkep m_eredeti;
    // Filled by mentesFormatum. Slots that cut or damage a backup first verify that it is not
    // empty.
    QByteArray m_mentes; // the plain backup's bytes
};

void TestAdatbazisMentes::initTestCase()
{
    // Without the folder every later file path would be invalid, so the run stops here.
    QVERIFY(m_dir.isValid());
    try {
        // A DbHiba while creating the source database ends initTestCase with the server's message,
        // and with it the whole run.
        TesztAdatbazis::letrehoz(forrasNev, true);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    SQL_OK(QString::fromLatin1(probaTabla));
    // Texts that stress quoting and line ends: Hungarian letters, plain and doubled quotes, a
    // trailing backslash, mixed CR LF, LF and lone CR, SQL comment signs inside a string, a null
    // string, an empty string, and separators with a tab.
    const QStringList szovegek{QStringLiteral("Árvíztűrő tükörfúrógép ŐŰőű"),
                               QStringLiteral("O'Neil ''két'' \"idéz\""),
                               QStringLiteral("C:\\Temp\\új\\"),
                               QStringLiteral("első\r\nmásodik\nharmadik\r"),
                               QStringLiteral("x\\'y; -- nem megjegyzés # sem /* ez */"),
                               QString(),
                               QStringLiteral(""),
                               QStringLiteral("pont;vessző, és\ttab")};
    // Each row picks its text by i modulo 8. The other columns become NULL on their own periods
    // (7, 9, 11 and 13), so every column mixes values and NULLs in different rows.
    for (int i = 1; i <= 250; ++i) {
        const QString sz = szovegek.at(i % szovegek.size());
        // Index 5 is the null QString and is written as NULL. Index 6 is the empty string and
        // stays '', so the snapshot must keep the two apart. The memo always gets the text twice
        // joined by CR LF, for the null text as well.
        const QString szovegSql = (i % szovegek.size() == 5) ? QStringLiteral("NULL") : SqlIdez(sz);
        // Dates start at 2023-12-31 for i = 1 and run into 2024, reaching its 29 February at i =
        // 61.
        const QString datum =
            i % 7 == 0 ? QStringLiteral("NULL") : SqlDatum(QDate(2023, 12, 30).addDays(i));
        // Datetimes start from 2024-02-29 00:00:01 and step 3671 seconds, so the 250th row lies
        // 917750 seconds later, about 10.6 days on, in March.
        const QString ido =
            i % 9 == 0
                ? QStringLiteral("NULL")
                : SqlDatumIdo(QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1)).addSecs(i * 3671));
        // Times step 347 seconds from midnight and wrap past it: i = 250 gives 86750 seconds,
        // which QTime::addSecs wraps to 00:05:50.
        const QString ora =
            i % 11 == 0 ? QStringLiteral("NULL")
                        : QStringLiteral("'") +
                              QTime(0, 0).addSecs(i * 347).toString(QStringLiteral("HH:mm:ss")) +
                              QLatin1Char('\'');
        // Numbers are i * 1.25 - 100.1, written through SzamSql. They are negative up to i = 80,
        // which gives -0.1, and positive after it.
        const QString szam = i % 13 == 0 ? QStringLiteral("NULL") : SzamSql(i * 1.25 - 100.1);
        // The last column alternates 'I' for odd i and 'N' for even i.
        SQL_OK(QStringLiteral("INSERT INTO proba_tipusok VALUES (") + QString::number(i) +
               QLatin1Char(',') + szovegSql + QLatin1Char(',') +
               SqlIdez(sz + QStringLiteral("\r\n") + sz) + QLatin1Char(',') + datum +
               QLatin1Char(',') + ido + QLatin1Char(',') + ora + QLatin1Char(',') + szam +
               QStringLiteral(",'") + (i % 2 ? QStringLiteral("I") : QStringLiteral("N")) +
               QStringLiteral("');"));
    }
    // A customer row with quotes, CR LF and a backslash, so a table of the schema itself carries
    // awkward text too.
    SQL_OK(QStringLiteral(
               "INSERT INTO ugyfel (ugyfel, ugyfel_nev, megjegyzes) VALUES (9001, 'Őri Űrsula', ") +
           SqlIdez(QStringLiteral("Kedveli a 'különleges' kezelést\r\nC:\\x")) +
           QStringLiteral(");"));
    // A view over the test table, which the backup must leave out. The check below and
    // mentesFormatum both confirm that it is absent.
    SQL_OK(
        QStringLiteral("CREATE OR REPLACE VIEW vw_proba AS SELECT id, szoveg FROM proba_tipusok;"));
    // Number columns whose text the driver reads and writes anew.
    SQL_OK(QString::fromLatin1(szamTabla));
    SQL_OK(QStringLiteral(
        "INSERT INTO proba_szamok VALUES (1, 1e20, 0.1, 12.5, 9007199254740993, -5, 2024),"
        " (2, 0.00001, 1.25, -0.001, -1, 127, NULL), (3, 100000000, 3e10, 123456789.125, 0, 0,"
        " 1999), (4, -0.0, NULL, NULL, NULL, NULL, NULL), (5, 123456789.123456789,"
        " 1e-7, 0, 42, 1, 2000), (6, 1500, 2, 1500, 1500, 15, 2015);"));
    m_eredeti = pillanatkep(Kapcsolat::fo());
    // Exactly 250 rows confirm that every INSERT above succeeded before the snapshot becomes the
    // reference.
    QCOMPARE(m_eredeti.value(QStringLiteral("proba_tipusok")).size(), 250);
    QVERIFY(!m_eredeti.contains(QStringLiteral("vw_proba")));

    // The user with a password for the full backup.
    try {
        // The users are created over a separate root connection named teszt_root_m, closed again
        // after the block.
        QSqlDatabase r = Kapcsolat::nyit(TesztAdatbazis::root(), QStringLiteral("teszt_root_m"));
        // The account is made for both host names because the server matches the client's host,
        // and a connection may arrive as localhost or as 127.0.0.1.
        for (const QString& gep : {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")}) {
            const QString u = SqlIdez(mentoFelhasznalo) + QStringLiteral("@") + SqlIdez(gep);
            // Dropping first lets a run that stopped before cleanupTestCase create the users
            // again.
            SqlFuttat(QStringLiteral("DROP USER IF EXISTS ") + u, r);
            SqlFuttat(QStringLiteral("CREATE USER ") + u + QStringLiteral(" IDENTIFIED BY ") +
                          SqlIdez(mentoJelszo),
                      r);
            SqlFuttat(QStringLiteral("GRANT ALL PRIVILEGES ON ") + forrasNev +
                          QStringLiteral(".* TO ") + u,
                      r);
            // The full backup takes the stored procedures along, whose text
            // only their definer or a reader of mysql.proc may see.
            SqlFuttat(QStringLiteral("GRANT SELECT ON mysql.proc TO ") + u, r);
        }
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    Kapcsolat::bezar(QStringLiteral("teszt_root_m"));
}

void TestAdatbazisMentes::cleanupTestCase()
{
    // The main connection is closed before the source database it uses is dropped below.
    Kapcsolat::foBezar();
    try {
        QSqlDatabase r = Kapcsolat::nyit(TesztAdatbazis::root(), QStringLiteral("teszt_root_m"));
        // Errors while dropping the users are swallowed, so both test databases are still dropped
        // afterwards.
        for (const QString& gep : {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")})
            SqlFuttat(QStringLiteral("DROP USER IF EXISTS ") + SqlIdez(mentoFelhasznalo) +
                          QStringLiteral("@") + SqlIdez(gep),
                      r);
    } catch (const DbHiba&) {
    }
    Kapcsolat::bezar(QStringLiteral("teszt_root_m"));
    TesztAdatbazis::torol(forrasNev);
    TesztAdatbazis::torol(celNev);
}

void TestAdatbazisMentes::nincsMaradek()
{
    // Looks only at the top level of m_dir, for names ending in .part and for an entry named Temp,
    // files and folders alike. Whatever it finds is listed in the failure message.
    const QStringList maradek = QDir(m_dir.path())
                                    .entryList({QStringLiteral("*.part"), QStringLiteral("Temp")},
                                               QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY2(maradek.isEmpty(), qPrintable(maradek.join(QLatin1Char(' '))));
}

void TestAdatbazisMentes::elront()
{
    // Deletes, updates and inserts in proba_tipusok, empties ugyfel and changes every cikkszam
    // name, so a restore must delete, insert and update to match the original again.
    SQL_OK(QStringLiteral("DELETE FROM proba_tipusok WHERE id > 120;"));
    SQL_OK(QStringLiteral(
        "UPDATE proba_tipusok SET szoveg = 'elrontva', datum = NULL WHERE id < 10;"));
    SQL_OK(QStringLiteral("INSERT INTO proba_tipusok (id, szoveg) VALUES (1000, 'új sor');"));
    SQL_OK(QStringLiteral("DELETE FROM ugyfel;"));
    SQL_OK(QStringLiteral("UPDATE cikkszam SET cikkszam_nev = CONCAT(cikkszam_nev, '!');"));
}

void TestAdatbazisMentes::helyiGepTomoritesNelkul_data()
{
    // Host strings, and whether Kapcsolat::HelyiGep should count them as this computer. The
    // mixed-case LocalHost row shows the match ignores case. Any 127.x.x.x address and ::1 are
    // loopback, and the empty string stands for the client's default. A name that merely starts
    // with 127. is not local.
    QTest::addColumn<QString>("gep");
    QTest::addColumn<bool>("helyi");
    QTest::newRow("localhost") << "LocalHost" << true;
    QTest::newRow("IPv4 loopback") << "127.0.0.1" << true;
    QTest::newRow("another loopback address") << "127.1.2.3" << true;
    QTest::newRow("IPv6 loopback") << "::1" << true;
    QTest::newRow("empty: the client's default") << "" << true;
    QTest::newRow("a name beginning like a loopback") << "127.szalon.hu" << false;
    QTest::newRow("LAN address") << "192.168.1.10" << false;
    QTest::newRow("host name") << "szalon1.lan" << false;
}

void TestAdatbazisMentes::helyiGepTomoritesNelkul()
{
    // A backup or restore of a large database spends much of its time
    // compressing when the server is on this computer: only a connection
    // to another computer is compressed.
    QFETCH(QString, gep);
    QFETCH(bool, helyi);
    QCOMPARE(Kapcsolat::HelyiGep(gep), helyi);
    if (gep != QLatin1String("127.0.0.1"))
        return;
    KapcsolatAdat a = forras();
    a.kiszolgalo = gep;
    QString tomorites;
    {
        QSqlQuery q = SqlNyit(QStringLiteral("SHOW SESSION STATUS LIKE 'Compression';"),
                              Kapcsolat::nyit(a, QStringLiteral("teszt_tomorites")));
        QVERIFY(q.next());
        tomorites = q.value(1).toString();
    }
    Kapcsolat::bezar(QStringLiteral("teszt_tomorites"));
    // The session's Compression status is OFF when the client did not ask for a compressed
    // protocol.
    QCOMPARE(tomorites, QStringLiteral("OFF"));
}

void TestAdatbazisMentes::mentesFormatum()
{
    const QString fajl = m_dir.filePath(QStringLiteral("formatum.sql"));
    QList<int> haladas;
    // The progress callback records only its first argument. An empty list would mean the backup
    // reported no progress at all.
    BiztonsagiMentes(forras(), fajl, [&](int k, int) { haladas.append(k); });
    QVERIFY(!haladas.isEmpty());
    QFile f(fajl);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The bytes are kept in m_mentes for later slots, and formatum.sql stays in m_dir as the known
    // good backup they restore from.
    m_mentes = f.readAll();
    // Windows-1250 bytes and CR LF line ends.
    QVERIFY(m_mentes.contains(AnsiBajtok(QStringLiteral("Árvíztűrő tükörfúrógép ŐŰőű"))));
    // The UTF-8 form of the same word must be absent, so no part of the file was written in UTF-8.
    QVERIFY(!m_mentes.contains(QStringLiteral("Árvíztűrő").toUtf8()));
    // Each table's block starts with TRUNCATE on its own line, followed by the INSERT IGNORE
    // header with the column list, all with CR LF.
    QVERIFY(m_mentes.contains("TRUNCATE proba_tipusok;\r\nINSERT IGNORE INTO proba_tipusok "
                              "(id,szoveg,memo,datum,ido,ora,szam,jel) VALUES\r\n"));
    QVERIFY(!m_mentes.contains("vw_proba"));
    // 250 rows: statements of 100, 100 and 50 rows.
    const QString szoveg = FajlSzoveg(m_mentes);
    const SqlSzkript sz = SqlSzkript::elemez(szoveg);
    QVERIFY2(sz.ervenyes(), qPrintable(sz.hiba()));
    QList<int> sorok;
    for (const auto& u : sz.utasitasok())
        if (u.szoveg.startsWith(QStringLiteral("INSERT IGNORE INTO proba_tipusok ")))
            sorok.append(int(u.szoveg.count(QStringLiteral("\r\n("))));
    QCOMPARE(sorok, (QList<int>{100, 100, 50}));
    const MentesAdatok a = MentesEllenoriz(fajl);
    // The file check must find our marks (sajat), an intact closing line (lezart), a data script
    // (adat) and no UTF-8. It must also count the same number of statements as the parser.
    QVERIFY(a.sajat && a.lezart && a.adat && !a.utf8);
    QCOMPARE(a.utasitasok, qint64(sz.utasitasok().size()));
    // The marks: our first line, and the closing line with the statement
    // count and the CRC-32 of everything before it.
    QVERIFY(m_mentes.startsWith(MentesFejSor()));
    const qsizetype zaro = m_mentes.lastIndexOf("-- VexloF vege: ");
    QVERIFY(zaro > 0);
    QCOMPARE(m_mentes.mid(zaro),
             MentesZaroSor(a.utasitasok,
                           quint32(crc32(0, reinterpret_cast<const Bytef*>(m_mentes.constData()),
                                         uInt(zaro)))));
    // Between the marks the bytes are what the program always wrote: the
    // driver's text of every value (the earlier writer, kept here).
    QByteArray regi;
    for (const QString& t : TablaNevek(Kapcsolat::fo())) {
        regi.append(AnsiBajtok(QLatin1String("TRUNCATE ") + t + QLatin1String(";\r\n")));
        regi.append(AnsiBajtok(regiInsertSzoveg(t)));
        regi.append("\r\n");
    }
    // The body starts after the header line's bytes and stops where the closing line starts.
    const QByteArray torzs = m_mentes.mid(MentesFejSor().size(), zaro - MentesFejSor().size());
    if (torzs != regi) {
        // On a mismatch the first differing offset is found, and 80 bytes either side of it from
        // both buffers go into the message. At offset 50 the window starts at 0.
        qsizetype i = 0;
        while (i < qMin(torzs.size(), regi.size()) && torzs.at(i) == regi.at(i))
            ++i;
        QFAIL(qPrintable(QStringLiteral("differs at ") + QString::number(i) + QStringLiteral(": ") +
                         AnsiSzoveg(torzs.mid(qMax<qsizetype>(0, i - 80), 160)) +
                         QStringLiteral("\n---\n") +
                         AnsiSzoveg(regi.mid(qMax<qsizetype>(0, i - 80), 160))));
    }
}

void TestAdatbazisMentes::oda_vissza_data()
{
    // Plain and zipped backups. The upper-case .ZIP row shows that the kind is chosen from the
    // extension regardless of case.
    QTest::addColumn<QString>("nev");
    QTest::newRow("plain") << QStringLiteral("oda_sima.sql");
    QTest::newRow("zipped") << QStringLiteral("oda_tomoritett.zip");
    QTest::newRow("zipped, upper-case extension") << QStringLiteral("ODA2.ZIP");
}

void TestAdatbazisMentes::oda_vissza()
{
    QFETCH(QString, nev);
    const QString fajl = m_dir.filePath(nev);
    BiztonsagiMentes(forras(), fajl);
    QVERIFY(QFile::exists(fajl));
    // An archive must hold exactly one member, named by ZipTagNev for the archive. For masnev.zip
    // that is masnev.sql, as zipHibak expects.
    if (nev.endsWith(QStringLiteral("zip"), Qt::CaseInsensitive)) {
        QuaZip z(fajl);
        QVERIFY(z.open(QuaZip::mdUnzip));
        QCOMPARE(z.getFileNameList(), QStringList{ZipTagNev(fajl)});
        // The script was prepared in the temporary folder and removed.
        QVERIFY(!QFile::exists(m_dir.filePath(ZipTagNev(fajl))));
    }
    // The damage must visibly change the snapshot, or a restore that did nothing would pass.
    elront();
    QVERIFY(pillanatkep(Kapcsolat::fo()) != m_eredeti);
    int utolso = 0, osszes = 0;
    // The restore's progress is kept as the last step and the total. A completed restore ends with
    // the step equal to the total.
    Visszaallitas(forras(), fajl, igen(), [&](int k, int o) {
        utolso = k;
        osszes = o;
    });
    QVERIFY(osszes > 0);
    QCOMPARE(utolso, osszes);
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
    nincsMaradek();
}

void TestAdatbazisMentes::masikAdatbazisba()
{
    // A new database created with the schema through the restore path, then
    // filled from the backup: table by table the same content.
    const KapcsolatAdat cel = TesztAdatbazis::uresLetrehoz(celNev);
    // The schema file goes through the same Visszaallitas call as a backup. The restore tells the
    // two apart by their content.
    Visszaallitas(cel, TesztAdatbazis::schemaFajl(), igen());
    {
        // The two test tables are not in the schema file. A data backup only truncates and fills
        // tables, so they are created by hand first.
        QSqlDatabase db = Kapcsolat::nyit(cel, QStringLiteral("cel"));
        SqlFuttat(QString::fromLatin1(probaTabla), db);
        SqlFuttat(QString::fromLatin1(szamTabla), db);
    }
    Kapcsolat::bezar(QStringLiteral("cel"));
    const QString fajl = m_dir.filePath(QStringLiteral("masik.zip"));
    // The source's zipped backup is loaded into the target, whose snapshot must then equal the
    // source's original.
    BiztonsagiMentes(forras(), fajl);
    Visszaallitas(cel, fajl, igen());
    Pillanatkep p;
    {
        QSqlDatabase db = Kapcsolat::nyit(cel, QStringLiteral("cel"));
        p = pillanatkep(db);
    }
    Kapcsolat::bezar(QStringLiteral("cel"));
    egyezik(p, m_eredeti);
}

void TestAdatbazisMentes::zipMelletiSqlMarad()
{
    // A ".sql" file of the archive's name beside it is not the backup's to
    // overwrite or delete.
    const QString fajl = m_dir.filePath(QStringLiteral("szomszed.zip"));
    const QString szomszed = m_dir.filePath(QStringLiteral("szomszed.sql"));
    {
        QFile f(szomszed);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A file the backup must not touch, with content that no backup would produce.
        f.write("-- a kezelő saját fájlja\n");
    }
    BiztonsagiMentes(forras(), fajl);
    QFile f(szomszed);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("-- a kezelő saját fájlja\n"));
}

void TestAdatbazisMentes::csonkaMentesElutasitva_data()
{
    QTest::addColumn<QByteArray>("vag"); // where the file is cut
    QTest::newRow("inside a quoted text") << AnsiBajtok(QStringLiteral("'Árvíztűrő tükör"));
    QTest::newRow("after a row line, statement open") << QByteArray("),\r\n(");
    QTest::newRow("inside a value list") << QByteArray("'O''Neil ''''k");
    QTest::newRow("inside the column list") << QByteArray("(id,szoveg,me");
}

void TestAdatbazisMentes::csonkaMentesElutasitva()
{
    QFETCH(QByteArray, vag);
    QVERIFY(!m_mentes.isEmpty());
    // Cut in the middle of the backup, inside proba_tipusok's second block.
    const qsizetype blokk = m_mentes.indexOf("INSERT IGNORE INTO proba_tipusok");
    QVERIFY(blokk > 0);
    qsizetype hol =
        m_mentes.indexOf(vag, m_mentes.indexOf("INSERT IGNORE INTO proba_tipusok", blokk + 10));
    QVERIFY(hol > 0);
    // Moving to the pattern's last byte and keeping only the bytes before it cuts just before that
    // byte. For "),\r\n(" the file then ends after a complete row line, with the statement still
    // open.
    hol += vag.size() - 1;
    for (const QString& nev : {QStringLiteral("csonka.sql"), QStringLiteral("csonka.zip")}) {
        const QString fajl = m_dir.filePath(nev);
        // For the archive, the cut script is written beside it and packed under the member name
        // the restore looks for, so only the damage is wrong.
        if (nev.endsWith(QStringLiteral(".zip"))) {
            const QString sql = m_dir.filePath(QStringLiteral("forras_csonka.sql"));
            QFile f(sql);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(m_mentes.left(hol));
            f.close();
            ZipKeszit(fajl, sql, ZipTagNev(fajl));
        } else {
            QFile f(fajl);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(m_mentes.left(hol));
        }
        // Each pass changes the data and takes a snapshot first, so the refusal is shown to leave
        // the database exactly as it was.
        elront();
        const Pillanatkep elotte = pillanatkep(Kapcsolat::fo());
        try {
            Visszaallitas(forras(), fajl, igen());
            QFAIL("a damaged backup was loaded");
        } catch (const Hiba& h) {
            // The message must say the file is incomplete or damaged, and that the database is
            // unchanged.
            QVERIFY2(h.uzenet().contains(QStringLiteral("hiányos vagy sérült")),
                     qPrintable(h.uzenet()));
            QVERIFY(h.uzenet().contains(QStringLiteral("változatlan")));
        }
        egyezik(pillanatkep(Kapcsolat::fo()), elotte);
        // Restoring the good backup resets the data before the next pass damages it again.
        Visszaallitas(forras(), m_dir.filePath(QStringLiteral("formatum.sql")), igen());
    }
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
}

void TestAdatbazisMentes::zipHibak()
{
    const QString sql = m_dir.filePath(QStringLiteral("formatum.sql"));
    elront();
    const Pillanatkep elotte = pillanatkep(Kapcsolat::fo());
    // elutasit restores the file with yes to every question and requires an exception whose
    // message holds resz. It then checks that nothing half-written or unpacked is left in m_dir.
    auto elutasit = [&](const QString& fajl, const QString& resz) {
        try {
            Visszaallitas(forras(), fajl, igen());
            QFAIL(qPrintable(fajl + QStringLiteral(" was loaded")));
        } catch (const Hiba& h) {
            QVERIFY2(h.uzenet().contains(resz), qPrintable(h.uzenet()));
        }
        nincsMaradek();
    };

    // The member does not carry the archive's base name.
    const QString masNev = m_dir.filePath(QStringLiteral("masnev.zip"));
    // A correct backup packed under another member name. The restore looks for the member named
    // after the archive, masnev.sql.
    ZipKeszit(masNev, sql, QStringLiteral("formatum.sql"));
    elutasit(masNev, QStringLiteral("nincs meg a várt fájl: masnev.sql"));

    // A stored (uncompressed) member with one byte changed: checksum error.
    const QString tarolt = m_dir.filePath(QStringLiteral("tarolt.zip"));
    {
        QuaZip z(tarolt);
        QVERIFY(z.open(QuaZip::mdCreate));
        QuaZipFile ki(&z);
        // Method 0 and level 0 store the member uncompressed, so the script's text can be found
        // and changed in the archive bytes while the headers stay valid.
        QVERIFY(ki.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("tarolt.sql")), nullptr,
                        0, 0, 0));
        ki.write(m_mentes);
        ki.close();
        z.close();
    }
    QByteArray bajtok;
    {
        QFile f(tarolt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bajtok = f.readAll();
    }
    const qsizetype hol = bajtok.indexOf("TRUNCATE proba_tipusok");
    QVERIFY(hol > 0);
    // One byte of the stored data changes while the CRC recorded in the archive does not, so only
    // the checksum check can catch it.
    bajtok[hol] = 'X';
    {
        QFile f(tarolt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bajtok);
    }
    elutasit(tarolt, QStringLiteral("ellenőrzőösszeg"));

    // A compressed member whose data is damaged.
    const QString serult = m_dir.filePath(QStringLiteral("serult.zip"));
    ZipKeszit(serult, sql, ZipTagNev(serult));
    {
        QFile f(serult);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        // Sixty bytes past the local header are XORed, so the compressed stream itself is damaged.
        for (qsizetype i = 200; i < 260; ++i)
            b[i] = char(b.at(i) ^ 0x5A);
        f.seek(0);
        f.write(b);
    }
    elutasit(serult, QStringLiteral("változatlan"));

    // Not an archive at all.
    const QString nemZip = m_dir.filePath(QStringLiteral("nemzip.zip"));
    // A plain SQL file under a .zip name must be refused as an archive error, not loaded as a
    // script.
    QFile::copy(sql, nemZip);
    elutasit(nemZip, QStringLiteral("zip"));

    // After four refused files the snapshot taken after elront must still match.
    egyezik(pillanatkep(Kapcsolat::fo()), elotte);
}

void TestAdatbazisMentes::kodlapok_data()
{
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("zip");
    QTest::newRow("Windows-1250") << false << false;
    QTest::newRow("UTF-8") << true << false;
    QTest::newRow("Windows-1250 in a zip") << false << true;
    QTest::newRow("UTF-8 in a zip") << true << true;
}

void TestAdatbazisMentes::kodlapok()
{
    QFETCH(bool, utf8);
    QFETCH(bool, zip);
    // A small data script with Hungarian letters. In the second row the memo holds backslash-r
    // backslash-n, which the server's string syntax turns into a real CR LF.
    const QString szoveg =
        QStringLiteral("TRUNCATE proba_tipusok;\r\n"
                       "INSERT IGNORE INTO proba_tipusok (id,szoveg,memo) VALUES\r\n"
                       "(1,'Árvíztűrő tükörfúrógép','ŐŰőű áéíóöúü'),\r\n"
                       "(2,'Ökör és Ügyfél','Őz\\r\\nŰr');\r\n");
    // The same text goes to disk either as UTF-8 or as Windows-1250 bytes. The restore must read
    // both, plain or zipped, and the call names no encoding.
    const QByteArray bajtok = utf8 ? szoveg.toUtf8() : AnsiBajtok(szoveg);
    const QString sql = m_dir.filePath(QStringLiteral("kodlap.sql"));
    {
        QFile f(sql);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bajtok);
    }
    QString fajl = sql;
    if (zip) {
        fajl = m_dir.filePath(QStringLiteral("kodlap.zip"));
        ZipKeszit(fajl, sql, ZipTagNev(fajl));
    }
    Visszaallitas(forras(), fajl, igen());
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT szoveg FROM proba_tipusok WHERE id=1;"), QString()),
             QStringLiteral("Árvíztűrő tükörfúrógép"));
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT memo FROM proba_tipusok WHERE id=1;"), QString()),
             QStringLiteral("ŐŰőű áéíóöúü"));
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT memo FROM proba_tipusok WHERE id=2;"), QString()),
             QStringLiteral("Őz\r\nŰr"));
    // Two rows prove that the TRUNCATE ran before the INSERT and no original row survived.
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM proba_tipusok;"), -1), 2);
    Visszaallitas(forras(), m_dir.filePath(QStringLiteral("formatum.sql")), igen());
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
}

void TestAdatbazisMentes::hibasUtasitasVisszavon_data()
{
    // A Windows-1250 data script the server refuses: after the tables were
    // emptied and filled, a later statement, or the rebuild of the turnover
    // summaries after the last statement. The message gives the server's
    // text (Hungarian letters intact), the lines of the refused statement
    // (none for the rebuild) and, once, that everything was rolled back.
    QTest::addColumn<QString>("szkript");
    // Run before the restore (a rule of the database the script runs into)
    // and, to take it away again, afterwards.
    QTest::addColumn<QStringList>("elotte");
    QTest::addColumn<QStringList>("utana");
    // Text the exception's message must contain.
    QTest::addColumn<QString>("hiba");
    // Line reference the message must contain, or empty when it must name no line at all.
    QTest::addColumn<QString>("hol");
    // Server error code that the DbHiba must carry.
    QTest::addColumn<int>("kod");
    // eleje empties and fills proba_tipusok and empties ugyfel, so the failure comes after tables
    // were already changed within the same restore.
    const QString eleje = QStringLiteral("TRUNCATE proba_tipusok;\r\n"
                                         "INSERT IGNORE INTO proba_tipusok (id,szoveg) VALUES\r\n"
                                         "(1,'egy');\r\n"
                                         "TRUNCATE ugyfel;\r\n");
    // The unknown column nincs_ilyen draws the server's error 1054. The refused INSERT begins on
    // the script's fifth line, after the four lines of eleje.
    QTest::newRow("a refused statement")
        << eleje + QStringLiteral("INSERT IGNORE INTO ugyfel (ugyfel,nincs_ilyen) VALUES\r\n"
                                  "(1,'x');\r\n")
        << QStringList() << QStringList() << QStringLiteral("nincs_ilyen")
        << QStringLiteral("5. sor") << 1054;
    // The trigger's SIGNAL with SQLSTATE 45000 gives error 1644 and this text, whose Hungarian
    // letters must survive into the exception. It fires on inserts into forgosszeg_allapot, which
    // the summaries rebuild writes.
    const QString tiltas = QStringLiteral("Összesítés tiltva: árvíztűrő tükörfúrógép");
    // elotte builds the summaries once and then adds the trigger. utana drops the trigger and
    // empties the three summary tables again.
    QTest::newRow("a refused summaries rebuild")
        << eleje + QStringLiteral("INSERT IGNORE INTO ugyfel (ugyfel,ugyfel_nev) VALUES\r\n"
                                  "(1,'Őszi Ügyfél');\r\n")
        << QStringList{QStringLiteral("CALL sp_forgosszeg_epit();"),
                       QStringLiteral("CREATE TRIGGER proba_osszeg_tilt BEFORE INSERT ON "
                                      "forgosszeg_allapot FOR EACH ROW SIGNAL SQLSTATE '45000' "
                                      "SET MESSAGE_TEXT = '") +
                           tiltas + QStringLiteral("';")}
        << QStringList{QStringLiteral("DROP TRIGGER IF EXISTS proba_osszeg_tilt;"),
                       QStringLiteral("DELETE FROM forgosszeg_allapot;"),
                       QStringLiteral("DELETE FROM forgosszeg;"),
                       QStringLiteral("DELETE FROM forgosszeg_ora;")}
        << tiltas << QString() << 1644;
}

void TestAdatbazisMentes::hibasUtasitasVisszavon()
{
    QFETCH(QString, szkript);
    QFETCH(QStringList, elotte);
    QFETCH(QStringList, utana);
    QFETCH(QString, hiba);
    QFETCH(QString, hol);
    QFETCH(int, kod);
    const QString fajl = m_dir.filePath(QStringLiteral("hibas.sql"));
    fajlIr(fajl, AnsiBajtok(szkript));
    // The script has no marks, and MentesElemez must still see it as a data script.
    QVERIFY(MentesElemez(fajl).adat);
    {
        // The guard runs utana when the block ends, also when a QVERIFY or QFAIL leaves early, so
        // a leftover trigger cannot break later slots. Failures during cleanup only warn.
        const auto rendrak = qScopeGuard([&] {
            for (const QString& u : utana) {
                try {
                    SqlFuttat(u);
                } catch (const DbHiba& h) {
                    qWarning("%s", qPrintable(h.uzenet()));
                }
            }
        });
        for (const QString& u : elotte)
            SQL_OK(u);
        // The snapshot is taken after elotte ran, since the summaries it built are part of what
        // must stay unchanged.
        const Pillanatkep kezdet = pillanatkep(Kapcsolat::fo());
        try {
            Visszaallitas(forras(), fajl, igen());
            QFAIL("the refusal was not reported");
        } catch (const DbHiba& h) {
            QVERIFY2(h.uzenet().contains(hiba), qPrintable(h.uzenet()));
            // With no line expected, the message must not contain ". sor)" at all, because the
            // rebuild is not a statement of the file.
            if (hol.isEmpty())
                QVERIFY2(!h.uzenet().contains(QStringLiteral(". sor)")), qPrintable(h.uzenet()));
            else
                QVERIFY2(h.uzenet().contains(hol), qPrintable(h.uzenet()));
            // The rollback sentence must close the message and must appear only once.
            QVERIFY2(
                h.uzenet().endsWith(QStringLiteral("visszavonva, az adatbázis változatlan.")) &&
                    h.uzenet().count(QStringLiteral("visszavonva")) == 1,
                qPrintable(h.uzenet()));
            QCOMPARE(h.kod(), kod);
        }
        egyezik(pillanatkep(Kapcsolat::fo()), kezdet);
    }
    // Once utana has run, the database matches the original again, since the failed restore
    // changed nothing.
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
}

void TestAdatbazisMentes::osszevontUtasitasVisszavon()
{
    // A sealed backup runs its INSERT statements of one table joined. Here
    // the database refuses one of the 250 rows (a rule the backup's database
    // did not have): everything rolls back, the tables emptied before it
    // included, and the message names the lines of the joined statements.
    QVERIFY(!m_mentes.isEmpty());
    // Line numbers are counted on the raw backup. Splitting on LF makes each CR LF line one entry,
    // and elso becomes the 1-based number of the first proba_tipusok INSERT line.
    const QList<QByteArray> sorok = m_mentes.split('\n');
    int elso = 0, utolso = 0;
    // utolso is the 0-based index of the next TRUNCATE, which is the 1-based number of the line
    // before it: the last row line of proba_tipusok. With 250 rows under three headers it lies 252
    // lines after elso.
    for (int i = 0; i < sorok.size(); ++i) {
        if (!elso && sorok[i].startsWith("INSERT IGNORE INTO proba_tipusok "))
            elso = i + 1;
        else if (elso && !utolso && sorok[i].startsWith("TRUNCATE "))
            utolso = i;
    }
    QVERIFY(elso > 0 && utolso > elso + 250);
    elront();
    // The CHECK rejects the single row with id 200, which is loaded only after the table has been
    // truncated within the restore.
    SQL_OK(QStringLiteral("ALTER TABLE proba_tipusok ADD CONSTRAINT nem200 CHECK (id <> 200);"));
    const Pillanatkep elotte = pillanatkep(Kapcsolat::fo());
    try {
        Visszaallitas(forras(), m_dir.filePath(QStringLiteral("formatum.sql")), igen());
        QFAIL("the refused row was not reported");
    } catch (const DbHiba& h) {
        QVERIFY2(h.uzenet().contains(QStringLiteral("nem200")), qPrintable(h.uzenet()));
        // The statements of one table run joined, so the message cites the span of all their
        // lines, elso to utolso with an en dash. It does not cite just the statement holding id
        // 200.
        QVERIFY2(h.uzenet().contains(QStringLiteral("(%1–%2. sor)").arg(elso).arg(utolso)),
                 qPrintable(h.uzenet()));
        QVERIFY(h.uzenet().endsWith(QStringLiteral("visszavonva, az adatbázis változatlan.")));
    }
    egyezik(pillanatkep(Kapcsolat::fo()), elotte);
    SQL_OK(QStringLiteral("ALTER TABLE proba_tipusok DROP CONSTRAINT nem200;"));
    // Without the rule the same file loads.
    Visszaallitas(forras(), m_dir.filePath(QStringLiteral("formatum.sql")), igen());
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
}

void TestAdatbazisMentes::nezetSorokKimaradnak()
{
    // Older backups listed views with the tables; their lines are skipped.
    const QString fajl = m_dir.filePath(QStringLiteral("nezettel.sql"));
    // A TRUNCATE and an INSERT aimed at the view are appended to the form without marks. The
    // restore must skip both, so row 5000 never reaches proba_tipusok.
    QByteArray b = regiFormatum(m_mentes);
    b.append("TRUNCATE vw_proba;\r\nINSERT IGNORE INTO vw_proba (id,szoveg) "
             "VALUES\r\n(5000,'nézet');\r\n");
    {
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    elront();
    Visszaallitas(forras(), fajl, igen());
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
}

void TestAdatbazisMentes::semaBetoltesEsBelepes()
{
    // The schema script (tables, views, procedures in DELIMITER blocks) is
    // not a data script and runs statement by statement.
    QVERIFY(!MentesElemez(TesztAdatbazis::schemaFajl()).adat);
    const KapcsolatAdat cel = TesztAdatbazis::uresLetrehoz(celNev);
    Visszaallitas(cel, TesztAdatbazis::schemaFajl(), igen());
    const KapcsolatAdat fo = TesztAdatbazis::root(forrasNev);
    // The main connection is pointed at the new database for the login and the version query. It
    // is switched back to the source before any check, so a failed check does not leave later
    // slots on the target.
    Kapcsolat::foNyit(cel);
    // Azonosit checks the administrator's name and password against the loaded schema. The result
    // is checked only after the switch back.
    const auto jog = Azonosit(QStringLiteral("rendszergazda"), QStringLiteral("kobzeti"));
    const QString verzio = SqlSzoveg(QStringLiteral("SELECT MAX(verzio) FROM verzio;"), QString());
    Kapcsolat::foNyit(fo);
    QVERIFY(jog.has_value());
    QVERIFY(jog->rendszergazda);
    // The schema's highest version row must equal the program's version constant.
    QCOMPARE(verzio, ProgramVerzio);
}

void TestAdatbazisMentes::teljesMentes_data()
{
    QTest::addColumn<bool>("jelszoval");
    QTest::newRow("root without password") << false;
    QTest::newRow("user with a password") << true;
}

void TestAdatbazisMentes::teljesMentes()
{
    QFETCH(bool, jelszoval);
    // alapEszkoz gives the dump tool's path, or empty when none was found. In that case the slot
    // is skipped rather than failed.
    const QString eszkoz = TeljesMentes::alapEszkoz();
    if (eszkoz.isEmpty())
        QSKIP("no mariadb-dump or mysqldump on the PATH");
    KapcsolatAdat a = forras();
    if (jelszoval) {
        a.felhasznalo = mentoFelhasznalo;
        a.jelszo = mentoJelszo;
        // The same password opens the program's own connection.
        Kapcsolat::nyit(a, QStringLiteral("mento_proba"));
        Kapcsolat::bezar(QStringLiteral("mento_proba"));
    }
    QTemporaryDir munka;
    QTemporaryDir celMappa;
    // The target name holds a space and a non-ASCII letter, so the --result-file argument must
    // reach the tool intact.
    const QString cel = celMappa.filePath(QStringLiteral("teljes mentés.sql"));

    TeljesMentes m;
    QSignalSpy kesz(&m, &TeljesMentes::kesz);
    // indit starts the tool, or returns false with hiba() set when it cannot. The rest of the slot
    // waits on the kesz signal.
    QVERIFY2(m.indit(eszkoz, a, cel, munka.path()), qPrintable(m.hiba()));
    const QString opcio = m.opcioFajl();
    QVERIFY(!opcio.isEmpty());
    // Where the option file exists, its permissions must give group and others no read, write or
    // execute bit.
    if (QFile::exists(opcio)) {
        const auto idegen = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther |
                            QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(opcio) & idegen, QFileDevice::Permissions());
    }
    const QStringList args = m.folyamat()->arguments();
    // The option file must come first, because the MySQL and MariaDB client tools read
    // --defaults-extra-file only in that position.
    QVERIFY(args.first().startsWith(QStringLiteral("--defaults-extra-file=")));
    QVERIFY(args.contains(QStringLiteral("--result-file=") + cel));
    if (jelszoval) {
        QVERIFY(!args.join(QLatin1Char(' ')).contains(mentoJelszo));
        // On Linux the running process's command line is read from /proc. Where that file cannot
        // be opened, the check is skipped.
        QFile cmd(QStringLiteral("/proc/") + QString::number(m.folyamat()->processId()) +
                  QStringLiteral("/cmdline"));
        if (cmd.open(QIODevice::ReadOnly))
            QVERIFY(!cmd.readAll().contains(mentoJelszo.toUtf8()));
    }
    // kesz carries a success flag and a message. The wait allows two minutes.
    QVERIFY(kesz.wait(120000));
    const bool sikeres = kesz.first().at(0).toBool();
    QVERIFY2(sikeres, qPrintable(kesz.first().at(1).toString()));
    QVERIFY(kesz.first().at(1).toString().contains(QStringLiteral("elkészült")));

    // The option file is gone, and no file left in the working folder holds
    // the password.
    QVERIFY(!QFile::exists(opcio));
    QVERIFY(m.opcioFajl().isEmpty());
    if (jelszoval) {
        // Every file in the working folder, hidden ones and subfolders included, is searched for
        // the password in UTF-8 and in Windows-1250.
        QDirIterator it(munka.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray b = f.readAll();
            QVERIFY2(!b.contains(mentoJelszo.toUtf8()) && !b.contains(AnsiBajtok(mentoJelszo)),
                     qPrintable(f.fileName()));
        }
    }
    // The dump itself: the database with its data.
    QFile f(cel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray dump = f.readAll();
    // The dump is in UTF-8 and creates its own database, which teljesMentesEljarasokkal relies on
    // when it reloads the dump.
    QVERIFY(dump.contains("CREATE DATABASE"));
    QVERIFY(dump.contains(forrasNev.toUtf8()));
    QVERIFY(dump.contains("proba_tipusok"));
    QVERIFY(dump.contains(QStringLiteral("Árvíztűrő tükörfúrógép").toUtf8()));
    QVERIFY(!dump.contains(mentoJelszo.toUtf8()));
    // Our batch reader can read it back.
    const SqlSzkript sz = SqlSzkript::elemez(FajlSzoveg(dump));
    QVERIFY2(sz.ervenyes(), qPrintable(sz.hiba()));
}

void TestAdatbazisMentes::teljesMentesHibak()
{
    const QString eszkoz = TeljesMentes::alapEszkoz();
    if (eszkoz.isEmpty())
        QSKIP("no mariadb-dump or mysqldump on the PATH");
    QTemporaryDir munka;
    {
        // A wrong password: the tool's refusal is reported, the option file removed.
        KapcsolatAdat a = forras();
        a.felhasznalo = mentoFelhasznalo;
        // A wrong password for a real account: the tool itself must fail, and its Access denied
        // text must reach kesz's message.
        a.jelszo = QStringLiteral("rossz jelszó");
        TeljesMentes m;
        QSignalSpy kesz(&m, &TeljesMentes::kesz);
        QVERIFY(m.indit(eszkoz, a, munka.filePath(QStringLiteral("rossz.sql")), munka.path()));
        const QString opcio = m.opcioFajl();
        QVERIFY(kesz.wait(60000));
        QCOMPARE(kesz.first().at(0).toBool(), false);
        QVERIFY2(kesz.first().at(1).toString().contains(QStringLiteral("Access denied")),
                 qPrintable(kesz.first().at(1).toString()));
        // The option file is removed after a failed run as well.
        QVERIFY(!QFile::exists(opcio));
    }
    {
        // A tool that is not there: nothing is written.
        munka.remove();
        QVERIFY(QDir().mkpath(munka.path()));
        TeljesMentes m;
        // A tool path that does not exist makes indit return false at once with a not-found
        // message, and no file is created.
        QVERIFY(!m.indit(munka.filePath(QStringLiteral("nincs-ilyen-dump")), forras(),
                         munka.filePath(QStringLiteral("x.sql")), munka.path()));
        QVERIFY(m.hiba().contains(QStringLiteral("nem található")));
        QVERIFY(QDir(munka.path()).entryList(QDir::Files).isEmpty());
    }
}

void TestAdatbazisMentes::regiAdatok()
{
    // Jog.felhasznalo names the operator, which the deletion's log entry must record.
    Jog.felhasznalo = QStringLiteral("rendszergazda");
    // The expected base date is three months earlier, with the 31st falling back to 29 February of
    // the leap year.
    QCOMPARE(RegiAdatokAlapDatum(QDate(2024, 5, 31)), QDate(2024, 2, 29));
    QCOMPARE(RegiAdatokUtasitas(QDate(2024, 2, 29)),
             QStringLiteral("CALL sp_torol('2024-02-29');"));
    SQL_OK(QStringLiteral(
        "INSERT INTO naplo (datum, felhasznalo, sikeres) VALUES ('2001-01-01', 'regi', 'I'), "
        "('2001-01-03', 'ujabb', 'I');"));
    // The cutoff 2001-01-02 falls between the two log rows: the row of 2001-01-01 must go and the
    // row of 2001-01-03 must stay.
    RegiAdatokTorol(QDate(2001, 1, 2));
    // The newest naplozas row must describe the deletion with its date and carry the operator's
    // name.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT mit FROM naplozas ORDER BY naplozas DESC LIMIT 1;"),
                       QString()),
             QStringLiteral("Régi adatok törlése: '2001-01-02'"));
    QCOMPARE(SqlSzoveg(
                 QStringLiteral("SELECT felhasznalo FROM naplozas ORDER BY naplozas DESC LIMIT 1;"),
                 QString()),
             QStringLiteral("rendszergazda"));
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM naplo WHERE felhasznalo='regi';"), -1),
             0);
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM naplo WHERE felhasznalo='ujabb';"), -1),
             1);
}

void TestAdatbazisMentes::egyPillanat()
{
    // Another workstation closes the day while the backup runs: the lines
    // move from rendelma to rendeles between the two tables' reads. The
    // backup holds every line exactly once.
    const int darab = 300;
    SQL_OK(QStringLiteral("DELETE FROM rendeles;"));
    SQL_OK(QStringLiteral("DELETE FROM rendelma;"));
    for (int i = 1; i <= darab; ++i)
        SQL_OK(
            QStringLiteral("INSERT INTO rendelma (rendelesazon, datum, asztal, cikkazon, db, ar) "
                           "VALUES (%1, '2026-12-11', 1, 1, 1, 100);")
                .arg(i));
    // elso and masodik are the two tables' positions in TablaNevek, the order the backup reads
    // tables in, whichever of the two comes first.
    const QStringList tablak = TablaNevek(Kapcsolat::fo());
    const int elso = int(qMin(tablak.indexOf(QStringLiteral("rendeles")),
                              tablak.indexOf(QStringLiteral("rendelma"))));
    const int masodik = int(qMax(tablak.indexOf(QStringLiteral("rendeles")),
                                 tablak.indexOf(QStringLiteral("rendelma"))));
    QVERIFY(elso >= 0 && elso < masodik);

    const QString fajl = m_dir.filePath(QStringLiteral("pillanat.sql"));
    {
        QSqlDatabase masik = Kapcsolat::nyit(forras(), QStringLiteral("masik_munkaallomas"));
        bool athelyezve = false;
        // The first time the progress callback reports the later table's index, the other
        // connection moves every line in one transaction. A backup that read each table at its own
        // moment would then hold the lines twice or not at all, depending on which table came
        // first.
        BiztonsagiMentes(forras(), fajl, [&](int i, int) {
            if (i != masodik || athelyezve)
                return;
            athelyezve = true;
            Tranzakcio t(masik);
            SqlFuttat(QStringLiteral("INSERT INTO rendeles SELECT * FROM rendelma;"), masik);
            SqlFuttat(QStringLiteral("DELETE FROM rendelma;"), masik);
        });
        // athelyezve proves the callback reached that index, so the move really happened while the
        // backup ran.
        QVERIFY(athelyezve);
    }
    Kapcsolat::bezar(QStringLiteral("masik_munkaallomas"));
    // The count shows the move was committed on the other connection.
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendeles;"), -1), darab);

    QFile f(fajl);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const SqlSzkript sz = SqlSzkript::elemez(FajlSzoveg(f.readAll()));
    QVERIFY2(sz.ervenyes(), qPrintable(sz.hiba()));
    // hanyszor counts, over every row line of the rendel inserts, the first value after the
    // opening parenthesis.
    QMap<int, int> hanyszor;
    for (const auto& u : sz.utasitasok()) {
        if (!u.szoveg.startsWith(QStringLiteral("INSERT IGNORE INTO rendel")))
            continue;
        // Entry 0 of each statement is the INSERT header, and the later entries are rows.
        const QStringList sorok = u.szoveg.split(QStringLiteral("\r\n"));
        for (int k = 1; k < sorok.size(); ++k)
            ++hanyszor[sorok.at(k).mid(1).section(QLatin1Char(','), 0, 0).toInt()];
    }
    // Exactly 300 distinct values, each seen exactly once.
    QCOMPARE(hanyszor.size(), darab);
    for (auto it = hanyszor.cbegin(); it != hanyszor.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QString::number(it.key())));
    Visszaallitas(forras(), m_dir.filePath(QStringLiteral("formatum.sql")), igen());
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
}

namespace
{

// The kinds of damage ront applies to a backup's bytes, all aimed at the first proba_tipusok
// block.
enum class Serules {
    // Flips the lowest bit of a letter inside a text value, so the SQL stays valid.
    BajtCsere,
    // Removes the second row line of the first proba_tipusok INSERT.
    SorTorles,
    // Removes the TRUNCATE proba_tipusok line, so existing rows are not emptied before the insert.
    TruncateTorles,
    // Cuts the file right after the first proba_tipusok statement's semicolon and CR LF.
    VagasHataron,
    // Cuts the file ten bytes into the first row line.
    VagasKozepen,
    // Turns the first proba_tipusok INSERT keyword into INSRET.
    ElirtInsert,
    // Replaces month and day of the first quoted 2024 date after the first row line with 13-45.
    RosszDatum
};
// Expected outcome: refused before anything runs with a MentesHiba, run and rolled back with a
// DbHiba, or stopped when the operator declines a question.
enum class Vart { Elutasit, Visszavon, Kerdez };

// The damage on the bytes of a backup (ours or one without the marks).
QByteArray ront(QByteArray b, Serules s)
{
    // blokk is the first proba_tipusok INSERT header, and sor is the start of its first row line,
    // two bytes past the CR LF before it. Every case works from these offsets of the undamaged
    // bytes.
    const qsizetype blokk = b.indexOf("INSERT IGNORE INTO proba_tipusok");
    const qsizetype sor = b.indexOf("\r\n(", blokk) + 2; // the first row line
    switch (s) {
    case Serules::BajtCsere: {
        // Inside a text value: the file still reads as valid SQL.
        const qsizetype i = b.indexOf(AnsiBajtok(QStringLiteral("tükörfúrógép")), blokk);
        b[i + 1] = char(b.at(i + 1) ^ 0x01);
        break;
    }
    case Serules::SorTorles: {
        // masodik is the start of the line after the first row line. The removal runs through that
        // line's own CR LF.
        const qsizetype masodik = b.indexOf("\r\n", sor) + 2;
        b.remove(masodik, b.indexOf("\r\n", masodik) + 2 - masodik);
        break;
    }
    case Serules::TruncateTorles: {
        const QByteArray t = "TRUNCATE proba_tipusok;\r\n";
        b.remove(b.indexOf(t), t.size());
        break;
    }
    case Serules::VagasHataron:
        b.truncate(b.indexOf(";\r\n", blokk) + 3);
        break;
    case Serules::VagasKozepen:
        b.truncate(sor + 10);
        break;
    case Serules::ElirtInsert:
        // The six bytes at blokk are exactly the word INSERT.
        b.replace(blokk, 6, "INSRET");
        break;
    case Serules::RosszDatum: {
        const qsizetype i = b.indexOf("'2024-", sor);
        // i + 6 skips the quote and "2024-", so the five replaced bytes are the month, the dash
        // and the day.
        b.replace(i + 6, 5, "13-45");
        break;
    }
    }
    return b;
}

} // namespace

void TestAdatbazisMentes::serulesek_data()
{
    QTest::addColumn<int>("serules");
    QTest::addColumn<bool>("sajat"); // a backup with the marks, or one without
    QTest::addColumn<int>("vart");
    // Each row stores the damage and the expectation as ints.
    const auto sor = [](const char* nev, Serules s, bool sajat, Vart v) {
        QTest::newRow(nev) << int(s) << sajat << int(v);
    };
    // Ours: the closing line finds every kind of damage before anything runs.
    sor("ours, byte flipped", Serules::BajtCsere, true, Vart::Elutasit);
    sor("ours, row line deleted", Serules::SorTorles, true, Vart::Elutasit);
    sor("ours, TRUNCATE line deleted", Serules::TruncateTorles, true, Vart::Elutasit);
    sor("ours, cut at a statement boundary", Serules::VagasHataron, true, Vart::Elutasit);
    sor("ours, cut mid-statement", Serules::VagasKozepen, true, Vart::Elutasit);
    sor("ours, misspelt INSERT", Serules::ElirtInsert, true, Vart::Elutasit);
    sor("ours, damaged date", Serules::RosszDatum, true, Vart::Elutasit);
    // Without the marks: what parsing finds is refused, a warning of the
    // server rolls back, and what nothing can find is only loaded after the
    // operator was told (here: no).
    sor("old, byte flipped", Serules::BajtCsere, false, Vart::Kerdez);
    // Without marks, a flipped byte, a deleted row line and a clean cut leave valid SQL that only
    // the operator's answer stops. A deleted TRUNCATE and a bad date reach the server, whose
    // complaint rolls everything back.
    sor("old, row line deleted", Serules::SorTorles, false, Vart::Kerdez);
    sor("old, TRUNCATE line deleted", Serules::TruncateTorles, false, Vart::Visszavon);
    sor("old, cut at a statement boundary", Serules::VagasHataron, false, Vart::Kerdez);
    // A mid-statement cut and a misspelt keyword fail parsing, so they are refused even without
    // marks.
    sor("old, cut mid-statement", Serules::VagasKozepen, false, Vart::Elutasit);
    sor("old, misspelt INSERT", Serules::ElirtInsert, false, Vart::Elutasit);
    sor("old, damaged date", Serules::RosszDatum, false, Vart::Visszavon);
}

void TestAdatbazisMentes::serulesek()
{
    QFETCH(int, serules);
    QFETCH(bool, sajat);
    QFETCH(int, vart);
    QVERIFY(!m_mentes.isEmpty());
    // ep is the undamaged base: m_mentes itself, or its form without marks.
    const QByteArray ep = sajat ? m_mentes : regiFormatum(m_mentes);
    const QString fajl = m_dir.filePath(QStringLiteral("serult.sql"));
    fajlIr(fajl, ront(ep, Serules(serules)));
    // The intact file of the same kind loads (without the marks only after
    // the question).
    const QString ep_fajl = m_dir.filePath(QStringLiteral("ep.sql"));
    fajlIr(ep_fajl, ep);
    // The intact file must count as sealed exactly when it carries the marks.
    QVERIFY(MentesElemez(ep_fajl).lezart == sajat);

    elront();
    const Pillanatkep elotte = pillanatkep(Kapcsolat::fo());
    QStringList kerdesek;
    VisszaallitasKerdesek k;
    // The unverifiable-file question is recorded and answered yes only in the rolled-back case, so
    // the damaged file actually runs there. In the asking case the answer no stops it.
    k.ellenorizhetetlen = [&](const QString& szoveg) {
        kerdesek.append(szoveg);
        return Vart(vart) == Vart::Visszavon;
    };
    // The overwrite question is recorded as felülírás and accepted.
    k.felulir = [&](const QString&, const QString&) {
        kerdesek.append(QStringLiteral("felülírás"));
        return true;
    };
    switch (Vart(vart)) {
    case Vart::Elutasit:
        // The refusal must come before any question is asked.
        QVERIFY_THROWS_EXCEPTION(MentesHiba, Visszaallitas(forras(), fajl, k));
        QVERIFY2(kerdesek.isEmpty(), qPrintable(kerdesek.join(QLatin1Char('|'))));
        break;
    case Vart::Visszavon:
        try {
            Visszaallitas(forras(), fajl, k);
            QFAIL("the damaged backup was loaded");
        } catch (const DbHiba& h) {
            QVERIFY2(h.uzenet().contains(QStringLiteral("visszavonva")), qPrintable(h.uzenet()));
        }
        // A run that rolls back has asked both questions: whether to load an unverifiable file,
        // and whether to overwrite.
        QCOMPARE(kerdesek.size(), 2);
        break;
    case Vart::Kerdez:
        // Declining makes Visszaallitas return false after exactly one question, which says the
        // file cannot be checked.
        QVERIFY(!Visszaallitas(forras(), fajl, k));
        QCOMPARE(kerdesek.size(), 1);
        QVERIFY2(kerdesek.first().contains(QStringLiteral("nem ellenőrizhető")),
                 qPrintable(kerdesek.first()));
        break;
    }
    egyezik(pillanatkep(Kapcsolat::fo()), elotte);
    // The intact file is restored with yes to everything to reset the data. For the form without
    // marks this also gets past the question.
    Visszaallitas(forras(), ep_fajl, igen());
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
}

void TestAdatbazisMentes::serultZipVeletlen()
{
    // Random bytes flipped in many copies of an archive: each is refused
    // promptly (a damaged stream must not spin), nothing is unpacked, the
    // database is untouched. A flip outside the data may hit a byte no
    // reader uses (a date, an attribute); such a copy passes the check and
    // is then let go at the last question.
    const QString sql = m_dir.filePath(QStringLiteral("formatum.sql"));
    const QString ep = m_dir.filePath(QStringLiteral("veletlen.zip"));
    ZipKeszit(ep, sql, ZipTagNev(ep));
    QByteArray bajtok;
    {
        QFile f(ep);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bajtok = f.readAll();
    }
    // The compressed data follows the local header and its name and extra
    // field.
    const auto le16 = [&](int i) {
        return int(quint8(bajtok.at(i))) | (int(quint8(bajtok.at(i + 1))) << 8);
    };
    // The local header has 30 fixed bytes, followed by the name, whose length sits at offset 26,
    // and the extra field, whose length sits at offset 28.
    const int adatEleje = 30 + le16(26) + le16(28);
    QuaZip z(ep);
    QVERIFY(z.open(QuaZip::mdUnzip));
    QVERIFY(z.goToFirstFile());
    QuaZipFileInfo64 info;
    QVERIFY(z.getCurrentFileInfo(&info));
    z.close();
    // The member's compressed size from QuaZip marks where the data ends. The archive's remaining
    // headers follow it.
    const int adatVege = adatEleje + int(info.compressedSize);
    QVERIFY(adatVege < bajtok.size());

    elront();
    const Pillanatkep elotte = pillanatkep(Kapcsolat::fo());
    // A fixed seed makes every run flip the same bytes, so a failure can be repeated.
    QRandomGenerator veletlen(20261211);
    int elutasitva = 0;
    for (int n = 0; n < 120; ++n) {
        // Three copies in four, 90 of the 120, flip only inside the compressed data. Every fourth
        // copy may flip any byte of the file.
        const bool adatban = n % 4 != 3;
        QByteArray b = bajtok;
        // One to three flips per copy, each XORing its byte with a value from 1 to 255, so every
        // flip changes the byte.
        const int hany = 1 + int(veletlen.bounded(3));
        for (int k = 0; k < hany; ++k) {
            const int hol = adatban ? adatEleje + int(veletlen.bounded(adatVege - adatEleje))
                                    : int(veletlen.bounded(int(b.size())));
            b[hol] = char(b.at(hol) ^ (1 + int(veletlen.bounded(255))));
        }
        const QString fajl = m_dir.filePath(QStringLiteral("veletlen%1.zip").arg(n));
        fajlIr(fajl, b);
        VisszaallitasKerdesek nem;
        // Only the overwrite question is set, and it answers no, so a copy that passes every check
        // stops there without touching the data.
        nem.felulir = [](const QString&, const QString&) { return false; };
        try {
            // Returning false is allowed only for copies flipped outside the data. A data flip
            // that is not refused fails here.
            QVERIFY(!Visszaallitas(forras(), fajl, nem));
            QVERIFY2(!adatban, qPrintable(fajl));
        } catch (const Hiba&) {
            ++elutasitva;
        }
        QFile::remove(fajl);
        nincsMaradek();
    }
    // At least 90 refusals: all 90 copies flipped inside the data, plus any of the others that
    // were caught.
    QVERIFY(elutasitva >= 90);
    egyezik(pillanatkep(Kapcsolat::fo()), elotte);
    // The good backup is loaded again to undo elront.
    Visszaallitas(forras(), sql, igen());
}

void TestAdatbazisMentes::sikertelenMentesNemHagyFajlt()
{
    // A backup that fails leaves nothing: no half file, no temporary one,
    // and an earlier file of the same name as it was.
    for (const QString& nev : {QStringLiteral("felbe.sql"), QStringLiteral("felbe.zip")}) {
        const QString fajl = m_dir.filePath(nev);
        // The server refuses: no such database.
        KapcsolatAdat rossz = forras();
        // A database name the server does not have makes the backup fail with a DbHiba.
        rossz.adatbazis = QStringLiteral("nincs_ilyen_adatbazis");
        QVERIFY_THROWS_EXCEPTION(DbHiba, BiztonsagiMentes(rossz, fajl));
        QVERIFY(!QFile::exists(fajl));
        nincsMaradek();
        // Broken off half way (here by the progress callback).
        const auto felbe = [](int i, int) {
            if (i == 3)
                throw Hiba(QStringLiteral("megszakítva"));
        };
        QVERIFY_THROWS_EXCEPTION(Hiba, BiztonsagiMentes(forras(), fajl, felbe));
        QVERIFY(!QFile::exists(fajl));
        nincsMaradek();
        // Over an earlier file: it stays as it was.
        fajlIr(fajl, "korabbi");
        QVERIFY_THROWS_EXCEPTION(Hiba, BiztonsagiMentes(forras(), fajl, felbe));
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("korabbi"));
        f.close();
        QFile::remove(fajl);
        nincsMaradek();
    }
    // A folder that does not exist: a clear error, nothing created.
    const QString nincs = m_dir.filePath(QStringLiteral("Documents/x.zip"));
    try {
        BiztonsagiMentes(forras(), nincs);
        QFAIL("a backup into a missing folder succeeded");
    } catch (const Hiba& h) {
        QVERIFY2(h.uzenet().contains(QStringLiteral("nem létezik")), qPrintable(h.uzenet()));
    }
    QVERIFY(!QDir(m_dir.filePath(QStringLiteral("Documents"))).exists());
}

void TestAdatbazisMentes::teljesMentesEljarasokkal()
{
    // The full dump reloaded with the mariadb client into an empty database
    // brings the business logic back: a bill is settled through the
    // procedures and the administrator logs in.
    const QString eszkoz = TeljesMentes::alapEszkoz();
    // The mariadb command-line client is also needed, to reload the dump.
    const QString kliens = QStandardPaths::findExecutable(QStringLiteral("mariadb"));
    if (eszkoz.isEmpty() || kliens.isEmpty())
        QSKIP("no mariadb-dump or mariadb client on the PATH");
    QTemporaryDir munka;
    const QString cel = munka.filePath(QStringLiteral("teljes.sql"));
    {
        TeljesMentes m;
        QSignalSpy kesz(&m, &TeljesMentes::kesz);
        QVERIFY2(m.indit(eszkoz, forras(), cel, munka.path()), qPrintable(m.hiba()));
        // --routines puts the stored procedures into the dump, and --single-transaction reads
        // everything at one consistent moment.
        QVERIFY(m.folyamat()->arguments().contains(QStringLiteral("--routines")));
        QVERIFY(m.folyamat()->arguments().contains(QStringLiteral("--single-transaction")));
        QVERIFY(kesz.wait(120000));
        QVERIFY2(kesz.first().at(0).toBool(), qPrintable(kesz.first().at(1).toString()));
    }

    // The dump names its database: it is reloaded after the database is gone.
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(forrasNev);
    QProcess p;
    p.setStandardInputFile(cel);
    p.start(kliens, {QStringLiteral("--no-defaults"), QStringLiteral("-h127.0.0.1"),
                     QStringLiteral("-P") + QString::number(TesztAdatbazis::port()),
                     QStringLiteral("-uroot")});
    QVERIFY(p.waitForFinished(120000));
    // A nonzero exit code fails the slot with the client's error output.
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    Kapcsolat::foNyit(forras());

    // An open day and shift row for today. INSERT IGNORE leaves an existing row with the same key
    // in place.
    SQL_OK(QStringLiteral("INSERT IGNORE INTO naplezar (nap, muszak, lezarva) VALUES "
                          "(CURDATE(), 1, 'N');"));
    const int asztal = SqlEgesz(QStringLiteral("SELECT MIN(asztal) FROM asztal;"), 0);
    const int cikk = SqlEgesz(QStringLiteral("SELECT MIN(cikkazon) FROM cikkszam;"), 0);
    QVERIFY(asztal > 0 && cikk > 0);
    // One order line through sp_rendelsor, with 1500 and 2 among its arguments. The payment check
    // below expects at least their product, 3000.
    SQL_OK(QStringLiteral("CALL sp_rendelsor(%1, 0, %2, 1500, 2, 'teszt');").arg(asztal).arg(cikk));
    // The test reads the first value of sp_fizet's row as the bill number and the second as the
    // amount.
    QSqlQuery q = SqlNyit(QStringLiteral("CALL sp_fizet(%1, 'N');").arg(asztal));
    QVERIFY(q.next());
    const int szamla = q.value(0).toInt();
    QVERIFY(szamla > 0);
    QVERIFY(q.value(1).toDouble() >= 3000.0);
    // Resetting q releases the CALL's result before the next statement runs on the same
    // connection.
    q = QSqlQuery();
    // The order line marked 'teszt' must be paid (I) and carry the bill number, the two joined
    // into one string.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT CONCAT(fizetve, rendeles) FROM rendelma "
                                      "WHERE megjegyzes = 'teszt';"),
                       QString()),
             QStringLiteral("I") + QString::number(szamla));
    const auto jog = Azonosit(QStringLiteral("rendszergazda"), QStringLiteral("kobzeti"));
    QVERIFY(jog.has_value());
    // Loading formatum.sql returns the data to the original content for the snapshot comparison.
    Visszaallitas(forras(), m_dir.filePath(QStringLiteral("formatum.sql")), igen());
    egyezik(pillanatkep(Kapcsolat::fo()), m_eredeti);
}

// Runs the slots without a GUI application object. The moc include provides the meta-object code
// for the class defined in this file.
QTEST_GUILESS_MAIN(TestAdatbazisMentes)
#include "test_adatbazismentes.moc"
