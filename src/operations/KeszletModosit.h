#pragma once

// The stock count window "Készletek közvetlen módosítása": the live holders
// with their computed stock and the counted quantity ("új készlet", the only
// editable column), a search box that finds a holder by its exact code, the
// differences list and "Végrehajt", which makes the counted quantities the
// new stock (LeltarAdat.h).
//
// Counting with the keyboard: type the code in the search box, Enter, type
// the count, Enter: the count is stored, the next row becomes current and
// the focus is back in the search box.

#include <QDialog>

class LekerdezesModell;
class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class SzamDelegalt;

class Tfrm_KeszletModosit : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrm_KeszletModosit(QWidget* szulo = nullptr);

    // Reads the holders. Throws DbHiba.
    void nyit();
    // "Végrehajt" and "Nyomtat" (the window's boundary: errors are shown).
    void vegrehajt();
    void nyomtat();
    // Moves to the holder whose code is the text; no move when none is.
    void keres(const QString& kod);
    // Stores a count still open in the grid's editor.
    void mentes();

    LekerdezesModell* modell() const { return m_modell; }
    QTableView* racs() const { return m_racs; }
    QLineEdit* kereso() const { return m_kereso; }
    QAction* akcio(const QString& nev) const;
    QString allapotSzoveg() const;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Makes the row current; the count's editor opens only with `szerkeszt`
    // (it would take the focus).
    void helyez(int sor, bool szerkeszt);
    void racsba();
    void kovetkezo();

    LekerdezesModell* m_modell = nullptr;
    QTableView* m_racs = nullptr;
    QLineEdit* m_kereso = nullptr;
    QLabel* m_szamlalo = nullptr;
    SzamDelegalt* m_delegalt = nullptr;
};

// "Leltározás, készletek módosítása" and the holder list's "Leltár": clears
// every earlier count and opens the window modally.
void Leltarozas(QWidget* szulo = nullptr);
