#pragma once

// The hourly turnover chart "Bevételek óránkénti megoszlása": for the days
// of a period that fall on the weekday chosen in "Napok", the average
// turnover of each hour of the day (a red line) and the average of those
// hours (a green line).

#include "ForgalomAdat.h"
#include "Grafikon.h"

#include <QList>

class QButtonGroup;
class QLineSeries;
class QRadioButton;

class Tfrm_chForgOra : public GrafikonAblak
{
    Q_OBJECT

public:
    explicit Tfrm_chForgOra(QWidget* szulo = nullptr);

    // Reads the period's turnover for Monday, the first weekday. Throws
    // DbHiba.
    void megnyit(const QDate& tol, const QDate& ig);
    // Shows the weekday 0 (Monday) .. 6 (Sunday), as its button does.
    // Throws DbHiba.
    void napValaszt(int nap);
    int nap() const { return m_nap; }

    const OraiForgalom& adat() const { return m_adat; }
    QLineSeries* forgalomSor() const { return m_forgalom; }
    QLineSeries* atlagSor() const { return m_atlag; }
    QList<QRadioButton*> napGombok() const { return m_napok; }

    QString lapFejlec() const override;

private:
    void rajzolAdat();

    QDate m_tol, m_ig;
    int m_nap = 0;
    OraiForgalom m_adat;
    QLineSeries* m_forgalom = nullptr;
    QLineSeries* m_atlag = nullptr;
    QButtonGroup* m_csoport = nullptr;
    QList<QRadioButton*> m_napok;
};

// "Árbevétel megoszlás óránként": the period dialog preset from one month
// before today to today, then the chart.
void ForgalomOrankent(QWidget* szulo = nullptr);
