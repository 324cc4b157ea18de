/*
 * Shows a pie chart of a period's turnover per category. Categories whose total is zero or
 * negative become lines of a side label, and of the printed heading, instead of slices. megnyit
 * loads the data, sums the positive totals, and labels each slice with its share of that sum. It
 * clears the pie and the list first, so calling it again rebuilds both.
 */
#include "chMegoszlas.h"

#include "Idoszak.h"
#include "Seged.h"

#include <QChart>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

namespace
{

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// An empty category name is shown under a fixed placeholder, both on slices and in the left-out
// list.
QString Nev(const QString& kategoria)
{
    return kategoria.isEmpty() ? L("(nincs kategória)") : kategoria;
}

} // namespace

Tfrm_chMegoszlas::Tfrm_chMegoszlas(QWidget* szulo) : GrafikonAblak(L("frm_chMegoszlas"), szulo)
{
    QChart* c = grafikon();
    m_torta = new QPieSeries(c);
    m_torta->setPieSize(0.55);
    c->addSeries(m_torta);
    c->legend()->setAlignment(Qt::AlignRight);

    m_kimaradt = new QLabel(this);
    m_kimaradt->setObjectName(L("lblKimaradt"));
    m_kimaradt->setWordWrap(true);
    m_kimaradt->hide();
    jobbPanel()->addWidget(m_kimaradt);
}

void Tfrm_chMegoszlas::megnyit(const QDate& tol, const QDate& ig)
{
    idoszakBeallit(tol, ig);
    m_adat = MegoszlasBetolt(tol, ig);
    m_torta->clear();
    double ossz = 0;
    // Only positive totals make up the whole, so the shares shown on the slices add up to 100%.
    for (const MegoszlasSzelet& s : m_adat)
        if (s.osszar > 0)
            ossz += s.osszar;
    QStringList& kimaradt = m_kimaradtak;
    kimaradt.clear();
    for (const MegoszlasSzelet& s : m_adat) {
        if (s.osszar <= 0) {
            kimaradt << Nev(s.kategoria) + L(": ") + SzamFormat(s.osszar, L("### ### ##0"));
            continue;
        }
        // ossz is positive here, because this total alone is above zero. Totals of 300 and 100
        // give 75.0% and 25.0%.
        const double arany = s.osszar / ossz;
        QPieSlice* sz = m_torta->append(
            Nev(s.kategoria) + L(" ") + SzamFormat(arany * 100, L("##0.0")) + L("%"), s.osszar);
        // Slices under 3% of the whole are drawn without a label on the pie.
        sz->setLabelVisible(arany >= 0.03);
    }
    m_kimaradt->setText(kimaradt.isEmpty()
                            ? QString()
                            : L("Nem ábrázolható (nem pozitív összeg):\n") + kimaradt.join('\n'));
    m_kimaradt->setVisible(!kimaradt.isEmpty());
}

QString Tfrm_chMegoszlas::lapFejlec() const
{
    QString s = GrafikonAblak::lapFejlec();
    if (!m_kimaradtak.isEmpty())
        s += L("   (nem ábrázolható: ") + m_kimaradtak.join(L(", ")) + L(")");
    return s;
}

void ForgalomMegoszlas(QWidget* szulo)
{
    QDate ig = QDate::currentDate();
    QDate tol = EgyHonappalKorabban(ig);
    if (!IdoszakKer(tol, ig, {}, szulo))
        return;
    Tfrm_chMegoszlas w(szulo);
    w.megnyit(tol, ig);
    w.exec();
}
