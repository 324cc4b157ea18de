/*
 * Builds the edit dialog for one row of a described table. Each field method creates a widget and
 * registers it under its field name in adding order, with its label, in the current form column;
 * ujOszlop starts the next column. gombok appends the OK and Mégsem row to the main layout, so it
 * comes after the fields. SzerkesztoFuttat calls betolt, which fills the row snapshot m_sor from
 * the new-row defaults or from the stored row and pushes it into the widgets. On OK, accept
 * collects the widget values, checks the required fields and the okElott hook, and saves through
 * SorMent, keeping the saved key.
 */
#include "TorzsSzerkeszt.h"

#include "DbHiba.h"
#include "Hiba.h"
#include "KozosDB.h"
#include "Seged.h"
#include "SegedUI.h"
#include "SzamSzuro.h"
#include "Uzenetek.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QToolButton>
#include <QVBoxLayout>

TorzsSzerkeszt::TorzsSzerkeszt(const TablaLeiras& leiras, const QString& nev,
                               const QString& felirat, int kulcs, QWidget* szulo)
    : QDialog(szulo), m_leiras(leiras), m_kulcs(kulcs)
{
    setObjectName(nev);
    setWindowTitle(felirat);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* fo = new QVBoxLayout(this);
    m_oszlopok = new QHBoxLayout;
    m_oszlopok->setSpacing(16);
    fo->addLayout(m_oszlopok);
    m_urlap = new QFormLayout;
    m_urlap->setLabelAlignment(Qt::AlignLeft);
    m_oszlopok->addLayout(m_urlap);
    // The dialog takes the size of its layouts and cannot be resized, so added columns widen it.
    fo->setSizeConstraint(QLayout::SetFixedSize);
}

void TorzsSzerkeszt::mezoHozzaad(const QString& mezo, const QString& cimke, QWidget* w,
                                 QWidget* sorElem)
{
    w->setObjectName(QStringLiteral("edt_") + mezo);
    // The order of m_mezok drives loading, collecting and the focus walk of kovetkezoFokusz.
    m_mezok << mezo;
    m_vezerlok.insert(mezo, w);
    m_cimkek.insert(mezo, cimke);
    // With no label the widget spans the whole form row.
    if (cimke.isEmpty())
        m_urlap->addRow(sorElem);
    else
        m_urlap->addRow(cimke, sorElem);
}

QLineEdit* TorzsSzerkeszt::szoveg(const QString& mezo, const QString& cimke, bool nagybetu)
{
    auto* e = new QLineEdit(this);
    e->setMinimumWidth(260);
    if (nagybetu)
        m_nagybetuk << mezo;
    // Only the user's edits are upper-cased (textEdited does not fire on setText). The cursor
    // position is restored because setText moves the cursor to the end.
    if (nagybetu)
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int p = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(p);
        });
    mezoHozzaad(mezo, cimke, e, e);
    return e;
}

QLineEdit* TorzsSzerkeszt::szam(const QString& mezo, const QString& cimke, bool egesz,
                                bool csakOlvas)
{
    auto* e = new QLineEdit(this);
    e->setMaximumWidth(140);
    e->setAlignment(Qt::AlignRight);
    if (csakOlvas) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    } else {
        e->installEventFilter(new SzamSzuro(
            egesz ? QStringLiteral("-0123456789") : QStringLiteral("-0123456789.,"), e));
    }
    // m_egeszek decides, in ertekek, whether the text is converted as an integer or as a decimal.
    if (egesz)
        m_egeszek << mezo;
    mezoHozzaad(mezo, cimke, e, e);
    return e;
}

QCheckBox* TorzsSzerkeszt::jelzo(const QString& mezo, const QString& cimke)
{
    auto* c = new QCheckBox(cimke, this);
    // The check box shows its own text, so the form row gets no label, but the label is still
    // stored for SorMent.
    mezoHozzaad(mezo, QString(), c, c);
    m_cimkek.insert(mezo, cimke);
    return c;
}

