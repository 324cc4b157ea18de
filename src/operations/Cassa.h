#pragma once

// The cash desk window "Kassza": the journal of the drawer's cash for a
// period, deposits ("Kp berakás") and withdrawals ("Kp kivétel"), an
// entry's text corrected while its first text stays on record
// ("Megjegyzés"), the period, sorting by a column title, and the printed
// journal.

#include <QDate>
#include <QDialog>
#include <QString>
#include <array>

class KasszaModell;
class QAction;
class QLabel;
class QTableView;

class Tfrm_Cassa : public QDialog
{
    Q_OBJECT

public:
    // Opens on today with the journal in recording order. Throws DbHiba.
    explicit Tfrm_Cassa(QWidget* szulo = nullptr);

    // The actions' steps (the tests run them too); errors reach the caller.
    void frissit();
    void berakas();
    void kivetel();
    void megjegyzes();
    void idoszak();
    void nyomtat();
    // A click on a column title: sort by that column's field.
    void rendez(int oszlop);

    QTableView* grid() const { return m_grid; }
    KasszaModell* modell() const { return m_modell; }
    QLabel* cim() const { return m_cim; }
    QLabel* statusz(int i) const { return m_statusz.at(std::size_t(i)); }
    QAction* akcio(const QString& nev) const;
    const QString& rendezo() const { return m_rendezo; }
    QDate tol() const { return m_tol; }
    QDate ig() const { return m_ig; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QAction* ujAkcio(const QString& nev, const QString& felirat, const QKeySequence& billentyu,
                     void (Tfrm_Cassa::*fv)());
    void penzmozgas(const QString& felirat, const QString& kerdes,
                    void (*rogzit)(double, const QString&));
    // Reads the journal again and moves to the entry (-1: the first row
    // when sorted by entry number, else the last).
    void ujraNyit(int cassa);
    void statuszFrissit();
    void oszlopok();

    KasszaModell* m_modell = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_cim = nullptr;
    std::array<QLabel*, 4> m_statusz{};
    QString m_rendezo;
    QDate m_tol;
    QDate m_ig;
};

// "Kassza": the window, modal. The caller tests the right.
void KasszaNyit(QWidget* szulo = nullptr);

// Prints the journal of a period: with keskenyblokk the narrow report, with
// csiliviliblokk the wide one (by day, then by the sort field), otherwise
// the text list on printer profile 1 through the preview. Throws DbHiba.
void KasszaLista(const QString& rendezo, const QDate& tol, const QDate& ig,
                 QWidget* szulo = nullptr);
