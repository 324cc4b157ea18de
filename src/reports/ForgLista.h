#pragma once

// The turnover browser "Forgalom lista": the settled orders of a period's
// closed days (or of the business day in progress) above, the lines of the
// current order below, the order count and position in the status bar, and
// "Újra nyomtat", which reprints the current order's consumption list.

#include <QDate>
#include <QDialog>

class ForgListaModell;
class ForgalomModell;
class QAction;
class QLabel;
class QTableView;

class Tfrm_ForgLista : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrm_ForgLista(QWidget* szulo = nullptr);

    // Opens the orders of the period (the labels show its days) or, with
    // `ma`, today's (the first label shows the workstation's date, the
    // second stays empty). Throws DbHiba.
    void megnyit(bool ma, const QDate& tol, const QDate& ig);

    // "Újra nyomtat": the current order's consumption list.
    void ujraNyomtat();

    ForgListaModell* rendelesModell() const { return m_rendelesek; }
    ForgalomModell* sorModell() const { return m_sorok; }
    QTableView* rendelesRacs() const { return m_rendelesRacs; }
    QTableView* sorRacs() const { return m_sorRacs; }
    QLabel* tolCimke() const { return m_tol; }
    QLabel* igCimke() const { return m_ig; }
    QLabel* szamlalo() const { return m_szamlalo; }
    QAction* aUjraNyomtat() const { return m_aUjra; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rendelesValtozott();
    void oszlopok();

    bool m_ma = false;
    ForgListaModell* m_rendelesek = nullptr;
    ForgalomModell* m_sorok = nullptr;
    QTableView* m_rendelesRacs = nullptr;
    QTableView* m_sorRacs = nullptr;
    QLabel* m_tol = nullptr;
    QLabel* m_ig = nullptr;
    QLabel* m_szamlalo = nullptr;
    QAction* m_aUjra = nullptr;
};

// Reprints the consumption list of a settled order (BlokkOsszeallit). When
// receipts are printed neither as text nor laid out, the list opens in the
// receipt preview instead, since the operator asked for it. Throws DbHiba.
void RendelesUjranyomtat(int rendeles, QWidget* szulo);

// "Forgalom böngésző": the period dialog preset from one month before the
// current business day to that day, then the browser; "Mai forgalom
// böngésző" (ma): the browser of the business day in progress at once.
void ForgalomBongeszo(bool ma, QWidget* szulo = nullptr);