QPlainTextEdit* TorzsSzerkeszt::memo(const QString& mezo, const QString& cimke)
{
    auto* m = new QPlainTextEdit(this);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setTabChangesFocus(true);
    m->setFixedHeight(80);
    mezoHozzaad(mezo, cimke, m, m);
    return m;
}

QToolButton* TorzsSzerkeszt::valaszto(const QString& mezo, const QString& cimke,
                                      std::function<int(int)> valaszt,
                                      std::function<QString(int)> nev)
{
    auto* sor = new QWidget(this);
    auto* h = new QHBoxLayout(sor);
    h->setContentsMargins(0, 0, 0, 0);
    auto* doboz = new QLineEdit(sor);
    doboz->setReadOnly(true);
    doboz->setFocusPolicy(Qt::NoFocus);
    doboz->setObjectName(QStringLiteral("nev_") + mezo);
    auto* gomb = new QToolButton(sor);
    gomb->setText(QStringLiteral("…"));
    h->addWidget(doboz, 1);
    h->addWidget(gomb);
    // The button is registered as the field's widget, so it is the focus target, while the whole
    // row with the name box goes into the form.
    mezoHozzaad(mezo, cimke, gomb, sor);
    m_nevek.insert(mezo, nev);
    m_nevDobozok.insert(mezo, doboz);
    connect(gomb, &QToolButton::clicked, this, [this, mezo, valaszt, doboz, nev] {
        // valaszt gets the current value (0 when the field is absent); -1 means cancelled and
        // keeps the old value. The name box is refreshed either way and the focus moves on.
        const int k = valaszt(m_sor.value(mezo).toInt());
        if (k != -1)
            m_sor.insert(mezo, k);
        doboz->setText(nev(m_sor.value(mezo).toInt()));
        kovetkezoFokusz(mezo);
    });
    return gomb;
}

QButtonGroup* TorzsSzerkeszt::radio(const QString& mezo, const QString& cimke,
                                    const QStringList& elemek, const QVariantList& ertekek)
{
    auto* doboz = new QWidget(this);
    auto* v = new QVBoxLayout(doboz);
    v->setContentsMargins(0, 0, 0, 0);
    auto* g = new QButtonGroup(doboz);
    for (int i = 0; i < elemek.size(); ++i) {
        auto* r = new QRadioButton(elemek[i], doboz);
        // Button ids are indices into ertekek, which vezerlokbe and ertekek use to map between the
        // stored values and the buttons.
        g->addButton(r, i);
        v->addWidget(r);
    }
    m_radioErtekek.insert(mezo, ertekek);
    mezoHozzaad(mezo, cimke, doboz, doboz);
    // The group hangs on the container, so kovetkezoFokusz, vezerlokbe and ertekek can find it
    // from the registered widget.
    doboz->setProperty("gombcsoport", QVariant::fromValue(static_cast<QObject*>(g)));
    return g;
}

QComboBox* TorzsSzerkeszt::combo(const QString& mezo, const QString& cimke, const QString& sql)
{
    auto* c = new QComboBox(this);
    c->setEditable(true);
    // Editable, so the stored value is the free text, not an item index.
    DBComboFeltolt(c, sql);
    mezoHozzaad(mezo, cimke, c, c);
    return c;
}

QComboBox* TorzsSzerkeszt::lista(const QString& mezo, const QString& cimke,
                                 const QStringList& elemek, const QVariantList& ertekek)
{
    auto* c = new QComboBox(this);
    c->addItems(elemek);
    m_listaErtekek.insert(mezo, ertekek);
    mezoHozzaad(mezo, cimke, c, c);
    return c;
}

