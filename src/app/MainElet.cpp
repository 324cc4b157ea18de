// The main window's start-up steps, showing and closing.

#include "Main.h"

#include "AkcioTar.h"
#include "AsztalModell.h"
#include "Beall.h"
#include "EloOszlop.h"
#include "HibaKezeles.h"
#include "Kapcsolat.h"
#include "KeresoMezo.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "SegedUI.h"
#include "Sugo.h"
#include "Uzenetek.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolTip>
#include <stdexcept>

// --- Start-up, showing and closing -----------------------------------------------

bool Tfrm_Main::indit()
{
    // The exit flag is cleared before the start-up steps run. A failed run sets it again through
    // kilepesBeallit, and the show and activation handlers then close the window instead of laying
    // it out.
    m_kilepes = false;
    Inditas inditas(*this, m_horgok);
    // When futtat returns false, start-up did not finish: the window is marked for closing and
    // indit reports false to its caller.
    if (!inditas.futtat()) {
        kilepesBeallit();
        return false;
    }
    // Autosave is started only after a complete start-up.
    autoMentesIndit();
    return true;
}

void Tfrm_Main::kilepesBeallit()
{
    // The flag also makes closeEvent skip saving the ini, the autosave exit step and closing the
    // connection.
    m_kilepes = true;
    m_zaroIdozito.start();
}

void Tfrm_Main::jogokAlkalmaz()
{
    m_akciok->jogok(Jog);
}

void Tfrm_Main::felhasznaloKiir()
{
    // The user's name goes to the third status panel (index 2); the first holds the hints (see
    // event).
    m_statusz[2]->setText(QStringLiteral("Felhasználó: ") + Jog.felhasznalo);
}

void Tfrm_Main::TulajdonosOlvas()
{
    TulajdonosRekordOlvas(Beall);
    setWindowTitle(QStringLiteral("Vexlo.F V") + ProgramVerzio + QStringLiteral(": [") +
                   Beall.tulajdonos + QLatin1Char(']'));
}

void Tfrm_Main::BeallitOlvas()
{
    BeallitRekordOlvas(Beall);
    // The registry's current state is read, only the two row flags are changed and the whole state
    // is applied back, so every other flag keeps its value.
    AkcioAllapot a = m_akciok->allapot();
    a.kedvsor = Beall.kedvsor;
    a.szervsor = Beall.szervsor;
    m_akciok->alkalmaz(a);
    AllapotFrissit();
}

void Tfrm_Main::indulasiBeallitasok()
{
    m_ulesPanel->setVisible(Beall.vanbeleptetes);
    AkcioAllapot a = m_akciok->allapot();
    // The bonus commands depend on a positive bonus item id; the homepage and mail commands depend
    // on non-empty addresses.
    a.bonusz = Beall.bonuszcikkazon > 0;
    a.adossag = Beall.vanadossag;
    a.honlap = !KeszitoHonlapUrl().isEmpty();
    a.email = !KeszitoLevelUrl().isEmpty();
    a.dokumentacio = DokumentacioVan();
    a.ujdonsag = UjdonsagVan();
    m_akciok->alkalmaz(a);
}

void Tfrm_Main::listakNyit()
{
    m_asztalModell->nyit();
    asztalOszlopok();
    // The first service point is selected only when the list has rows. A negative column index for
    // "asztal_nev" falls back to column 0.
    if (m_asztalModell->rowCount() > 0)
        m_asztalRacs->setCurrentIndex(m_asztalModell->index(
            0, std::max(0, m_asztalModell->oszlop(QStringLiteral("asztal_nev")))));
    // The reservation column is filled for the current service point and today's date.
    m_eloOszlop->EloToltes(m_asztal, QDate::currentDate());
    ComboFeltolt(m_kereso, QStringLiteral("SELECT asztal_nev FROM asztal ORDER BY 1;"));
}

void Tfrm_Main::tippekBeallit()
{
    QPalette p = QToolTip::palette();
    p.setColor(QPalette::ToolTipBase, QColor(255, 218, 181));
    p.setColor(QPalette::ToolTipText, QColor(Qt::black));
    QToolTip::setPalette(p);
}

bool Tfrm_Main::event(QEvent* e)
{
    // The hints of the actions and controls go to the first status panel,
    // which is emptied when there is none.
    if (e->type() == QEvent::StatusTip) {
        m_statusz[0]->setText(static_cast<QStatusTipEvent*>(e)->tip());
        // Returning true keeps QMainWindow's default handling from also showing the tip.
        return true;
    }
    return QMainWindow::event(e);
}

void Tfrm_Main::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Only the first show lays out the window. Later shows, after minimising for example, keep the
    // size the user left.
    if (m_megjelent)
        return;
    m_megjelent = true;
    elsoMegjelenes();
}

void Tfrm_Main::elsoMegjelenes()
{
    // After a failed start-up the closing timer is restarted instead of laying out the window.
    if (m_kilepes) {
        m_zaroIdozito.start();
        return;
    }
    const QRect terulet = MunkaTerulet();
    if (Beall.TeljesKep) {
        // QRect's right() and bottom() are inclusive, so +1 gives the size. A work area from 0 to
        // 1919 across yields a width of 1920.
        setGeometry(0, 0, terulet.right() + 1, terulet.bottom() + 1);
    } else {
        // These defaults go to MeretOlvas by reference. MeretIllesztes then fits the rectangle to
        // the work area's size.
        int bal = 10, fent = 10, szeles = 1053, magas = 598;
        MeretOlvas(objectName(), bal, fent, szeles, magas);
        const QRect r = MeretIllesztes(QRect(bal, fent, szeles, magas), terulet.right() + 1,
                                       terulet.bottom() + 1);
        resize(r.size());
        move(r.topLeft());
    }
    m_kereso->setFocus();
    m_kereso->lineEdit()->selectAll();
    QFont f = font();
    f.setPointSize(Beall.BetuMeret);
    setFont(f);
    m_horgok.logo();
    m_eletIdozito.start();
}

void Tfrm_Main::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // A window marked for closing closes once it becomes active. The zero-delay single shot runs
    // close after this handler has returned.
    if (e->type() == QEvent::ActivationChange && m_kilepes && isActiveWindow())
        QTimer::singleShot(0, this, &QWidget::close);
}

void Tfrm_Main::IniMent()
{
    BeallIniIr(Beall);
    // The size is stored only in windowed mode and only after the first show, when the geometry is
    // the one the user set.
    if (!Beall.TeljesKep && m_megjelent) {
        // A maximised or minimised window stores its restored geometry, not the full-screen or
        // iconised one.
        const QRect g = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
        MeretIr(objectName(), g.x(), g.y(), g.width(), g.height());
    }
}

void Tfrm_Main::closeEvent(QCloseEvent* e)
{
    m_eletIdozito.stop();
    m_zaroIdozito.stop();
    // On an exit after a failed start-up, saving the ini, the autosave exit and closing the
    // connection are all skipped.
    if (!m_kilepes) {
        HibaKezel(this, [this] { IniMent(); });
        autoMentesKilepes();
        try {
            Kapcsolat::foBezar();
        } catch (...) {
            // Errors while closing the connection are of no interest now.
        }
    }
    // The close is accepted and bezarult is emitted on both paths.
    e->accept();
    emit bezarult();
}
