// The widget helpers: the focus colour, the window conventions (geometry in
// the INI file, font size, Enter moving on), the sort-column highlight and
// the run-time input dialog.

#include "AblakSeged.h"
#include "Beall.h"
#include "FajlKerdes.h"
#include "KiemeltOszlopDelegate.h"
#include "Mappak.h"
#include "Seged.h"
#include "SegedUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

// Every test function starts from the state init sets up: an INI file holding only BetuMeret=9,
// the program folders in one temporary folder, a 1024 x 768 work area and default TBeall settings.
class TestSegedUI : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void fokuszSzin_data();
    void fokuszSzin();
    void fokuszSzinSajatPalettaMarad();
    void fokuszSzinRacsSzerkesztoNem();

    void enterLep_data();
    void enterLep();
    void enterGombotNyom();
    void enterLepNelkulAlapGomb();
    void enterGombMezoben();
    void enterRacsSzerkesztoben();

    void helyVisszaEsMentes();
    void meretVisszaEsMentes();
    void iniNelkulAlapHely();
    void munkaTeruletbeIllesztes_data();
    void munkaTeruletbeIllesztes();
    void irhatatlanIniNemOmlikOssze();
    void betuMeret();

    void oszlopKiemel();
    void oszlopKiemelSajatDelegate();

    void beviteliAblakOk();
    void beviteliAblakMegsem();

    void magyarFelulet();
    void fajlKerdes();
    void fajlKerdesMappa_data();
    void fajlKerdesMappa();

private:
    // The file is overwritten, with the CRLF line ends the tests write into it.
    void iniIr(const QByteArray& tartalom);
    // A file that cannot be opened reads as an empty text.
    QString iniTartalom() const;

    // One temporary folder serves the whole test case; init rewrites its INI file before each test
    // function.
    QTemporaryDir m_mappa;
};

void TestSegedUI::initTestCase()
{
    QVERIFY(m_mappa.isValid());
    AlkalmazasStilus(*qApp);
    AlkalmazasStilus(*qApp); // a second call must not install a second filter
}

void TestSegedUI::init()
{
    // The INI file is rewritten first so that geometry saved by an earlier test does not carry
    // over. The fixed work area keeps the expected positions independent of the real screen, and
    // resetting Beall undoes the font size set in betuMeret.
    iniIr("[Alapertek]\r\nBetuMeret=9\r\n");
    MappakBeallit(m_mappa.path());
    QCOMPARE(IniFajl(), m_mappa.path() + QStringLiteral("/VexloF.ini"));
    MunkaTeruletBeallit(QRect(0, 0, 1024, 768));
    Beall = TBeall();
}

