#pragma once

// The stock document window "Bevételezések": the documents of the last
// month (intake, issue, scrapping) with the lines of the current one, and
// the commands that create, fill, post, reverse and print them. Every
// change goes through the routines of BevetAdat.h; the window only asks the
// operator and shows the result.

#include <QDialog>
#include <QStringList>
#include <functional>

class LekerdezesModell;
class QAction;
class QLabel;
class QTableView;

// The questions the window asks; the defaults are the program's dialogs.
struct BevetHorgok {
    // The partner, picked from the earlier ones or typed; empty: cancelled.
    std::function<QString(const QStringList& ugyfelek)> ugyfel;
    // A stock holder from the holder list in pick mode: its key (-1:
    // cancelled) and its purchase price.
    std::function<int(double& ar)> gyujto;
    // A number with its caption and prompt, preset with `szam`; false:
    // cancelled.
    std::function<bool(const QString& felirat, const QString& kerdes, double& szam)> szam;
};

class Tfrm_Bevet : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrm_Bevet(QWidget* szulo = nullptr, BevetHorgok horgok = {});

    // Reads the document list and makes the newest document current.
    // Throws DbHiba.
    void nyit();

    // The commands (the window's boundary: errors are shown).
    void ujBevet();
    void ujSelejtezes();
    void ujKiadas();
    void szerkesztes();
    void sztorno();
    void konyveles();
    void nyomtat();
    void ujSor();
    void sorTorles();

    // The current document's key; -1 when the list is empty.
    int aktualis() const;
    // Makes the document current (the first one when it is not listed).
    void mozgasra(int mozgas);

    LekerdezesModell* bizonylatok() const { return m_bizonylatok; }
    LekerdezesModell* sorok() const { return m_sorok; }
    QTableView* bizonylatRacs() const { return m_bizonylatRacs; }
    QTableView* sorRacs() const { return m_sorRacs; }
    QAction* akcio(const QString& nev) const;
    QString allapotSzoveg() const;
    QString cimSzoveg() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void uj(const QString& tip);
    // Reads the list again and makes the document current (-2: the current
    // one).
    void frissit(int mozgas = -2);
    // Runs a change of the document and reads the list again, also when
    // the change was refused.
    template <class F> void frissitve(int mozgas, F&& valtozas);
    void aktualisValtozott();
    QString aktualisMezo(const char* mezo) const;
    // The right of the current document's kind; shows the refusal.
    bool jogos(const QString& tip);
    void oszlopok();

    BevetHorgok m_horgok;
    LekerdezesModell* m_bizonylatok = nullptr;
    LekerdezesModell* m_sorok = nullptr;
    QTableView* m_bizonylatRacs = nullptr;
    QTableView* m_sorRacs = nullptr;
    QLabel* m_bizonylatCimke = nullptr;
    QLabel* m_szamlalo = nullptr;
};

// Opens the window modally ("Bevételezések" of the main window).
void Bevetelezesek(QWidget* szulo = nullptr);
// Prints one document: the laid-out report when graphic printing is on
// (narrow with keskenyblokk), otherwise the text document through the
// receipt preview. Throws DbHiba.
void SzallitoNyomtat(int mozgas, QWidget* szulo = nullptr);
