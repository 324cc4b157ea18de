/*
 * Plays the user of modal windows from a 10 ms polling timer; only the sequence last in the
 * file-wide stack acts. Each newly visible modal window is logged, matched by class against the
 * first queued step, then handed to that step after 50 ms, or recorded as unexpected and rejected
 * or closed. Steps must be queued with var or uzenet before their windows open.
 */
#include "ParbeszedSor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace
{
// The sequences alive, innermost last: only that one plays the user.
QList<ParbeszedSor*> verem;
} // namespace

ParbeszedSor::ParbeszedSor()
{
    // Pushing makes this sequence the one that acts; the destructor removes it, handing control
    // back to the one below.
    verem << this;
    m_ora.setInterval(10);
    connect(&m_ora, &QTimer::timeout, this, [this] { nez(); });
    m_ora.start();
}

ParbeszedSor::~ParbeszedSor()
{
    verem.removeAll(this);
}

void ParbeszedSor::var(const QString& osztaly, const QString& kep, Fv lepes)
{
    // Steps are consumed from the front, so they must be queued in the order the windows will
    // open.
    m_lepesek << Lepes{osztaly, kep, std::move(lepes)};
}

void ParbeszedSor::uzenet(const QString& szoveg, const QString& kep, std::function<void()> utana)
{
    var(QStringLiteral("QMessageBox"), kep, [this, szoveg, utana](QWidget* w) {
        auto* m = static_cast<QMessageBox*>(w);
        if (!m->text().contains(szoveg))
            hibak << QStringLiteral("más üzenet: \"%1\" helyett \"%2\"").arg(szoveg, m->text());
        // Default button first, then OK; a box with neither is closed.
        QAbstractButton* b = m->defaultButton();
        if (!b)
            b = m->button(QMessageBox::Ok);
        if (b)
            b->click();
        else
            m->close();
        // Deferred to the event loop, so utana runs after the click has been handled, not inside
        // it.
        if (utana)
            QTimer::singleShot(0, utana);
    });
}

void ParbeszedSor::kep(QWidget* w, const QString& nev)
{
    // Shared by every sequence, so pictures of one run are numbered in order: the first saves as
    // 01_name.png.
    static int sorszam = 0;
    const QString mappa = qEnvironmentVariable("VEXLOF_KEPEK");
    if (mappa.isEmpty() || nev.isEmpty())
        return;
    QDir().mkpath(mappa);
    w->grab().save(mappa +
                   QStringLiteral("/%1_%2.png").arg(++sorszam, 2, 10, QLatin1Char('0')).arg(nev));
}

void ParbeszedSor::nez()
{
    if (verem.isEmpty() || verem.last() != this)
        return;
    // A window seen before that closed may open again later as a new step.
    for (qsizetype i = m_latott.size() - 1; i >= 0; --i)
        if (!m_latott.at(i) || !m_latott.at(i)->isVisible())
            m_latott.removeAt(i);
    QWidget* w = QApplication::activeModalWidget();
    // A window already handled is skipped until it hides.
    if (!w || !w->isVisible() || m_latott.contains(w))
        return;
    m_latott << w;
    QString leiras = w->windowTitle();
    if (auto* m = qobject_cast<QMessageBox*>(w))
        leiras += QStringLiteral(": ") + m->text();
    naplo << leiras;
    // inherits also matches base classes, so a step may name a base class.
    if (m_lepesek.isEmpty() || !w->inherits(m_lepesek.first().osztaly.toLatin1().constData())) {
        hibak << QStringLiteral("váratlan ablak (%1 helyett %2): %3")
                     .arg(m_lepesek.isEmpty() ? QStringLiteral("semmi") : m_lepesek.first().osztaly,
                          QString::fromLatin1(w->metaObject()->className()), leiras);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
        return;
    }
    Lepes l = m_lepesek.takeFirst();

    // Layouts settle once the window is shown.
    QPointer<QWidget> p = w;
    // The timer is tied to w, so a window destroyed within 50 ms never gets its step.
    QTimer::singleShot(50, w, [p, l] {
        kep(p, l.kep);
        l.fv(p);
        // A failed check of the step leaves no window open to wait for.
        if (QTest::currentTestFailed() && p && p->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(p.data()))
                d->reject();
            else
                p->close();
        }
    });
}