void TestSegedUI::iniIr(const QByteArray& tartalom)
{
    QFile f(m_mappa.path() + QStringLiteral("/VexloF.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tartalom);
}

QString TestSegedUI::iniTartalom() const
{
    QFile f(m_mappa.path() + QStringLiteral("/VexloF.ini"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// --- focus colour -------------------------------------------------------------

namespace
{

// One control of each kind that the focus colour applies to, plus a push button that the tests
// move the focus to; the button itself is never painted.
struct FokuszAblak {
    QWidget ablak;
    QLineEdit* szerk = new QLineEdit(&ablak);
    QComboBox* szerkCombo = new QComboBox(&ablak);
    QComboBox* lista = new QComboBox(&ablak);
    QSpinBox* szam = new QSpinBox(&ablak);
    QDateEdit* datum = new QDateEdit(&ablak);
    QPlainTextEdit* memo = new QPlainTextEdit(&ablak);
    QPushButton* gomb = new QPushButton(QStringLiteral("Gomb"), &ablak);

    FokuszAblak()
    {
        szerkCombo->setEditable(true);
        lista->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto* l = new QVBoxLayout(&ablak);
        for (QWidget* w : {static_cast<QWidget*>(szerk), static_cast<QWidget*>(szerkCombo),
                           static_cast<QWidget*>(lista), static_cast<QWidget*>(szam),
                           static_cast<QWidget*>(datum), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(gomb)})
            l->addWidget(w);
    }
    // Any name not matched above, "memo" among them, gives the multi-line edit.
    QWidget* elem(const QString& nev)
    {
        if (nev == QLatin1String("szerk"))
            return szerk;
        if (nev == QLatin1String("szerkCombo"))
            return szerkCombo;
        if (nev == QLatin1String("lista"))
            return lista;
        if (nev == QLatin1String("szam"))
            return szam;
        if (nev == QLatin1String("datum"))
            return datum;
        return memo;
    }
};

} // namespace

void TestSegedUI::fokuszSzin_data()
{
    QTest::addColumn<QString>("elem");
    QTest::newRow("line edit") << QStringLiteral("szerk");
    QTest::newRow("editable combo") << QStringLiteral("szerkCombo");
    QTest::newRow("drop-down list") << QStringLiteral("lista");
    QTest::newRow("spin box") << QStringLiteral("szam");
    QTest::newRow("date edit") << QStringLiteral("datum");
    QTest::newRow("multi-line edit") << QStringLiteral("memo");
}

void TestSegedUI::fokuszSzin()
{
    QFETCH(QString, elem);
    FokuszAblak a;
    // The window is activated first; Qt gives the focus to a widget only in the active window.
    QVERIFY(aktival(&a.ablak));
    QWidget* w = a.elem(elem);
    // Starting from the button makes the colour read next the one shown without focus.
    a.gomb->setFocus();
    const QColor eredeti = w->palette().color(QPalette::Base);
    QVERIFY(eredeti != FokuszSzin());

    w->setFocus();
    QVERIFY(w->hasFocus());
    QCOMPARE(w->palette().color(QPalette::Base), FokuszSzin());
    // The inner edit of a spin box or an editable combo shows the colour too.
    if (auto* belso = w->findChild<QLineEdit*>())
        QCOMPARE(belso->palette().color(QPalette::Base), FokuszSzin());

    a.gomb->setFocus();
    QCOMPARE(w->palette().color(QPalette::Base), eredeti);
    // After the focus leaves, the original colour is back and the widget keeps no palette set on
    // it, so it still follows later changes to the application palette.
    QVERIFY(!w->testAttribute(Qt::WA_SetPalette));
    // A push button is never painted.
    QVERIFY(a.gomb->palette().color(QPalette::Button) != FokuszSzin());
}

// A palette the window sets before the focus arrives: the focus colour replaces Base only while
// the edit has the focus, and both Base and Text come back afterwards.
void TestSegedUI::fokuszSzinSajatPalettaMarad()
{
    FokuszAblak a;
    QPalette p = a.szerk->palette();
    p.setColor(QPalette::Base, Qt::red);
    p.setColor(QPalette::Text, Qt::white);
    a.szerk->setPalette(p);
    QVERIFY(aktival(&a.ablak));

    a.szerk->setFocus();
    QCOMPARE(a.szerk->palette().color(QPalette::Base), FokuszSzin());
    a.memo->setFocus();
    QCOMPARE(a.szerk->palette().color(QPalette::Base), QColor(Qt::red));
    QCOMPARE(a.szerk->palette().color(QPalette::Text), QColor(Qt::white));

    // A colour the window sets while the edit has the focus survives too.
    a.szerk->setFocus();
    // This Text colour is set while Base still shows the focus colour; on leaving, Base must
    // return to red and not stay at the focus colour, and the new Text must survive.
    QPalette q = a.szerk->palette();
    q.setColor(QPalette::Text, Qt::blue);
    a.szerk->setPalette(q);
    a.memo->setFocus();
    QCOMPARE(a.szerk->palette().color(QPalette::Base), QColor(Qt::red));
    QCOMPARE(a.szerk->palette().color(QPalette::Text), QColor(Qt::blue));
}

// The line edit that a grid opens for a cell keeps its colour even when it has the focus.
void TestSegedUI::fokuszSzinRacsSzerkesztoNem()
{
    QTableView v;
    QStandardItemModel m(2, 2);
    v.setModel(&m);
    QVERIFY(aktival(&v));
    v.setCurrentIndex(m.index(0, 0));
    v.edit(m.index(0, 0));
    // The cell editor is a child of the viewport, not of the view.
    auto* szerk = v.viewport()->findChild<QLineEdit*>();
    QVERIFY(szerk);
    QVERIFY(szerk->hasFocus());
    QVERIFY(szerk->palette().color(QPalette::Base) != FokuszSzin());
}

// --- Enter moves on -------------------------------------------------------------

namespace
{

// sorrend lists the controls in layout order, which is the order Enter should walk; the data rows
// of enterLep index into it. gomb is the default button.
struct EnterAblak {
    QDialog ablak;
    QLineEdit* e1 = new QLineEdit(&ablak);
    QComboBox* szerkCombo = new QComboBox(&ablak);
    QComboBox* lista = new QComboBox(&ablak);
    QCheckBox* jelolo = new QCheckBox(QStringLiteral("Jelölő"), &ablak);
    QSpinBox* szam = new QSpinBox(&ablak);
    QDateEdit* datum = new QDateEdit(&ablak);
    QLineEdit* e2 = new QLineEdit(&ablak);
    QPlainTextEdit* memo = new QPlainTextEdit(&ablak);
    QPushButton* gomb = new QPushButton(QStringLiteral("Gomb"), &ablak);
    QLineEdit* e3 = new QLineEdit(&ablak);
    QList<QWidget*> sorrend;

    EnterAblak()
    {
        ablak.setObjectName(QStringLiteral("frm_Enter"));
        szerkCombo->setEditable(true);
        lista->addItems({QStringLiteral("a"), QStringLiteral("b")});
        sorrend = {e1, szerkCombo, lista, jelolo, szam, datum, e2, memo, gomb, e3};
        auto* l = new QVBoxLayout(&ablak);
        for (QWidget* w : sorrend)
            l->addWidget(w);
        gomb->setDefault(true);
        // The third argument is true, as it is in every test here where Enter moves on;
        // enterLepNelkulAlapGomb passes false.
        AblakBeallit(&ablak, false, true);
    }
};

} // namespace

void TestSegedUI::enterLep_data()
{
    // honnan and hova are indexes into sorrend: the row "check box" (3 to 4) expects Enter on
    // jelolo to move the focus to szam.
    QTest::addColumn<int>("honnan");
    QTest::addColumn<int>("hova");
    QTest::newRow("line edit") << 0 << 1;
    QTest::newRow("editable combo") << 1 << 2;
    QTest::newRow("drop-down list") << 2 << 3;
    QTest::newRow("check box") << 3 << 4;
    QTest::newRow("spin box") << 4 << 5;
    QTest::newRow("date edit") << 5 << 6;
    QTest::newRow("line edit before memo") << 6 << 7;
    // In the multi-line edit Enter inserts a line break and the focus stays, checked below as the
    // text "\n".
    QTest::newRow("multi-line edit keeps the focus") << 7 << 7;
    QTest::newRow("push button keeps the focus") << 8 << 8;
}

void TestSegedUI::enterLep()
{
    QFETCH(int, honnan);
    QFETCH(int, hova);
    EnterAblak a;
    QVERIFY(aktival(&a.ablak));
    QSignalSpy kattint(a.gomb, &QPushButton::clicked);
    QWidget* w = a.sorrend[honnan];
    w->setFocus();
    QVERIFY(w->hasFocus());

    // The key goes to the widget Qt reports as focused, as a real key press does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(a.sorrend[hova]->hasFocus(),
             qPrintable(
                 QStringLiteral("focus on ") +
                 (QApplication::focusWidget()
                      ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                      : QStringLiteral("nothing"))));
    if (w == a.memo)
        QCOMPARE(a.memo->toPlainText(), QStringLiteral("\n"));
    // Enter on the default button clicks it; elsewhere nothing is clicked.
    QCOMPARE(kattint.count(), w == a.gomb ? 1 : 0);
    // Enter on any control other than the button must leave the dialog open.
    QVERIFY(a.ablak.isVisible() || w == a.gomb);
}

void TestSegedUI::enterGombotNyom()
{
    // Enter on a focused button that is not the default one presses it.
    QDialog d;
    d.setObjectName(QStringLiteral("frm_Gombok"));
    auto* e = new QLineEdit(&d);
    auto* teszt = new QPushButton(QStringLiteral("Teszt"), &d);
    auto* ok = new QPushButton(QStringLiteral("Rendben"), &d);
    // Neither button is made default by getting the focus.
    for (QPushButton* b : {teszt, ok})
        b->setAutoDefault(false);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(e);
    l->addWidget(teszt);
    l->addWidget(ok);
    AblakBeallit(&d, false, true);
    QSignalSpy tesztKatt(teszt, &QPushButton::clicked);
    QSignalSpy okKatt(ok, &QPushButton::clicked);
    QVERIFY(aktival(&d));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(okKatt.count(), 1);
    QCOMPARE(tesztKatt.count(), 0);
}

// With false as the third argument Enter is not taken over, so in a field it reaches the default
// button, whose click accepts the dialog.
void TestSegedUI::enterLepNelkulAlapGomb()
{
    QDialog d;
    auto* e = new QLineEdit(&d);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(e);
    l->addWidget(ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    AblakBeallit(&d, false, false);
    QVERIFY(aktival(&d));
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestSegedUI::enterGombMezoben()
{
    // The field given to EnterGomb confirms with Enter (in a date edit too);
    // the other fields still move on.
    QDialog d;
    d.setObjectName(QStringLiteral("frm_EnterGomb"));
    auto* kod = new QLineEdit(&d);
    auto* jelszo = new QLineEdit(&d);
    auto* datum = new QDateEdit(&d);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    // ok is not made default by the focus, so it is pressed from these fields only through
    // EnterGomb.
    ok->setAutoDefault(false);
    auto* l = new QVBoxLayout(&d);
    for (QWidget* w : std::initializer_list<QWidget*>{kod, jelszo, datum, ok})
        l->addWidget(w);
    AblakBeallit(&d, false, true);
    EnterGomb(jelszo, ok);
    EnterGomb(datum, ok);
    QSignalSpy okKatt(ok, &QPushButton::clicked);
    QVERIFY(aktival(&d));
    kod->setFocus();
    QTest::keyClick(kod, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(jelszo));
    QCOMPARE(okKatt.count(), 0);
    QTest::keyClick(jelszo, Qt::Key_Return);
    QCOMPARE(okKatt.count(), 1);
    datum->setFocus();
    // The keypad's Enter key, Key_Enter with KeypadModifier, confirms like Return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(okKatt.count(), 2);
    // A disabled button is not pressed, and the focus stays.
    ok->setEnabled(false);
    jelszo->setFocus();
    QTest::keyClick(jelszo, Qt::Key_Return);
    QCOMPARE(okKatt.count(), 2);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(jelszo));
}

void TestSegedUI::enterRacsSzerkesztoben()
{
    // Enter in a grid's cell editor commits the cell; the focus stays in the
    // grid.
    QDialog d;
    auto* v = new QTableView(&d);
    auto* utana = new QLineEdit(&d);
    QStandardItemModel m(2, 2);
    m.setItem(0, 0, new QStandardItem(QStringLiteral("régi")));
    v->setModel(&m);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(v);
    l->addWidget(utana);
    AblakBeallit(&d, false, true);
    QVERIFY(aktival(&d));
    v->setCurrentIndex(m.index(0, 0));
    v->edit(m.index(0, 0));
    auto* szerk = v->viewport()->findChild<QLineEdit*>();
    QVERIFY(szerk);
    szerk->setText(QStringLiteral("új"));
    QTest::keyClick(szerk, Qt::Key_Return);
    // The commit may arrive only after events have been processed, so the comparison is retried
    // until it holds or times out.
    QTRY_COMPARE(m.index(0, 0).data().toString(), QStringLiteral("új"));
    // The focus has not moved on to the next field.
    QVERIFY(!utana->hasFocus());
}

// --- geometry in the INI file ---------------------------------------------------

void TestSegedUI::helyVisszaEsMentes()
{
    // The section name is the window's object name, set below; saved geometry is looked up under
    // it.
    iniIr("[frm_Teszt]\r\nLeft=120\r\nTop=90\r\n");
    {
        QDialog d;
        d.setObjectName(QStringLiteral("frm_Teszt"));
        d.setFixedSize(200, 100);
        // Not resizable, so only Left and Top are read and written.
        AblakBeallit(&d, false);
        d.show();
        QCOMPARE(d.pos(), QPoint(120, 90));
        QCOMPARE(d.size(), QSize(200, 100));
        // The values are read back after the dialog has been moved, hidden and then destroyed at
        // the end of the block.
        d.move(300, 210);
        d.hide();
    }
    QCOMPARE(IniOlvas(QStringLiteral("frm_Teszt"), QStringLiteral("Left")), QStringLiteral("300"));
    QCOMPARE(IniOlvas(QStringLiteral("frm_Teszt"), QStringLiteral("Top")), QStringLiteral("210"));
    // A fixed dialog keeps no size.
    QVERIFY(!iniTartalom().contains(QLatin1String("Width")));

    // Shown again by a new instance: where it was left.
    QDialog d2;
    d2.setObjectName(QStringLiteral("frm_Teszt"));
    d2.setFixedSize(200, 100);
    AblakBeallit(&d2, false);
    d2.show();
    QCOMPARE(d2.pos(), QPoint(300, 210));
    // Closing the window saves again; the position has not changed, so Left stays 300.
    d2.close();
    QCOMPARE(IniOlvas(QStringLiteral("frm_Teszt"), QStringLiteral("Left")), QStringLiteral("300"));
}

void TestSegedUI::meretVisszaEsMentes()
{
    // Left/Top are the outer corner, Width/Height the inner size.
    iniIr("[frm_Lista]\r\nLeft=50\r\nTop=60\r\nWidth=400\r\nHeight=300\r\n");
    {
        QWidget w;
        w.setObjectName(QStringLiteral("frm_Lista"));
        w.resize(250, 150);
        AblakBeallit(&w, true);
        w.show();
        // The outer corner lands at 50,60 while the inner size is the saved 400 x 300.
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(50, 60));
        QCOMPARE(w.size(), QSize(400, 300));
        w.move(70, 80);
        w.resize(500, 350);
        w.close();
    }
    QCOMPARE(IniOlvas(QStringLiteral("frm_Lista"), QStringLiteral("Left")), QStringLiteral("70"));
    QCOMPARE(IniOlvas(QStringLiteral("frm_Lista"), QStringLiteral("Top")), QStringLiteral("80"));
    QCOMPARE(IniOlvas(QStringLiteral("frm_Lista"), QStringLiteral("Width")), QStringLiteral("500"));
    QCOMPARE(IniOlvas(QStringLiteral("frm_Lista"), QStringLiteral("Height")),
             QStringLiteral("350"));

    // The next instance opens as the last one closed.
    QWidget w2;
    w2.setObjectName(QStringLiteral("frm_Lista"));
    w2.resize(250, 150);
    AblakBeallit(&w2, true);
    w2.show();
    QCOMPARE(w2.pos(), QPoint(70, 80));
    QCOMPARE(w2.size(), QSize(500, 350));

    // A window deleted while shown saves as well.
    auto* w3 = new QWidget;
    w3->setObjectName(QStringLiteral("frm_Lista"));
    AblakBeallit(w3, true);
    w3->show();
    w3->move(90, 95);
    // Deleting a shown window without hiding or closing it still writes its position, here 90.
    delete w3;
    QCOMPARE(IniOlvas(QStringLiteral("frm_Lista"), QStringLiteral("Left")), QStringLiteral("90"));
}

void TestSegedUI::iniNelkulAlapHely()
{
    // No section yet: position 10,10 and the design size.
    QDialog d;
    d.setObjectName(QStringLiteral("frm_Uj"));
    d.setFixedSize(220, 120);
    AblakBeallit(&d, false);
    d.show();
    // With no section for frm_Uj the dialog opens at 10,10.
    QCOMPARE(d.pos(), QPoint(10, 10));

    QWidget w;
    w.setObjectName(QStringLiteral("frm_UjMeretes"));
    w.resize(330, 210);
    AblakBeallit(&w, true);
    w.show();
    QCOMPARE(w.pos(), QPoint(10, 10));
    QCOMPARE(w.size(), QSize(330, 210));
}

void TestSegedUI::munkaTeruletbeIllesztes_data()
{
    QTest::addColumn<bool>("meretezheto");
    QTest::addColumn<QByteArray>("ini");
    // -1: against the right or bottom edge of the 1024 x 768 work area.
    QTest::addColumn<int>("bal");
    QTest::addColumn<int>("fent");
    // The inner width; -1: the outer width is the work area's.
    QTest::addColumn<int>("szeles");
    // A Left saved entirely outside the 1024-wide area (1900) puts the window at 0; the Top of 100
    // is kept.
    QTest::newRow("fixed, saved far right")
        << false << QByteArray("Left=1900\r\nTop=100\r\n") << 0 << 100 << 200;
    // Left 900 plus the width of 200 passes 1024, and Top 700 plus the height passes 768, so the
    // window is moved back against the right and bottom edges.
    QTest::newRow("fixed, right edge beyond the area")
        << false << QByteArray("Left=900\r\nTop=700\r\n") << -1 << -1 << 200;
    QTest::newRow("resizable, right edge beyond the area")
        << true << QByteArray("Left=900\r\nTop=100\r\nWidth=300\r\nHeight=200\r\n") << -1 << 100
        << 300;
    // A width of 2000 does not fit, so the outer width becomes the 1024 of the area and the window
    // starts at 0.
    QTest::newRow("resizable, wider than the area")
        << true << QByteArray("Left=100\r\nTop=100\r\nWidth=2000\r\nHeight=200\r\n") << 0 << 100
        << -1;
}

void TestSegedUI::munkaTeruletbeIllesztes()
{
    QFETCH(bool, meretezheto);
    QFETCH(QByteArray, ini);
    QFETCH(int, bal);
    QFETCH(int, fent);
    QFETCH(int, szeles);
    iniIr("[frm_Illeszt]\r\n" + ini);
    QDialog d;
    d.setObjectName(QStringLiteral("frm_Illeszt"));
    if (meretezheto)
        d.resize(200, 100);
    else
        d.setFixedSize(200, 100);
    AblakBeallit(&d, meretezheto);
    d.show();
    const QRect k = d.frameGeometry();
    // The expected outer width is the inner one plus the frame: inner 300 with a 4-pixel frame
    // difference gives 304; -1 means exactly 1024.
    QCOMPARE(k.width(), szeles < 0 ? 1024 : szeles + k.width() - d.width());
    QCOMPARE(k.left(), bal < 0 ? 1024 - k.width() : bal);
    QCOMPARE(k.top(), fent < 0 ? 768 - k.height() : fent);
}

void TestSegedUI::irhatatlanIniNemOmlikOssze()
{
    // A program folder whose "VexloF.ini" is a folder: nothing can be written.
    QTemporaryDir rossz;
    // A folder named VexloF.ini means the INI file can be neither read nor written.
    QVERIFY(QDir(rossz.path()).mkdir(QStringLiteral("VexloF.ini")));
    MappakBeallit(rossz.path());
    QDialog d;
    d.setObjectName(QStringLiteral("frm_Rossz"));
    d.setFixedSize(200, 100);
    AblakBeallit(&d, false);
    d.show();
    // Unreadable geometry falls back to the default position of 10,10.
    QCOMPARE(d.pos(), QPoint(10, 10));
    d.hide(); // must not throw out of the event handler
    QWidget w;
    w.setObjectName(QStringLiteral("frm_Rossz2"));
    AblakBeallit(&w, true);
    w.show();
    w.close();
    // The dialog did get hidden, even though its position could not be saved.
    QVERIFY(!d.isVisible());
}

void TestSegedUI::betuMeret()
{
    // The font size comes from Beall.BetuMeret, here 12, and not from the BetuMeret=9 that init
    // wrote to the INI file.
    Beall.BetuMeret = 12;
    QDialog d;
    auto* c = new QLabel(QStringLiteral("Címke"), &d);
    auto* e = new QLineEdit(&d);
    // The edit is given a pixel size of its own, which the window font must not override.
    QFont sajat = e->font();
    sajat.setPixelSize(15);
    e->setFont(sajat);
    AblakBeallit(&d, false);
    QCOMPARE(d.font().pointSize(), 12);
    QCOMPARE(c->font().pointSize(), 12);
    // A control with a size of its own keeps it.
    QCOMPARE(e->font().pixelSize(), 15);
}

// --- sort column ----------------------------------------------------------------

namespace
{

// The viewport is painted into an image and read 3 pixels inside the cell's top-left corner, clear
// of the grid lines.
QColor hatter(QTableView& v, int sor, int oszlop)
{
    const QImage kep = v.viewport()->grab().toImage();
    const QRect r = v.visualRect(v.model()->index(sor, oszlop));
    return kep.pixelColor(r.left() + 3, r.top() + 3);
}

// A 3 x 3 model with no data, shown so that grab() paints real cells.
void racsKeszit(QTableView& v, QStandardItemModel& m)
{
    m.setRowCount(3);
    m.setColumnCount(3);
    v.setModel(&m);
    v.resize(400, 200);
    v.show();
}

} // namespace

void TestSegedUI::oszlopKiemel()
{
    QTableView v;
    QStandardItemModel m;
    racsKeszit(v, m);
    const QColor alap = hatter(v, 0, 1);
    // The test means something only if the ordinary background differs from the highlight.
    QVERIFY(alap != KiemeloSzin());

    OszlopKiemel(&v, 1);
    // A view with Qt's own delegate gets a KiemeltOszlopDelegate.
    QVERIFY(qobject_cast<KiemeltOszlopDelegate*>(v.itemDelegate()));
    QCOMPARE(hatter(v, 0, 1), KiemeloSzin());
    QCOMPARE(hatter(v, 2, 1), KiemeloSzin());
    QCOMPARE(hatter(v, 0, 0), alap);
    QCOMPARE(hatter(v, 0, 2), alap);

    // A selected row shows the selection, not the highlight.
    v.selectRow(2);
    QVERIFY(hatter(v, 2, 1) != KiemeloSzin());
    QCOMPARE(hatter(v, 1, 1), KiemeloSzin());

    // Another sort column: the old one returns to the window colour.
    auto* delegate = v.itemDelegate();
    OszlopKiemel(&v, 2);
    // Changing the column reuses the installed delegate instead of adding another.
    QCOMPARE(v.itemDelegate(), delegate);
    QCOMPARE(hatter(v, 0, 2), KiemeloSzin());
    QCOMPARE(hatter(v, 0, 1), alap);

    // -1 means no sort column: no column is highlighted.
    OszlopKiemel(&v, -1);
    QCOMPARE(hatter(v, 0, 2), alap);
}

void TestSegedUI::oszlopKiemelSajatDelegate()
{
    // A window's own delegate is kept; derived from ours it highlights.
    class Sajat : public KiemeltOszlopDelegate
    {
    public:
        using KiemeltOszlopDelegate::KiemeltOszlopDelegate;
    };
    QTableView v;
    QStandardItemModel m;
    racsKeszit(v, m);
    // A delegate derived from KiemeltOszlopDelegate stays in place and does the highlighting.
    auto* sajat = new Sajat(&v);
    v.setItemDelegate(sajat);
    OszlopKiemel(&v, 0);
    QCOMPARE(v.itemDelegate(), static_cast<QAbstractItemDelegate*>(sajat));
    QCOMPARE(hatter(v, 1, 0), KiemeloSzin());

    QTableView v2;
    QStandardItemModel m2;
    racsKeszit(v2, m2);
    // A delegate not derived from ours is left in place, so this view gets no highlight.
    auto* masik = new QItemDelegate(&v2);
    v2.setItemDelegate(masik);
    OszlopKiemel(&v2, 0);
    QCOMPARE(v2.itemDelegate(), static_cast<QAbstractItemDelegate*>(masik));
}

// --- run-time input dialog ------------------------------------------------------

void TestSegedUI::beviteliAblakOk()
{
    QString szoveg = QStringLiteral("régi");
    // The steps for the dialog are handed to modalban before BeviteliAblak opens it, since that
    // call returns only when the dialog has closed.
    modalban<QDialog>([](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Jelszó megadás"));
        auto* e = d->findChild<QLineEdit*>();
        QVERIFY(e);
        QCOMPARE(e->selectedText(), QStringLiteral("régi"));
        QCOMPARE(e->maxLength(), 255);
        QCOMPARE(e->echoMode(), QLineEdit::Password);
        QCOMPARE(e->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, e),
                 int('*'));
        QCOMPARE(d->findChild<QLabel*>()->text(), QStringLiteral("Add meg a szervízdíj jelszót"));
        // The width is 180 quarter character widths.
        const QSize k = AtlagKarakterSzelesseg(QFontMetrics(d->font()));
        // With an average character width of 8 pixels, the dialog is 180 * 8 / 4 = 360 pixels
        // wide.
        QCOMPARE(d->width(), 180 * k.width() / 4);
        gepel(e, QStringLiteral("új"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("ok"));
        QVERIFY(ok && ok->isDefault());
        // Enter in the edit presses the default ok button, so BeviteliAblak returns true and the
        // typed text replaces the old one.
        QTest::keyClick(e, Qt::Key_Return);
    });
    // The last argument, '*', turns on password mode with that character.
    QVERIFY(BeviteliAblak(QStringLiteral("Jelszó megadás"),
                          QStringLiteral("Add meg a szervízdíj jelszót"), QString(), szoveg,
                          QLatin1Char('*')));
    QCOMPARE(szoveg, QStringLiteral("új"));
}

void TestSegedUI::beviteliAblakMegsem()
{
    QString szoveg = QStringLiteral("12");
    modalban<QDialog>([](QDialog* d) {
        auto* e = d->findChild<QLineEdit*>();
        QCOMPARE(e->echoMode(), QLineEdit::Normal);
        // The third argument of BeviteliAblak, "999", becomes the edit's input mask.
        QVERIFY(e->inputMask().startsWith(QLatin1String("999")));
        gepel(e, QStringLiteral("345"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("megsem")), Qt::LeftButton);
    });
    // Cancel makes BeviteliAblak return false and leaves the text at "12", although "345" was
    // typed.
    QVERIFY(!BeviteliAblak(QStringLiteral("Szám"), QStringLiteral("Add meg"), QStringLiteral("999"),
                           szoveg));
    QCOMPARE(szoveg, QStringLiteral("12"));
}

void TestSegedUI::fajlKerdes()
{
    // Without a proposal the dialog opens in the given folder, never in the
    // working folder; a name typed without extension gets the one of the
    // chosen filter.
    const QString alap = m_mappa.filePath(QStringLiteral("dokumentumok"));
    QVERIFY(QDir().mkpath(alap));
    QString mappa, kiterjesztes;
    modalban<QFileDialog>([&](QFileDialog* d) {
        mappa = d->directory().absolutePath();
        kiterjesztes = d->defaultSuffix();
        // Typed into the name field (selectFile leaves a focused field alone).
        auto* nev = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nev);
        QTest::keyClicks(nev, QStringLiteral("forgalom"));
        static_cast<QDialog*>(d)->accept(); // QFileDialog::accept, as OK runs it
    });
    // No proposed file is given, only the base folder, and the filter "PDF (*.pdf)" supplies the
    // pdf suffix.
    const QString f = FajlKerdes(nullptr, true, QStringLiteral("Mentés PDF fájlba"),
                                 QStringLiteral("PDF (*.pdf)"), QString(), alap);
    QCOMPARE(mappa, QDir(alap).absolutePath());
    QCOMPARE(kiterjesztes, QStringLiteral("pdf"));
    // The suffix of the chosen filter turns the typed "forgalom" into forgalom.pdf.
    QCOMPARE(QFileInfo(f).fileName(), QStringLiteral("forgalom.pdf"));
    // A proposed file: its folder and its name.
    modalban<QFileDialog>([&](QFileDialog* d) {
        mappa = d->directory().absolutePath();
        d->reject();
    });
    QVERIFY(FajlKerdes(nullptr, true, QStringLiteral("Mentés"), QStringLiteral("PNG képek (*.png)"),
                       m_mappa.filePath(QStringLiteral("kep.png")), alap)
                .isEmpty());
    // The proposed file's folder wins over the base folder passed as the last argument.
    QCOMPARE(mappa, QDir(m_mappa.path()).absolutePath());
}

QTEST_MAIN(TestSegedUI)
#include "test_segedui.moc"

void TestSegedUI::magyarFelulet()
{
    // Qt's own texts in Hungarian and the Hungarian number form, from the
    // routine main() calls.
    QVERIFY(MagyarFelulet(*qApp));
    QVERIFY(MagyarFelulet(*qApp)); // a second call adds nothing
    // MagyarFelulet sets the Hungarian number form as the default locale, with a comma as decimal
    // separator.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));
    QDialogButtonBox gombok(QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                            QDialogButtonBox::No);
    QCOMPARE(gombok.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Mégse"));
    QCOMPARE(gombok.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')),
             QStringLiteral("Igen"));
    // The right-click menu of the edits.
    QLineEdit e;
    std::unique_ptr<QMenu> menu(e.createStandardContextMenu());
    QStringList feliratok;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            feliratok << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    // The labels are checked with "&" and the shortcut text after a tab removed, so only the words
    // are compared.
    QVERIFY2(!feliratok.contains(QStringLiteral("Undo")) &&
                 !feliratok.contains(QStringLiteral("Paste")),
             qPrintable(feliratok.join(QLatin1String(", "))));
    // Qt's own file dialog, as the backup and the printer set-up show it.
    QFileDialog fd(nullptr, QStringLiteral("Biztonsági mentés készítés"), m_mappa.path(),
                   QStringLiteral("SQL fájl (*.sql)"));
    // Qt's own dialog rather than the platform's, so its button box can be found and read.
    fd.setOption(QFileDialog::DontUseNativeDialog);
    fd.setAcceptMode(QFileDialog::AcceptSave);
    fd.resize(720, 420);
    QVERIFY(aktival(&fd));
    auto* fdGombok = fd.findChild<QDialogButtonBox*>();
    QVERIFY(fdGombok);
    QCOMPARE(fdGombok->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Mégse"));
    kepMent(&fd, QStringLiteral("QFileDialog"));
    fd.reject();
    // The booking length and every number shown through SzamSzoveg.
    QCOMPARE(SzamSzoveg(1.5), QStringLiteral("1,5"));
    // Only the default locale is put back, so numbers formatted in later tests use the C form.
    QLocale::setDefault(QLocale::c());
}

void TestSegedUI::fajlKerdesMappa_data()
{
    // "@" stands for the test folder, "~" for the home folder; "nincs" does
    // not exist.
    QTest::addColumn<QString>("javasolt");
    QTest::addColumn<QString>("alap");
    QTest::addColumn<QString>("mappa");
    // A base folder that does not exist sends the dialog to the home folder.
    QTest::newRow("nem létező alapmappa") << QString() << "@/nincs"
                                          << "~";
    // A proposed file whose folder does not exist also opens in the home folder, even with a base
    // folder that exists.
    QTest::newRow("javasolt fájl nem létező mappában") << "@/nincs/kep.png"
                                                       << "@/dokumentumok"
                                                       << "~";
    // A bare proposed name opens in the base folder.
    QTest::newRow("puszta név az alapmappában") << "kep.png"
                                                << "@/dokumentumok"
                                                << "@/dokumentumok";
    // Neither a bare name nor a relative folder means the working folder.
    QTest::newRow("puszta név alapmappa nélkül") << "kep.png" << QString() << "~";
    // A relative base folder such as "." is ignored in favour of the home folder.
    QTest::newRow("relatív alapmappa") << QString() << "."
                                       << "~";
}

void TestSegedUI::fajlKerdesMappa()
{
    QFETCH(QString, javasolt);
    QFETCH(QString, alap);
    QFETCH(QString, mappa);
    // "@" is replaced anywhere in the text, while "~" counts only as the whole value.
    auto ut = [this](QString s) {
        s.replace(QLatin1Char('@'), m_mappa.path());
        return s == QLatin1String("~") ? QDir::homePath() : s;
    };
    QVERIFY(QDir().mkpath(ut(QStringLiteral("@/dokumentumok"))));
    // The "nincs" folder is never created, so the rows that use it really point at a missing
    // folder.
    QVERIFY(!QFileInfo::exists(ut(QStringLiteral("@/nincs"))));
    QString nyitott, nev;
    modalban<QFileDialog>([&](QFileDialog* d) {
        nyitott = d->directory().absolutePath();
        // The proposed name is the first selected file as the dialog opens.
        nev = QFileInfo(d->selectedFiles().value(0)).fileName();
        d->reject();
    });
    QVERIFY(FajlKerdes(nullptr, true, QStringLiteral("Mentés"), QStringLiteral("PNG képek (*.png)"),
                       ut(javasolt), ut(alap))
                .isEmpty());
    QCOMPARE(nyitott, QDir(ut(mappa)).absolutePath());
    // The proposed name is offered wherever the dialog opens.
    if (!javasolt.isEmpty())
        QCOMPARE(nev, QFileInfo(javasolt).fileName());
}
