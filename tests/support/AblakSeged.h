#pragma once

// Driving modal windows in widget tests (header-only; the tests that include
// it link Qt Widgets): steps that run on the dialog once
// its own event loop has started (a dialog the steps leave open is cancelled
// after a while, so a failed check cannot hang the test), the windows a
// command opens (each cancelled at once, so one opened by mistake cannot hang
// the test either), keys and typing any letter, and window pictures for
// looking at the layout.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

template <class D> void modalban(std::function<void(D*)> lepesek, int probalkozas = 300)
{
    // Waits (up to about 3 s) until a dialog of the class is the active
    // modal window: a window that is still closing may hold that place for
    // a moment.
    QTimer::singleShot(probalkozas == 300 ? 0 : 10, [lepesek, probalkozas] {
        QPointer<QDialog> d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* cel = qobject_cast<D*>(d.data());
        if ((!cel || !cel->isVisible()) && probalkozas > 0) {
            modalban<D>(lepesek, probalkozas - 1);
            return;
        }
        QVERIFY2(cel, "the expected dialog is not the active modal window");
        QTimer::singleShot(5000, [d] {
            if (d && d->isVisible())
                d->reject();
        });
        QApplication::setActiveWindow(d);
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        lepesek(cel);
    });
}

// A master list in selection mode (grid() and modell() with kulcsSor()):
// the row of the key, then Enter.
template <class L> void listabolValaszt(int kulcs)
{
    modalban<L>([kulcs](L* d) {
        const int sor = d->modell()->kulcsSor(kulcs);
        QVERIFY2(sor >= 0, qPrintable(QStringLiteral("no row for key %1").arg(kulcs)));
        d->grid()->setCurrentIndex(d->modell()->index(sor, 0));
        QTest::keyClick(d->grid(), Qt::Key_Return);
    });
}

// The classes of the modal windows `inditas` opens, in their order, each
// cancelled as soon as it shows (so a window the steps lead to is caught
// too). The watch looks every 20 ms, for 200 ms after `inditas` returns and
// at most for about 5 s without a window.
inline QStringList nyitottAblakok(const std::function<void()>& inditas)
{
    QStringList nevek;
    QTimer figyelo;
    int probak = 0;
    figyelo.setInterval(20);
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->isVisible()) {
            nevek << QString::fromLatin1(d->metaObject()->className());
            d->reject();
        } else if (++probak > 250) {
            figyelo.stop();
        }
    });
    figyelo.start();
    inditas();
    QTest::qWait(200);
    return nevek;
}

// The class of the first modal window `inditas` opens (closed at once, as
// is any it leads to); empty when none opens.
inline QString nyitottAblak(const std::function<void()>& inditas)
{
    return nyitottAblakok(inditas).value(0);
}

// The key to the focused widget, as a keyboard sends it (to `ablak` when a
// closed dialog left no focus behind).
inline void billentyu(QWidget* ablak, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : ablak, k, m);
}

// Types a text character by character (QTest::keyClicks refuses non-ASCII).
inline void gepel(QWidget* w, const QString& szoveg)
{
    for (const QChar c : szoveg)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Shows a window and makes it the active one, so that focus changes arrive.
inline bool aktival(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Saves a picture of the window as <name>.png in the folder VEXLOF_KEPEK
// (the working folder when unset).
inline void kepMent(QWidget* w, const QString& nev)
{
    QString mappa = qEnvironmentVariable("VEXLOF_KEPEK");
    if (mappa.isEmpty())
        mappa = QDir::currentPath();
    QDir().mkpath(mappa);
    w->grab().save(mappa + QLatin1Char('/') + nev + QStringLiteral(".png"));
}
