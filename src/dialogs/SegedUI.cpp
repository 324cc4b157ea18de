/*
 * Shared widget helpers for every window: the colour constants, one-time application setup,
 * per-window conventions through AblakKezelo, and builders for the list windows' actions, tool
 * bar, title panel, grid and layout. AlkalmazasStilus and MagyarFelulet mark their work with a
 * direct child of the application and look for it first, so repeated calls install nothing new.
 * The combo-filling pair share feltolt, which runs the query before touching the widget.
 * OszlopAranyok sizes grid columns by percentage, with CimSzelesseg as each column's lower bound.
 */
#include "SegedUI.h"

#include "AblakKezelo.h"
#include "Beall.h"
#include "FokuszSzinezo.h"
#include "KiemeltOszlopDelegate.h"
#include "KozosDB.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

QColor KiemeloSzin()
{
    return QColor(255, 255, 185);
}

QColor FokuszSzin()
{
    return QColor(166, 202, 240);
}

QColor KijeloltSzin()
{
    return QColor(0, 128, 192);
}

void AlkalmazasStilus(QApplication& app)
{
    // Once per application, however often it is called.
    if (app.findChild<FokuszSzinezo*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The filter object, a child of the application, is itself the mark the check above looks for.
    app.installEventFilter(new FokuszSzinezo(&app));
}

bool MagyarFelulet(QCoreApplication& app)
{
    // The locale is set on every call; only the translator install happens once.
    const QLocale magyar(QLocale::Hungarian, QLocale::Hungary);
    QLocale::setDefault(magyar);
    const QString nev = QStringLiteral("qtbase_hu");
    // Once per application, however often it is called.
    if (app.findChild<QTranslator*>(nev, Qt::FindDirectChildrenOnly))
        return true;
    auto* t = new QTranslator(&app);
    t->setObjectName(nev);
    // Qt's translations folder is tried first, then "translations" beside the program; a
    // translator that loaded nothing is deleted and false returned.
    const QStringList mappak = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/translations")};
    for (const QString& m : mappak) {
        if (t->load(magyar, QStringLiteral("qtbase"), QStringLiteral("_"), m)) {
            QCoreApplication::installTranslator(t);
            return true;
        }
    }
    delete t;
    return false;
}

void AblakBeallit(QWidget* ablak, bool meretezheto, bool enterLep)
{
    // An AblakKezelo already on the window means it is set up, so a second call does nothing. With
    // BetuMeret 0 or less the window keeps its own font.
    if (!ablak || AblakKezelo::kezelo(ablak))
        return;
    if (Beall.BetuMeret > 0) {
        QFont f = ablak->font();
        f.setPointSize(Beall.BetuMeret);
        ablak->setFont(f);
    }
    new AblakKezelo(ablak, meretezheto, enterLep);
}

void EnterGomb(QWidget* mezo, QAbstractButton* gomb)
{
    // Kept as the field's dynamic property "enterGomb" holding a QObject*; a null field is
    // ignored.
    if (mezo)
        mezo->setProperty("enterGomb", QVariant::fromValue<QObject*>(gomb));
}

void OszlopKiemel(QTableView* racs, int oszlop)
{
    if (!racs)
        return;
    racs->setProperty("kiemeltOszlop", oszlop);
    QAbstractItemDelegate* d = racs->itemDelegate();
    // Only Qt's own default delegate is replaced; a window's own delegate
    // derives from KiemeltOszlopDelegate to get the highlight.
    if (!qobject_cast<KiemeltOszlopDelegate*>(d) &&
        (!d || d->metaObject() == &QStyledItemDelegate::staticMetaObject)) {
        racs->setItemDelegate(new KiemeltOszlopDelegate(racs));
        if (d && d->parent() == racs)
            d->deleteLater();
    }
    // Repaints at once so the new highlight shows without waiting for other changes.
    racs->viewport()->update();
}

namespace
{

void feltolt(QComboBox* combo, const QString& sql, const QString& elso, bool adatmezo)
{
    if (!combo)
        return;
    // The query runs first: a server error leaves the combo box as it was.
    QSqlQuery q = SqlNyit(sql);
    QStringList tetelek;
    if (!elso.isEmpty())
        tetelek << elso;
    // A NULL becomes an empty item rather than the variant's own text.
    while (q.next())
        tetelek << (q.value(0).isNull() ? QString() : q.value(0).toString());
    q.finish();

    const bool szerkesztheto = combo->isEditable();
    const QString regiSzoveg = szerkesztheto ? combo->currentText() : QString();
    combo->clear();
    combo->addItems(tetelek);
    if (szerkesztheto) {
        // An editable combo box keeps its own text: adding items must not
        // fill it with the first row.
        combo->setCurrentIndex(-1);
        if (adatmezo)
            combo->setEditText(regiSzoveg);
        else
            combo->setEditText(elso);
    } else {
        // A non-editable combo selects the first item, or none when the query returned no rows and
        // no `elso` was given.
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
}

} // namespace

void ComboFeltolt(QComboBox* combo, const QString& sql, const QString& elso)
{
    feltolt(combo, sql, elso, false);
}

void DBComboFeltolt(QComboBox* combo, const QString& sql, const QString& elso)
{
    feltolt(combo, sql, elso, true);
}

void FormForditas(QWidget* ablak)
{
    // With Beall.nyelv 0 the texts stay as designed.
    if (!ablak || Beall.nyelv == 0)
        return;
    ablak->setWindowTitle(Forditas(ablak->windowTitle()));
    for (QLabel* c : ablak->findChildren<QLabel*>())
        c->setText(Forditas(c->text()));
    for (QAbstractButton* g : ablak->findChildren<QAbstractButton*>())
        g->setText(Forditas(g->text()));
    for (QGroupBox* g : ablak->findChildren<QGroupBox*>())
        g->setTitle(Forditas(g->title()));
    for (QAction* a : ablak->findChildren<QAction*>())
        a->setText(Forditas(a->text()));
}

QFont PixelBetu(const QString& csalad, int pixel, bool felkover)
{
    QFont f(csalad);
    f.setPixelSize(pixel);
    f.setBold(felkover);
    return f;
}

QLabel* CimPanel(const QString& cim, Qt::Alignment igazitas, QWidget* szulo)
{
    auto* panel = new QLabel(cim, szulo);
    panel->setObjectName(QStringLiteral("pnlFejlec"));
    panel->setFont(PixelBetu(QStringLiteral("Arial"), 15, true));
    panel->setAlignment(igazitas | Qt::AlignVCenter);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setMinimumHeight(30);
    return panel;
}

void ListaRacsBeallit(QTableView* racs)
{
    racs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    racs->setSelectionBehavior(QAbstractItemView::SelectRows);
    racs->setSelectionMode(QAbstractItemView::SingleSelection);
    racs->verticalHeader()->hide();
    // The row height is the font height plus 6 pixels, e.g. 22 for a 16-pixel font.
    racs->verticalHeader()->setDefaultSectionSize(racs->fontMetrics().height() + 6);
}

QAction* AblakAkcio(QWidget* ablak, const char* nev, const QString& felirat,
                    const QKeySequence& billentyu, QStyle::StandardPixmap ikon, const QString& sugo)
{
    auto* a = new QAction(ablak->style()->standardIcon(ikon), felirat, ablak);
    a->setObjectName(QLatin1String(nev));
    if (!billentyu.isEmpty())
        a->setShortcut(billentyu);
    // Added to the window as well, so the shortcut works whether or not a tool bar shows the
    // action.
    a->setShortcutContext(Qt::WindowShortcut);
    if (!sugo.isEmpty()) {
        a->setToolTip(sugo);
        a->setStatusTip(sugo);
    }
    ablak->addAction(a);
    return a;
}

QToolBar* AblakEszkoztar(QWidget* ablak, const QList<QAction*>& akciok)
{
    auto* t = new QToolBar(ablak);
    t->setObjectName(QStringLiteral("Eszkoztar"));
    t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    t->setIconSize(QSize(32, 32));
    for (QAction* a : akciok) {
        // A null entry becomes a separator in its place.
        if (a)
            t->addAction(a);
        else
            t->addSeparator();
    }
    return t;
}

QLabel* AblakElrendez(QWidget* ablak, QToolBar* eszkoztar, QWidget* cim, QWidget* kozep,
                      int szamlaloSzelesseg)
{
    auto* allapot = new QStatusBar(ablak);
    allapot->setSizeGripEnabled(false);
    auto* szamlalo = new QLabel(ablak);
    szamlalo->setObjectName(QStringLiteral("lblSzamlalo"));
    szamlalo->setMinimumWidth(szamlaloSzelesseg);
    szamlalo->setAlignment(Qt::AlignCenter);
    allapot->addWidget(szamlalo);
    // No margins or spacing, and only the main part stretches (factor 1), so extra height goes to
    // it.
    auto* fo = new QVBoxLayout(ablak);
    fo->setContentsMargins(0, 0, 0, 0);
    fo->setSpacing(0);
    fo->addWidget(eszkoztar);
    fo->addWidget(cim);
    fo->addWidget(kozep, 1);
    fo->addWidget(allapot);
    return szamlalo;
}

QSize AtlagKarakterSzelesseg(const QFontMetrics& fm)
{
    const QString betuk = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // A 52-letter sample measured at once: an advance of 520 pixels gives an average of 10.
    return QSize(fm.horizontalAdvance(betuk) / 52, fm.height());
}

int CimSzelesseg(const QHeaderView* fejlec, int oszlop)
{
    // A header without a model gives 0, so the column's percentage alone decides.
    if (!fejlec || !fejlec->model())
        return 0;
    const QString cim =
        fejlec->model()->headerData(oszlop, fejlec->orientation(), Qt::DisplayRole).toString();
    QFont betu = fejlec->font();
    const int alap = QFontMetrics(betu).horizontalAdvance(cim);
    // The header may keep a font of its own while the window follows the
    // font-size setting: the larger of the two, one step up.
    if (betu.pointSizeF() > 0) {
        qreal pont = betu.pointSizeF();
        if (const QWidget* nezet = fejlec->parentWidget();
            nezet && nezet->font().pointSizeF() > pont)
            pont = nezet->font().pointSizeF();
        betu.setPointSizeF(pont + 1);
    } else if (betu.pixelSize() > 0) {
        betu.setPixelSize(betu.pixelSize() + 1);
    }
    const int nagyobb = QFontMetrics(betu).horizontalAdvance(cim);
    // The size hint holds the text at the current font with the margins and
    // the sort mark; the larger font adds its own extra width.
    return fejlec->sectionSizeHint(oszlop) + (nagyobb - alap);
}

void OszlopAranyok(QTableView* racs, const QList<int>& szazalekok, int levonas)
{
    if (!racs || !racs->model())
        return;
    // levonas is clamped so a narrow grid gives 0 width, leaving every column at its title width.
    const int szeles = qMax(0, racs->width() - levonas);
    const QHeaderView* fejlec = racs->horizontalHeader();
    // Only as many columns as both the list and the model have; extra percentages are ignored.
    // Example: width 800, levonas 20, 25% gives 195, or more if the title needs it.
    const int darab = qMin(int(szazalekok.size()), racs->model()->columnCount());
    for (int i = 0; i < darab; ++i)
        racs->setColumnWidth(i, qMax(szeles * szazalekok.at(i) / 100, CimSzelesseg(fejlec, i)));
}
