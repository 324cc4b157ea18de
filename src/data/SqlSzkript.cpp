/*
 * Splits an SQL script into single statements and runs them. SzkriptDarabolo is a streaming
 * splitter: etet appends a piece of bytes and feldolgoz scans them with a small state machine
 * (normal text, quote, line comment, block comment), counting lines, honouring DELIMITER lines and
 * handing each finished statement with its first line to the m_kimenet callback through kiad. vege
 * must follow the last piece; it flushes what waited and reports an unclosed quote, comment or
 * statement. After hibaJelez records an error, etet and vege return false without reading more.
 * SqlSzkript::elemez drives the splitter over a whole text, betolt reads a file into it, and
 * futtat executes the collected statements in order.
 */
#include "SqlSzkript.h"

#include "Ansi.h"
#include "DbHiba.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstring>

namespace
{

// The six characters isspace() accepts in the C locale, tested directly so the result does not
// depend on the current locale.
inline bool ures(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

// Appends the line as " (N. sor)", drops unread input and the half-built statement, and returns
// false so callers can write `return hibaJelez(...)`; the non-empty m_hiba then blocks every later
// etet and vege.
bool SzkriptDarabolo::hibaJelez(const QString& uzenet, int sor)
{
    m_hiba = uzenet + QStringLiteral(" (") + QString::number(sor) + QStringLiteral(". sor)");
    m_hibaSor = sor;
    m_be.clear();
    m_utasitas.clear();
    return false;
}

// A statement of only whitespace, such as the gap in ";;" or a plain comment before the delimiter,
// is dropped. Clearing m_tartalom lets the next non-blank byte set a fresh m_kezdoSor.
void SzkriptDarabolo::kiad()
{
    const QByteArray u = m_utasitas.trimmed();
    if (!u.isEmpty() && m_kimenet)
        m_kimenet(u, m_kezdoSor);
    m_utasitas.clear();
    m_tartalom = false;
}

// A piece may be cut anywhere, even inside a quote, a comment marker or a delimiter; bytes that
// cannot yet be decided stay in m_be for the next call.
bool SzkriptDarabolo::etet(const char* adat, qsizetype n)
{
    if (!m_hiba.isEmpty())
        return false;
    m_be.append(adat, n);
    return feldolgoz(false);
}

// With utolso nothing waits any more, so the state left over tells how the script ended. Text with
// content after the last delimiter is an error, not a statement: "SELECT 1" alone gives
// "Befejezetlen utasítás a szkript végén (1. sor)".
bool SzkriptDarabolo::vege()
{
    if (!m_hiba.isEmpty())
        return false;
    if (!feldolgoz(true))
        return false;
    switch (m_allapot) {
    case Allapot::Idezet:
        return hibaJelez(QStringLiteral("Lezáratlan idézet"), m_nyitoSor);
    case Allapot::BlokkMegjegyzes:
        return hibaJelez(QStringLiteral("Lezáratlan megjegyzés"), m_nyitoSor);
    default:
        break;
    }
    if (m_tartalom)
        return hibaJelez(QStringLiteral("Befejezetlen utasítás a szkript végén"), m_kezdoSor);
    return true;
}

// Works through m_be as far as the bytes decide; what needs bytes not yet
// fed (a "--" at the end of a piece, a delimiter cut in two) stays for the
// next piece. With utolso the input has ended and everything is decided.
//
// The bytes of a statement are copied into m_utasitas in spans, not one by
// one: `fuggo` is where the bytes not yet copied begin. A span ends where
// something is left out (a comment, a DELIMITER line), at a statement's end
// and at the end of the piece.
bool SzkriptDarabolo::feldolgoz(bool utolso)
{
    const char* t = m_be.constData();
    const qsizetype n = m_be.size();
    qsizetype i = 0;
    qsizetype fuggo = 0;
    // Copies t[fuggo, eddig) into the statement; every skipped part either calls this first or
    // moves fuggo past itself, so skipped bytes never reach m_utasitas.
    const auto atvisz = [&](qsizetype eddig) {
        if (eddig > fuggo)
            m_utasitas.append(t + fuggo, eddig - fuggo);
        fuggo = eddig;
    };
    // Bytes that need a closer look in the normal state; any other byte is
    // passed over in runs.
    bool kulonleges[256];
    // Rebuilt whenever the delimiter changes: its first byte must stop a run, so after "DELIMITER
    // $$" a '$' is looked at. 'D' and 'd' are special only for spotting DELIMITER lines.
    auto tablaEpit = [&] {
        std::fill(std::begin(kulonleges), std::end(kulonleges), false);
        for (const char k : {'\n', '\'', '"', '`', '#', '-', '/', 'D', 'd'})
            kulonleges[static_cast<unsigned char>(k)] = true;
        kulonleges[static_cast<unsigned char>(m_hatarolo.at(0))] = true;
    };
    tablaEpit();

    while (i < n) {
        const char c = t[i];
        switch (m_allapot) {
        // Quoted bytes are not copied one by one; fuggo stays put, so they join the span copied at
        // the next atvisz.
        case Allapot::Idezet: {
            // A run up to the next quote, backslash or line end.
            qsizetype k = i;
            while (k < n && t[k] != m_idezo && t[k] != '\\' && t[k] != '\n')
                ++k;
            if (k > i) {
                m_sorElejen = false;
                i = k;
                continue;
            }
            if (c == '\n') {
                ++m_sor;
                m_sorElejen = true;
                ++i;
            } else if (c == '\\' && m_idezo != '`') {
                if (i + 1 >= n) {
                    if (!utolso)
                        goto varakozas;
                    ++i;
                    continue;
                }
                if (t[i + 1] == '\n') {
                    ++m_sor;
                    m_sorElejen = true;
                } else {
                    m_sorElejen = false;
                }
                i += 2;
            } else {
                m_sorElejen = false;
                ++i;
                if (c == m_idezo)
                    m_allapot = Allapot::Normal;
            }
            continue;
        }
        case Allapot::SorMegjegyzes: {
            // Left out up to the line end (which the normal state reads).
            const char* v = static_cast<const char*>(memchr(t + i, '\n', size_t(n - i)));
            const qsizetype k = v ? v - t : n;
            if (k > i)
                m_sorElejen = false;
            i = fuggo = k;
            if (v)
                m_allapot = Allapot::Normal;
            continue;
        }
        case Allapot::BlokkMegjegyzes: {
            if (c == '*') {
                if (i + 1 >= n) {
                    if (!utolso)
                        goto varakozas;
                } else if (t[i + 1] == '/') {
                    // An executable comment stays as it is; another one
                    // becomes a space.
                    if (!m_vegrehajtando) {
                        m_utasitas.append(' ');
                        fuggo = i + 2;
                    }
                    m_sorElejen = false;
                    m_allapot = Allapot::Normal;
                    i += 2;
                    continue;
                }
            }
            if (c == '\n') {
                ++m_sor;
                m_sorElejen = true;
            } else if (c != ' ' && c != '\t') {
                m_sorElejen = false;
            }
            ++i;
            if (!m_vegrehajtando)
                fuggo = i;
            continue;
        }
        case Allapot::Normal:
            break;
        }

        // The normal state.
        if (!kulonleges[static_cast<unsigned char>(c)]) {
            qsizetype k = i;
            while (k < n && !kulonleges[static_cast<unsigned char>(t[k])]) {
                const char d = t[k];
                if (d != ' ' && d != '\t') {
                    m_sorElejen = false;
                    if (!m_tartalom && !ures(d)) {
                        m_kezdoSor = m_sor;
                        m_tartalom = true;
                    }
                }
                ++k;
            }
            i = k;
            continue;
        }

        // A DELIMITER command stands on its own line between statements.
        if (!m_tartalom && m_sorElejen && (c == 'D' || c == 'd')) {
            const char* v = static_cast<const char*>(memchr(t + i, '\n', size_t(n - i)));
            if (!v && !utolso)
                goto varakozas;
            const qsizetype sorVege = v ? v - t : n;
            if (sorVege - i > 9 && qstrnicmp(t + i, "DELIMITER", 9) == 0 &&
                (t[i + 9] == ' ' || t[i + 9] == '\t')) {
                const QByteArray uj = QByteArray(t + i + 9, sorVege - i - 9).simplified();
                const QByteArray elso = uj.left(uj.indexOf(' ') < 0 ? uj.size() : uj.indexOf(' '));
                if (elso.isEmpty())
                    return hibaJelez(QStringLiteral("Hiányzó határoló a DELIMITER után"), m_sor);
                m_hatarolo = elso;
                m_voltHatarolo = true;
                tablaEpit();
                m_utasitas.clear();
                m_tartalom = false;
                m_sorElejen = false;
                i = fuggo = sorVege;
                continue;
            }
        }

        if (c == '\n') {
            ++m_sor;
            m_sorElejen = true;
            ++i;
            continue;
        }

        // m_nyitoSor keeps the quote's line for the unclosed-quote message.
        if (c == '\'' || c == '"' || c == '`') {
            if (!m_tartalom)
                m_kezdoSor = m_sor;
            m_tartalom = true;
            m_nyitoSor = m_sor;
            m_idezo = c;
            m_allapot = Allapot::Idezet;
            m_sorElejen = false;
            ++i;
            continue;
        }

        if (c == '#') {
            atvisz(i);
            m_allapot = Allapot::SorMegjegyzes;
            continue;
        }
        // "--" starts a comment only when followed by whitespace or the end of input, so "x--1"
        // stays an expression; fewer than three bytes left means waiting.
        if (c == '-') {
            if (i + 2 >= n && !utolso)
                goto varakozas;
            if (i + 1 < n && t[i + 1] == '-' && (i + 2 >= n || ures(t[i + 2]))) {
                atvisz(i);
                m_allapot = Allapot::SorMegjegyzes;
                continue;
            }
        }
        if (c == '/') {
            if (i + 3 >= n && !utolso)
                goto varakozas;
            if (i + 1 < n && t[i + 1] == '*') {
                m_vegrehajtando = i + 2 < n && (t[i + 2] == '!' ||
                                                (t[i + 2] == 'M' && i + 3 < n && t[i + 3] == '!'));
                m_nyitoSor = m_sor;
                m_allapot = Allapot::BlokkMegjegyzes;
                m_sorElejen = false;
                if (m_vegrehajtando) {
                    if (!m_tartalom)
                        m_kezdoSor = m_sor;
                    m_tartalom = true;
                } else {
                    atvisz(i);
                    fuggo = i + 2;
                }
                i += 2;
                continue;
            }
        }

        // All bytes of the delimiter must match; with "$$" and a piece ending in "$", i + h > n
        // and the scan waits.
        if (c == m_hatarolo.at(0)) {
            const qsizetype h = m_hatarolo.size();
            if (i + h > n && !utolso)
                goto varakozas;
            if (i + h <= n && memcmp(t + i, m_hatarolo.constData(), size_t(h)) == 0) {
                atvisz(i);
                kiad();
                m_sorElejen = false;
                i = fuggo = i + h;
                continue;
            }
        }

        if (c != ' ' && c != '\t')
            m_sorElejen = false;
        if (!m_tartalom && !ures(c)) {
            m_kezdoSor = m_sor;
            m_tartalom = true;
        }
        ++i;
    }
// Copies the pending span and removes the consumed bytes; the rest of m_be is scanned again with
// the next piece, and fuggo restarts at 0 on that call.
varakozas:
    atvisz(i);
    m_be.remove(0, i);
    return true;
}

// The whole text is fed as one UTF-8 piece. On any error the statement list is emptied, so a
// script yields either all its statements or none, with the message and line copied over.
SqlSzkript SqlSzkript::elemez(const QString& t)
{
    SqlSzkript ki;
    SzkriptDarabolo d([&ki](const QByteArray& u, int sor) {
        ki.m_utasitasok.append({QString::fromUtf8(u), sor});
    });
    if (!d.etet(t.toUtf8()) || !d.vege()) {
        ki.m_utasitasok.clear();
        ki.m_hiba = d.hiba();
        ki.m_hibaSor = d.hibaSor();
    }
    return ki;
}

SqlSzkript SqlSzkript::betolt(const QString& fajl)
{
    QFile f(fajl);
    // The error carries the path and the device's own error string; no statements are collected.
    if (!f.open(QIODevice::ReadOnly)) {
        SqlSzkript ki;
        ki.m_hiba = QStringLiteral("A fájl nem olvasható: ") + fajl + QStringLiteral(": ") +
                    f.errorString();
        return ki;
    }
    return elemez(FajlSzoveg(f.readAll()));
}

// Each statement runs in its own forward-only query, in order, and stops at the first failure;
// this method opens no transaction, so statements that already ran stay run. haladas gets (done,
// total) after each success, e.g. (3, 10).
void SqlSzkript::futtat(QSqlDatabase db, const std::function<void(int, int)>& haladas) const
{
    if (!ervenyes())
        throw DbHiba(m_hiba);
    if (!db.isValid() || !db.isOpen())
        throw DbHiba(QStringLiteral("Nincs nyitott adatbázis-kapcsolat."));
    const int darab = int(m_utasitasok.size());
    for (int k = 0; k < darab; ++k) {
        const Utasitas& u = m_utasitasok.at(k);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(u.szoveg)) {
            // The driver's message and code are kept, the statement's first line is appended, and
            // the statement text travels with the exception.
            const DbHiba h = DbHiba::driverbol(q.lastError(), u.szoveg);
            throw DbHiba(h.uzenet() + QStringLiteral(" (") + QString::number(u.sor) +
                             QStringLiteral(". sor)"),
                         u.szoveg, h.kod());
        }
        if (haladas)
            haladas(k + 1, darab);
    }
}
