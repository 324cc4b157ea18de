#pragma once

// Plays the user of a chain of modal windows: every modal window that opens
// must be the next one expected (by its class), gets a picture when
// pictures are asked for (VEXLOF_KEPEK), and then its step. A window that
// was not expected is recorded and closed, so a wrong turn of the program
// fails the test instead of hanging it.
//
// Sequences nest: only the newest one alive plays the user.
// A step runs from a timer of its own: it may press a button that opens the
// next modal window.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

class ParbeszedSor : public QObject
{
public:
    using Fv = std::function<void(QWidget*)>;

    // While a newer one lives, this one waits.
    ParbeszedSor();
    ~ParbeszedSor() override;

    // The next modal window: its class (the class itself or a base), the
    // name of its picture ("" for none) and what the user does in it.
    void var(const QString& osztaly, const QString& kep, Fv lepes);
    // A message box whose text holds `szoveg`, answered with its default
    // button (OK, or "Igen" for a question); then `utana`, if any.
    void uzenet(const QString& szoveg, const QString& kep = {}, std::function<void()> utana = {});

    // Windows that opened unexpected, and expected steps not met yet.
    QStringList hibak;
    int hatralevo() const { return int(m_lepesek.size()); }
    // The titles and texts of every window met, in order.
    QStringList naplo;

    // Saves a picture of a window as NN_name.png in VEXLOF_KEPEK (nothing
    // when it is unset); the number follows the order of the day.
    static void kep(QWidget* w, const QString& nev);

private:
    struct Lepes {
        QString osztaly;
        QString kep;
        Fv fv;
    };
    void nez();

    QList<Lepes> m_lepesek;
    QList<QPointer<QWidget>> m_latott;
    QTimer m_ora;
};
