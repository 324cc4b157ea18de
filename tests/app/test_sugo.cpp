// The help pages as shipped: every page reachable from the contents, every
// link between them leads somewhere, each page is a Hungarian UTF-8 page on
// the common style sheet, and the table of the main window's shortcuts says
// what the commands really use.

#include "AkcioTar.h"
#include "AppTeszt.h"
#include "CikktorzsFrissit.h"
#include "Mappak.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace
{

QString sugoMappa()
{
    return qEnvironmentVariable("VEXLOF_SOURCE_DIR") + QStringLiteral("/Help");
}

QString olvas(const QString& fajl)
{
    QFile f(sugoMappa() + QLatin1Char('/') + fajl);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList oldalak()
{
    return QDir(sugoMappa()).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

// The targets of the page's local links ("page.htm" or "page.htm#anchor").
QStringList linkek(const QString& html)
{
    QStringList l;
    static const QRegularExpression re(QStringLiteral("href=\"([^\"]+)\""));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QString cel = it.next().captured(1);
        if (!cel.contains(QLatin1String("://")) && !cel.startsWith(QLatin1String("mailto:")))
            l << cel;
    }
    return l;
}

} // namespace

class TestSugo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oldalakElerhetok();
    void linkekCelba_data();
    void linkekCelba();
    void billentyuTabla();
    void importAblakSugoja();
};

void TestSugo::oldalakElerhetok()
{
    const QStringList l = oldalak();
    QVERIFY(l.contains(QStringLiteral("index.htm")));
    // The page the item import window opens.
    QVERIFY(l.contains(QStringLiteral("cikktorzsfrissit.htm")));
    const QStringList tartalom = linkek(olvas(QStringLiteral("index.htm")));
    for (const QString& oldal : l)
        if (oldal != QLatin1String("index.htm"))
            QVERIFY2(tartalom.contains(oldal), qPrintable(oldal));
}

void TestSugo::linkekCelba_data()
{
    QTest::addColumn<QString>("oldal");
    for (const QString& o : oldalak())
        QTest::newRow(qPrintable(o)) << o;
}

void TestSugo::linkekCelba()
{
    QFETCH(QString, oldal);
    const QString html = olvas(oldal);
    QVERIFY(html.contains(QLatin1String("<html lang=\"hu\">")));
    QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
    QVERIFY(html.contains(QLatin1String("href=\"sugo.css\"")));
    QVERIFY(html.contains(QStringLiteral("<title>Vexlo.F súgó")));
    // The encoding is real UTF-8 (no replacement characters from a wrong
    // conversion).
    QVERIFY(!html.contains(QChar::ReplacementCharacter));
    for (const QString& l : linkek(html)) {
        const QString fajl = l.section(QLatin1Char('#'), 0, 0);
        const QString horgony = l.section(QLatin1Char('#'), 1);
        const QString cel = fajl.isEmpty() ? html : olvas(fajl);
        QVERIFY2(!cel.isEmpty(), qPrintable(l));
        if (!horgony.isEmpty())
            QVERIFY2(cel.contains(QStringLiteral("id=\"") + horgony + QLatin1Char('"')),
                     qPrintable(l));
    }
}

void TestSugo::billentyuTabla()
{
    // The rows "„caption”" / "<kbd>key</kbd>" of the shortcut table.
    const QString html = olvas(QStringLiteral("index.htm"));
    const qsizetype eleje = html.indexOf(QLatin1String("<table class=\"billentyuk\">"));
    QVERIFY(eleje >= 0);
    const QString tabla = html.mid(eleje, html.indexOf(QLatin1String("</table>"), eleje) - eleje);
    QSet<QString> sugoban;
    static const QRegularExpression sor(
        QStringLiteral("<tr><td>„([^”]+)”</td><td><kbd>([^<]+)</kbd></td>"));
    for (auto it = sor.globalMatch(tabla); it.hasNext();) {
        const auto m = it.next();
        sugoban.insert(m.captured(1) + QLatin1Char('=') + m.captured(2));
    }
    QSet<QString> programban;
    for (int i = 0; i < int(Parancs::Darab); ++i) {
        const AkcioLeiras& l = AkcioTar::leiras(Parancs(i));
        if (l.billentyu)
            programban.insert(QString::fromUtf8(l.felirat) + QLatin1Char('=') +
                              QKeySequence(l.billentyu).toString(QKeySequence::PortableText));
    }
    QCOMPARE(sugoban, programban);
}

void TestSugo::importAblakSugoja()
{
    // An installed program: no INI file beside it, so the settings live in
    // the user's data folder, and the help pages beside the program.
    AppTeszt::ProgramMappa mappa({}, false);
    QVERIFY(AdatMappa() != mappa.mappa());
    const QString oldal = mappa.mappa() + QStringLiteral("/Help/cikktorzsfrissit.htm");
    QVERIFY(QDir().mkpath(mappa.mappa() + QStringLiteral("/Help")));
    QVERIFY(QFile::copy(sugoMappa() + QStringLiteral("/cikktorzsfrissit.htm"), oldal));
    AppTeszt::Uzenetek uzenetek;
    AppTeszt::UrlFigyelo urlek;
    Tfrm_CikktorzsFrissit ablak;
    QAction* sugo = nullptr;
    for (QAction* a : ablak.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Súgó"))
            sugo = a;
    QVERIFY(sugo);
    sugo->trigger();
    QCOMPARE(uzenetek.szovegek(), QStringList());
    QCOMPARE(urlek.urlek, QList<QUrl>{QUrl::fromLocalFile(oldal)});
}

QTEST_MAIN(TestSugo)
#include "test_sugo.moc"
