#include "AdatBetolto.h"

#include "Ansi.h"
#include "DbHiba.h"

#include <QStringList>
#include <mysql.h>

namespace
{

// The longest statement made by joining; far below the server's
// max_allowed_packet (16 MB on MariaDB, 64 MB on MySQL 8).
constexpr qsizetype legfeljebb = 1 << 20;

inline bool ures(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Skips white space from i; the index of the next other byte.
qsizetype atlep(const QByteArray& u, qsizetype i)
{
    while (i < u.size() && ures(u.at(i)))
        ++i;
    return i;
}

bool szoE(const QByteArray& u, qsizetype i, const char* szo)
{
    const qsizetype n = qstrlen(szo);
    return i + n < u.size() && qstrnicmp(u.constData() + i, szo, n) == 0 && ures(u.at(i + n));
}

// "INSERT IGNORE INTO ..." as "INSERT INTO ..."; other text as it is.
QByteArray ignoreNelkul(const QByteArray& u)
{
    if (!szoE(u, 0, "INSERT"))
        return u;
    const qsizetype i = atlep(u, 6);
    if (!szoE(u, i, "IGNORE"))
        return u;
    return QByteArrayLiteral("INSERT ") + u.mid(atlep(u, i + 6));
}

// Where the rows of "INSERT INTO t (columns) VALUES rows" begin; -1 for any
// other form.
qsizetype sorokEleje(const QByteArray& u)
{
    const qsizetype nyit = u.indexOf('(');
    if (nyit < 0)
        return -1;
    const qsizetype zar = u.indexOf(')', nyit);
    if (zar < 0)
        return -1;
    const qsizetype v = atlep(u, zar + 1);
    if (!szoE(u, v, "VALUES"))
        return -1;
    const qsizetype s = atlep(u, v + 6);
    return s < u.size() && u.at(s) == '(' ? s : -1;
}

QString sorok(int elso, int utolso)
{
    return elso == utolso ? QStringLiteral(" (") + QString::number(elso) + QStringLiteral(". sor)")
                          : QStringLiteral(" (") + QString::number(elso) + QStringLiteral("–") +
                                QString::number(utolso) + QStringLiteral(". sor)");
}

} // namespace

AdatBetolto::AdatBetolto(st_mysql* h, bool ansi, bool osszevon, QSet<QString> nezetek)
    : m_h(h), m_ansi(ansi), m_osszevon(osszevon), m_nezetek(std::move(nezetek))
{
    // The bytes of a Windows-1250 file go as they are; the server converts.
    if (m_ansi && mysql_set_character_set(m_h, "cp1250") != 0)
        throw DbHiba(QString::fromUtf8(mysql_error(m_h)), QStringLiteral("SET NAMES cp1250"),
                     int(mysql_errno(m_h)));
}

AdatBetolto::~AdatBetolto()
{
    elvet();
    // Qt's driver reads and writes the connection in UTF-8.
    if (m_ansi)
        mysql_set_character_set(m_h, "utf8mb4");
}

QString AdatBetolto::szoveg(const char* bajtok) const
{
    return szoveg(QByteArray(bajtok ? bajtok : ""));
}

QString AdatBetolto::szoveg(const QByteArray& bajtok) const
{
    return m_ansi ? AnsiSzoveg(bajtok) : QString::fromUtf8(bajtok);
}

void AdatBetolto::csonkit(const QString& tabla, int sor)
{
    vege();
    if (m_nezetek.contains(tabla))
        return;
    // TRUNCATE would commit at once; DELETE stays inside the transaction.
    kuld(QByteArrayLiteral("DELETE FROM `") + tabla.toUtf8() + '`', sor, sor);
}

void AdatBetolto::beszur(const QString& tabla, const QByteArray& utasitas, int sor)
{
    if (m_nezetek.contains(tabla)) {
        vege();
        return;
    }
    const QByteArray u = ignoreNelkul(utasitas);
    const qsizetype s = m_osszevon ? sorokEleje(u) : -1;
    if (s < 0) {
        vege();
        kuld(u, sor, sor);
        return;
    }
    if (!m_gyujto.isEmpty() &&
        (m_fej.size() != s || !u.startsWith(m_fej) || m_gyujto.size() + u.size() - s > legfeljebb))
        vege();
    if (m_gyujto.isEmpty()) {
        m_fej = u.left(s);
        m_gyujto = u;
        m_gyujto.reserve(legfeljebb + u.size());
        m_elsoSor = sor;
    } else {
        m_gyujto.append(",\r\n", 3);
        m_gyujto.append(u.constData() + s, u.size() - s);
    }
    // A joined statement names the lines from its first to its last.
    m_utolsoSor = sor + int(u.count('\n'));
}

void AdatBetolto::vege()
{
    if (!m_gyujto.isEmpty()) {
        const QByteArray sql = std::move(m_gyujto);
        m_gyujto = QByteArray();
        m_fej.clear();
        kuld(sql, m_elsoSor, m_utolsoSor);
    }
    befejez();
}

void AdatBetolto::elvet() noexcept
{
    m_gyujto.clear();
    m_fej.clear();
    if (m_folyo) {
        m_folyo = false;
        mysql_read_query_result(m_h);
    }
}

void AdatBetolto::kuld(const QByteArray& sql, int sor, int utolsoSor)
{
    befejez();
    m_hol = sor > 0 ? sorok(sor, utolsoSor) : QString();
    m_utasitas = sql.left(2000);
    if (mysql_send_query(m_h, sql.constData(), static_cast<unsigned long>(sql.size())) != 0)
        throw DbHiba(szoveg(mysql_error(m_h)) + m_hol, szoveg(m_utasitas), int(mysql_errno(m_h)));
    m_folyo = true;
}

void AdatBetolto::befejez()
{
    if (!m_folyo)
        return;
    m_folyo = false;
    if (mysql_read_query_result(m_h) != 0)
        throw DbHiba(szoveg(mysql_error(m_h)) + m_hol, szoveg(m_utasitas), int(mysql_errno(m_h)));
    if (mysql_warning_count(m_h) == 0)
        return;
    // The warnings of the statement, read before anything else runs.
    QStringList l;
    if (mysql_real_query(m_h, "SHOW WARNINGS LIMIT 5", 21) == 0) {
        if (MYSQL_RES* r = mysql_store_result(m_h)) {
            while (MYSQL_ROW s = mysql_fetch_row(r))
                l.append(szoveg(s[2]) + QStringLiteral(" (") + szoveg(s[1]) + QLatin1Char(')'));
            mysql_free_result(r);
        }
    }
    throw DbHiba(QStringLiteral("A szerver figyelmeztetett: ") + l.join(QStringLiteral("; ")) +
                     m_hol,
                 szoveg(m_utasitas));
}
