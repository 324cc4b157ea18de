#pragma once

// The one shape of the two charts: the chart on the left, a panel on the
// right with "Nyomtat", "Mentés" (a picture: bitmap or PNG), "PDF" and
// "Bezár" above whatever the chart adds. Printing and PDF draw the chart
// as vectors on a landscape page under a heading line (the window's caption,
// the period and what the chart adds to it).

#include <QDate>
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

class QChart;
class QChartView;
class QPainter;
class QPrinter;
class QPushButton;
class QRect;
class QVBoxLayout;

class GrafikonAblak : public QDialog
{
    Q_OBJECT

public:
    GrafikonAblak(const QString& nev, QWidget* szulo = nullptr);

    QChartView* nezet() const { return m_nezet; }
    QChart* grafikon() const;
    QPushButton* nyomtatGomb() const { return m_nyomtat; }
    QPushButton* mentesGomb() const { return m_mentes; }
    QPushButton* pdfGomb() const { return m_pdf; }
    QPushButton* bezarGomb() const { return m_bezar; }

    // The heading line of a printed page.
    virtual QString lapFejlec() const;

    // The chart as a picture of the given size (the view's size when
    // empty), on white.
    QImage kep(const QSize& meret = {}) const;
    // Draws the heading and the chart into the rectangle.
    void rajzol(QPainter& p, const QRect& hely) const;

    // The outputs; each shows its own failure in the error box and returns
    // false then.
    bool kepMentes(const QString& fajl);
    bool pdfMentes(const QString& fajl);
    bool nyomtatas(QPrinter& nyomtato);

    // The buttons' handlers: they ask for the file or the printer first.
    void nyomtat();
    void mentes();
    void pdf();

    // Where the file and printer questions go; tests answer them
    // themselves. fajlValaszto(window, caption, filter, default suffix)
    // gives the chosen path or an empty text; nyomtatoValaszto sets the
    // printer up and gives false when cancelled.
    static std::function<QString(QWidget*, const QString&, const QString&, const QString&)>&
    fajlValaszto();
    static std::function<bool(QPrinter&, QWidget*)>& nyomtatoValaszto();

protected:
    // The period, shown in the heading of printed pages.
    void idoszakBeallit(const QDate& tol, const QDate& ig);
    // The right-hand panel, for the chart's own controls below the buttons.
    QVBoxLayout* jobbPanel() const { return m_jobb; }

private:
    QChartView* m_nezet = nullptr;
    QVBoxLayout* m_jobb = nullptr;
    QPushButton* m_nyomtat = nullptr;
    QPushButton* m_mentes = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_bezar = nullptr;
    QDate m_tol, m_ig;
};
