/*
 * Shows a dialog with, for a period and one chosen weekday, turnover per hour as a red line and
 * the average of those hours as a flat green line. The constructor builds the chart with a
 * category hour axis and a value axis, plus seven weekday radio buttons whose group ids 0 to 6
 * feed napValaszt. megnyit stores the period and loads Monday. Each weekday change reloads the
 * data through ForgOraBetolt and redraws by replacing the points of both series. ForgalomOrankent
 * asks for the period first and then runs the dialog modally.
 */
#include "chForgOra.h"

#include "HibaKezeles.h"
#include "Idoszak.h"
#include "Seged.h"

#include <QBarCategoryAxis>
#include <QButtonGroup>
#include <QChart>
#include <QGroupBox>
#include <QLineSeries>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace
{

// Turns UTF-8 literals, which carry the accented captions here, into QString.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

Tfrm_chForgOra::Tfrm_chForgOra(QWidget* szulo) : GrafikonAblak(L("frm_chForgOra"), szulo)
{
    QChart* c = grafikon();
    c->setTitle(L("Bevételek óránkénti megoszlása"));
    m_forgalom = new QLineSeries(c);
    m_forgalom->setName(L("Bevétel"));
    m_forgalom->setColor(Qt::red);
    m_forgalom->setPointsVisible(false);
    m_atlag = new QLineSeries(c);
    m_atlag->setName(L("Átlag"));
    m_atlag->setColor(QColor(0, 160, 0));
    m_atlag->setPointsVisible(false);
    c->addSeries(m_forgalom);
    c->addSeries(m_atlag);
    auto* x = new QBarCategoryAxis(c);
    x->setObjectName(L("OraTengely"));
    auto* y = new QValueAxis(c);
    y->setObjectName(L("ErtekTengely"));
    y->setLabelFormat(L("%.0f"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* s : {m_forgalom, m_atlag}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    c->legend()->setAlignment(Qt::AlignBottom);

    auto* napok = new QGroupBox(L("Napok"), this);
    napok->setObjectName(L("rgNapok"));
    auto* napSor = new QVBoxLayout(napok);
    m_csoport = new QButtonGroup(this);
    const char* nevek[] = {"Hétfő", "Kedd", "Szerda", "Csütörtök", "Péntek", "Szombat", "Vasárnap"};
    // The button id is the weekday index used by napValaszt, with 0 for Monday.
    for (int i = 0; i < 7; ++i) {
        auto* r = new QRadioButton(L(nevek[i]), napok);
        napSor->addWidget(r);
        m_csoport->addButton(r, i);
        m_napok << r;
    }
    m_napok.first()->setChecked(true);
    jobbPanel()->addWidget(napok);

    // A click runs the reload inside HibaKezel, so an exception from loading is passed to it
    // instead of leaving the slot.
    connect(m_csoport, &QButtonGroup::idClicked, this,
            [this](int i) { HibaKezel(this, [this, i] { napValaszt(i); }); });
}

void Tfrm_chForgOra::megnyit(const QDate& tol, const QDate& ig)
{
    m_tol = tol;
    m_ig = ig;
    idoszakBeallit(tol, ig);
    napValaszt(0);
}

void Tfrm_chForgOra::napValaszt(int nap)
{
    // The index is clamped to 0 to 6. setChecked does not emit idClicked, so ticking the button
    // here cannot call back into napValaszt.
    m_nap = qBound(0, nap, 6);
    if (!m_napok.at(m_nap)->isChecked())
        m_napok.at(m_nap)->setChecked(true);
    m_adat = ForgOraBetolt(m_tol, m_ig, m_nap);
    rajzolAdat();
}

void Tfrm_chForgOra::rajzolAdat()
{
    const double atlag = m_adat.atlag();
    QList<QPointF> pontok, atlagPontok;
    // Both bounds start at 0, so zero is always on the axis, and a negative hour pulls the lower
    // bound below it.
    double also = 0, felso = 0;
    for (int i = 0; i < m_adat.ertekek.size(); ++i) {
        const double e = m_adat.ertekek.at(i);
        pontok << QPointF(i, e);
        atlagPontok << QPointF(i, atlag);
        also = qMin(also, e);
        felso = qMax(felso, e);
    }
    m_forgalom->replace(pontok);
    m_atlag->replace(atlagPontok);
    auto* x = qobject_cast<QBarCategoryAxis*>(grafikon()->axes(Qt::Horizontal).value(0));
    auto* y = qobject_cast<QValueAxis*>(grafikon()->axes(Qt::Vertical).value(0));
    if (x) {
        x->clear();
        x->append(m_adat.orak);
    }
    if (y) {
        // Adds 10% headroom above the highest value; a peak of 50 000 gives a top of 55 000 before
        // applyNiceNumbers rounds it. When no value is above the lower bound, the top is set one
        // above it, so the range is never empty.
        y->setRange(also, felso > also ? felso * 1.1 : also + 1);
        y->applyNiceNumbers();
    }
}

QString Tfrm_chForgOra::lapFejlec() const
{
    // NapNev is given 1 for Monday, one more than the button index.
    return GrafikonAblak::lapFejlec() + L("   ") + NapNev(m_nap + 1);
}

void ForgalomOrankent(QWidget* szulo)
{
    QDate ig = QDate::currentDate();
    QDate tol = EgyHonappalKorabban(ig);
    if (!IdoszakKer(tol, ig, {}, szulo))
        return;
    Tfrm_chForgOra w(szulo);
    // The data load before exec, so a DbHiba from megnyit leaves before the window is ever shown.
    w.megnyit(tol, ig);
    w.exec();
}
