#pragma once

// Commission: the rate window "Jutalékok" (every service point and
// classification pair with its rate, the only editable column) and the
// printed calculation "Jutalék számítás" for one service point or for all.

#include <QDate>
#include <QDialog>

class LekerdezesModell;
class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class SzamDelegalt;

class Tfrm_Jutalek : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrm_Jutalek(QWidget* szulo = nullptr);

    // Reads the rates. Throws DbHiba.
    void nyit();
    // Moves to the first row whose search field starts with the text.
    void keres(const QString& szoveg);
    // Sorts and searches by a column, as a click on its title does.
    void rendez(int oszlop);
    const QString& keresoMezo() const { return m_keresoMezo; }

    LekerdezesModell* modell() const { return m_modell; }
    QTableView* racs() const { return m_racs; }
    QLineEdit* kereso() const { return m_kereso; }
    QString allapotSzoveg() const;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void helyez(int sor, bool szerkeszt);

    LekerdezesModell* m_modell = nullptr;
    QTableView* m_racs = nullptr;
    QLineEdit* m_kereso = nullptr;
    QLabel* m_szamlalo = nullptr;
    SzamDelegalt* m_delegalt = nullptr;
    QString m_keresoMezo = QStringLiteral("asztal_nev");
    QString m_rendezes;
};

// "Jutalékok beállítása": every pair gets a rate row (new ones at 0 %), then
// the window opens modally.
void Jutalekok(QWidget* szulo = nullptr);
// Prints the calculation for one service point (-1: all) and the period.
// Throws DbHiba.
void JutalekSzamitas(int asztal, const QDate& tol, const QDate& ig, QWidget* szulo = nullptr);
// The questions before the calculation: the period (preset from a month
// before the business day to the business day) and, for one service point,
// the service point list in pick mode (cancelled: every service point).
// False when the period was cancelled.
bool JutalekKerdes(bool egyFodrasz, int& asztal, QDate& tol, QDate& ig, QWidget* szulo = nullptr);
// The two commands: the questions, then the calculation.
void JutalekSzamitasKer(bool egyFodrasz, QWidget* szulo = nullptr);