void TorzsSzerkeszt::kovetkezoFokusz(const QString& mezo)
{
    // By the order of the fields, not by the focus: a button clicked with
    // the mouse does not take the focus, and the picker's window had it.
    const qsizetype i = m_mezok.indexOf(mezo);
    // An unknown field (i is -1) skips the walk and falls back to the ordinary next focus.
    for (qsizetype k = i + 1; i >= 0 && k < m_mezok.size(); ++k) {
        QWidget* w = m_vezerlok.value(m_mezok[k]);
        if (!w || !w->isEnabled())
            continue;
        // Line edits, combos and picker buttons take the focus here. A radio group's container
        // does not, so it is handled by the group branch below.
        if (w->focusPolicy() & Qt::TabFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A radio group: its checked button, else its first.
        if (auto* g = qobject_cast<QButtonGroup*>(w->property("gombcsoport").value<QObject*>())) {
            QAbstractButton* b = g->checkedButton();
            if (!b && !g->buttons().isEmpty())
                b = g->buttons().first();
            if (b) {
                b->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    focusNextChild();
}

void TorzsSzerkeszt::ujOszlop()
{
    m_urlap = new QFormLayout;
    m_urlap->setLabelAlignment(Qt::AlignLeft);
    m_oszlopok->addLayout(m_urlap);
}

void TorzsSzerkeszt::gombok()
{
    auto* sor = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    auto* megsem = new QPushButton(QStringLiteral("Mégsem"), this);
    megsem->setObjectName(QStringLiteral("btnMegsem"));
    sor->addStretch(1);
    sor->addWidget(m_ok);
    sor->addWidget(megsem);
    // The layout is the QVBoxLayout made in the constructor.
    static_cast<QVBoxLayout*>(layout())->addLayout(sor);
    // Bound to the overriding accept, so validation and saving run before the dialog closes.
    connect(m_ok, &QPushButton::clicked, this, &TorzsSzerkeszt::accept);
    connect(megsem, &QPushButton::clicked, this, &QDialog::reject);
    AblakBeallit(this, false, true);
}

void TorzsSzerkeszt::kotelezo(const QString& mezo, const QString& uzenet)
{
    m_kotelezok << std::pair{mezo, uzenet};
}

void TorzsSzerkeszt::betolt()
{
    const QHash<QString, int> hosszak = MezoHosszak(m_leiras.tabla);
    for (auto i = m_vezerlok.cbegin(); i != m_vezerlok.cend(); ++i)
        if (auto* e = qobject_cast<QLineEdit*>(i.value()); e && hosszak.contains(i.key()))
            e->setMaxLength(hosszak.value(i.key()));

    m_sor.clear();
    // A new row starts from the description's defaults, with the key preset to m_ajanlott when it
    // is positive.
    if (m_kulcs < 0) {
        if (m_leiras.ujErtekek)
            m_sor = m_leiras.ujErtekek();
        if (m_ajanlott > 0)
            m_sor.insert(m_leiras.kulcs, m_ajanlott);
    } else {
        QSqlQuery q = SqlNyit(QLatin1String("SELECT * FROM ") + m_leiras.tabla +
                              QLatin1String(" WHERE ") + m_leiras.kulcs + QLatin1Char('=') +
                              QString::number(m_kulcs) + QLatin1Char(';'));
        // The row disappeared after the list was read. SzerkesztoFuttat does not catch this, so
        // the error reaches its caller.
        if (!q.next())
            throw Hiba(QStringLiteral("A sort időközben törölték."));
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            m_sor.insert(r.fieldName(i), q.value(i));
    }
    vezerlokbe();
}

void TorzsSzerkeszt::vezerlokbe()
{
    for (const QString& mezo : m_mezok) {
        QWidget* w = m_vezerlok.value(mezo);
        const QVariant v = m_sor.value(mezo);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (v.isNull())
                e->clear();
            else if (v.metaType().id() == QMetaType::Double)
                e->setText(SzamSzoveg(v.toDouble()));
            else
                e->setText(v.toString());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setChecked(IgenE(v));
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->setPlainText(v.toString());
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (m_listaErtekek.contains(mezo)) {
                const QVariantList& l = m_listaErtekek.value(mezo);
                for (int i = 0; i < l.size(); ++i)
                    if (l[i].toString() == v.toString())
                        cb->setCurrentIndex(i);
            } else {
                cb->setEditText(v.toString());
            }
        } else if (m_nevDobozok.contains(mezo)) {
            m_nevDobozok.value(mezo)->setText(m_nevek.value(mezo)(v.toInt()));
        } else if (m_radioErtekek.contains(mezo)) {
            auto* g = qobject_cast<QButtonGroup*>(w->property("gombcsoport").value<QObject*>());
            const QVariantList& l = m_radioErtekek.value(mezo);
            for (int i = 0; i < l.size(); ++i)
                if (l[i].toString() == v.toString() && g->button(i))
                    g->button(i)->setChecked(true);
        }
    }
}

QVariantMap TorzsSzerkeszt::ertekek() const
{
    // For a new row, everything in m_sor is kept, so defaults and the preset key that have no
    // widget still reach SorMent. For an existing row, only the registered fields are kept.
    QVariantMap ki = m_sor;
    // Read-only columns of an existing row are not written back.
    if (m_kulcs >= 0) {
        ki.clear();
        for (const QString& mezo : m_mezok)
            ki.insert(mezo, m_sor.value(mezo));
    }
    for (const QString& mezo : m_mezok) {
        QWidget* w = m_vezerlok.value(mezo);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->isReadOnly()) {
                ki.remove(mezo);
                continue;
            }
            // Right alignment marks szam fields. An empty one is stored as 0 or 0.0, never as an
            // empty string.
            if (e->alignment() & Qt::AlignRight) {
                const QString t = e->text().trimmed();
                if (t.isEmpty())
                    ki.insert(mezo, m_egeszek.contains(mezo) ? QVariant(0) : QVariant(0.0));
                else if (m_egeszek.contains(mezo))
                    ki.insert(mezo, EgeszErtek(t));
                else
                    ki.insert(mezo, SzamErtek(t));
            } else {
                ki.insert(mezo, m_nagybetuk.contains(mezo) ? e->text().toUpper() : e->text());
            }
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            // Flags are written as "I"/"N".
            ki.insert(mezo, c->isChecked() ? QStringLiteral("I") : QStringLiteral("N"));
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            ki.insert(mezo, m->toPlainText());
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (m_listaErtekek.contains(mezo)) {
                const QVariantList& l = m_listaErtekek.value(mezo);
                // With no valid selection, the value taken from m_sor stays as it was.
                if (cb->currentIndex() >= 0 && cb->currentIndex() < l.size())
                    ki.insert(mezo, l[cb->currentIndex()]);
            } else {
                ki.insert(mezo, cb->currentText());
            }
        } else if (m_radioErtekek.contains(mezo)) {
            auto* g = qobject_cast<QButtonGroup*>(w->property("gombcsoport").value<QObject*>());
            const int i = g->checkedId();
            const QVariantList& l = m_radioErtekek.value(mezo);
            if (i >= 0 && i < l.size())
                ki.insert(mezo, l[i]);
        }
    }
    return ki;
}

void TorzsSzerkeszt::accept()
{
    QVariantMap e = ertekek();
    for (const auto& [mezo, uzenet] : m_kotelezok) {
        // The check uses the string form. An empty number field became 0, whose text "0" is not
        // empty, so it passes.
        if (e.value(mezo).toString().trimmed().isEmpty()) {
            HibaUzenet(uzenet, this);
            if (QWidget* w = m_vezerlok.value(mezo))
                w->setFocus();
            return;
        }
    }
    if (okElott && !okElott(e))
        return;
    try {
        // Only Hiba is caught here: its message is shown and the dialog stays open for correction.
        m_eredmeny = SorMent(m_leiras, e, m_kulcs, m_ajanlott, m_cimkek);
    } catch (const Hiba& h) {
        HibaUzenet(QStringLiteral("Hiányos, vagy hibás adatmegadás\n") + h.uzenet(), this);
        return;
    }
    QDialog::accept();
}

int SzerkesztoFuttat(TorzsSzerkeszt& d)
{
    d.betolt();
    // Cancel gives -1; otherwise the key SorMent returned.
    if (d.exec() != QDialog::Accepted)
        return -1;
    return d.eredmeny();
}
