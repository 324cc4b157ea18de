#pragma once

// The category share chart: the turnover of the period's closed days per
// item category as a pie, without title or axes. A category whose total is
// not positive cannot be a slice: it is named under the chart instead.

#include "ForgalomAdat.h"
#include "Grafikon.h"

#include <QList>

class QLabel;
class QPieSeries;

class Tfrm_chMegoszlas : public GrafikonAblak
{
    Q_OBJECT

public:
    explicit Tfrm_chMegoszlas(QWidget* szulo = nullptr);

    // Reads the period's turnover per category. Throws DbHiba.
    void megnyit(const QDate& tol, const QDate& ig);

    const QList<MegoszlasSzelet>& adat() const { return m_adat; }
    QPieSeries* tortaSor() const { return m_torta; }
    QLabel* kimaradtCimke() const { return m_kimaradt; }

    // The heading of printed pages names the categories left out too.
    QString lapFejlec() const override;

private:
    QList<MegoszlasSzelet> m_adat;
    QPieSeries* m_torta = nullptr;
    QLabel* m_kimaradt = nullptr;
    QStringList m_kimaradtak;
};

// "Árbevétel megoszlása kategóriánként": the period dialog preset from one
// month before today to today, then the chart.
void ForgalomMegoszlas(QWidget* szulo = nullptr);
