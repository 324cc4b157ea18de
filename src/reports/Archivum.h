#pragma once

// The turnover archive "Forgalom archívum" of one closed day and shift: its
// orders with their totals on the left, the current order's lines (voided
// ones struck out) on the right, and two receipt printouts: the list of the
// orders and the current order.

#include <QDate>
#include <QDialog>
#include <QStringList>
#include <functional>

class ForgalomModell;
class QAction;
class QLabel;
class QTableView;
class RendelesSzuro;

class Tfrm_Arhivum : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrm_Arhivum(QWidget* szulo = nullptr);

    // Reads the orders and lines of the day and shift. Throws DbHiba.
    void megnyit(const QDate& nap, int muszak);

    // "Lista nyomtatás" and "Rendelés nyomtatás": the texts shown in the
    // receipt preview of printer profile 1.
    QStringList listaSzoveg() const;
    QStringList rendelesSzoveg() const;
    void listaNyomtatas();
    void rendelesNyomtatas();

    ForgalomModell* rendelesModell() const { return m_rendelesek; }
    ForgalomModell* sorModell() const { return m_sorok; }
    RendelesSzuro* sorSzuro() const { return m_szuro; }
    QTableView* rendelesRacs() const { return m_rendelesRacs; }
    QTableView* sorRacs() const { return m_sorRacs; }
    QLabel* datumCimke() const { return m_datumCimke; }
    QLabel* muszakCimke() const { return m_muszakCimke; }
    QLabel* szamlalo() const { return m_szamlalo; }
    QAction* aRendelesNyomtatas() const { return m_aRendeles; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rendelesValtozott();
    void oszlopok();

    QDate m_nap;
    int m_muszak = 0;
    ForgalomModell* m_rendelesek = nullptr;
    ForgalomModell* m_sorok = nullptr;
    RendelesSzuro* m_szuro = nullptr;
    QTableView* m_rendelesRacs = nullptr;
    QTableView* m_sorRacs = nullptr;
    QLabel* m_datumCimke = nullptr;
    QLabel* m_muszakCimke = nullptr;
    QLabel* m_szamlalo = nullptr;
    QAction* m_aRendeles = nullptr;
};

// "Forgalom archívum": the date and shift dialog preset with today and shift
// 1, then the archive of the chosen day and shift.
void ForgalomArchivum(QWidget* szulo = nullptr);
