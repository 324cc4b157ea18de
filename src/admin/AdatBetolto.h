#pragma once

// The running half of a data restore: the statements of a checked data
// backup ("TRUNCATE t" and "INSERT [IGNORE] INTO t ... VALUES ...") sent on
// the client handle of the restore's own connection, inside the one
// transaction the caller holds.
//
// What makes it quick, without giving up what the restore promises:
// - A statement is sent without waiting for its answer; the next one is
//   read from the file and made ready while the server runs it, and the
//   answer (error, warnings) is taken before the next is sent.
// - The consecutive INSERT statements of one table of a sealed backup (the
//   format this program writes, its count and CRC checked) are joined into
//   statements of up to about 1 MB: one round trip and one parse for
//   thousands of rows instead of one for every hundred.
// - Windows-1250 bytes go to the server as they are, with the connection's
//   character set switched to cp1250 for the pass (and back afterwards).
// - The server's warnings are read only when it reports some.
// TRUNCATE runs as DELETE (TRUNCATE would commit at once), and INSERT
// IGNORE as INSERT: a duplicate row is an error of the whole restore either
// way (a warning is one too), and the server names it. The session keeps
// unique_checks and foreign_key_checks on: with them off InnoDB loads an
// empty table through sort buffers, which measured about twice the server
// time of plain inserts for a million order lines.
//
// Any error or warning of the server throws DbHiba with the server's text
// and the line (or lines) of the statement in the file; the caller's
// transaction then rolls everything back. The caller ends the loader before
// the transaction ends: its destructor waits for a statement still running
// and switches the character set back.

#include <QByteArray>
#include <QSet>
#include <QString>

struct st_mysql;

class AdatBetolto
{
public:
    // ansi: the file is Windows-1250 (else UTF-8). osszevon: a sealed backup
    // of this program, whose INSERT statements may be joined. nezetek:
    // views, whose lines older backups held and which are passed over.
    AdatBetolto(st_mysql* h, bool ansi, bool osszevon, QSet<QString> nezetek);
    ~AdatBetolto();

    AdatBetolto(const AdatBetolto&) = delete;
    AdatBetolto& operator=(const AdatBetolto&) = delete;

    // "TRUNCATE tabla" of line `sor`.
    void csonkit(const QString& tabla, int sor);
    // An INSERT into `tabla` starting on line `sor`.
    void beszur(const QString& tabla, const QByteArray& utasitas, int sor);
    // Sends what is still held back and takes the last answer. Call before
    // the transaction ends.
    void vege();
    // Drops what is held back and waits for a statement still running
    // (its answer unread): after a failure, before the rollback.
    void elvet() noexcept;

private:
    // Sends a statement; the answer of the one before is taken first.
    void kuld(const QByteArray& sql, int sor, int utolsoSor);
    // Takes the answer of the statement sent last.
    void befejez();
    QString szoveg(const char* bajtok) const;
    QString szoveg(const QByteArray& bajtok) const;

    st_mysql* m_h;
    bool m_ansi;
    bool m_osszevon;
    QSet<QString> m_nezetek;
    // The INSERT being joined: its head up to "VALUES", its text, and the
    // lines of the file it came from.
    QByteArray m_fej;
    QByteArray m_gyujto;
    int m_elsoSor = 0;
    int m_utolsoSor = 0;
    // The statement whose answer is not read yet: its lines and beginning.
    bool m_folyo = false;
    QString m_hol;
    QByteArray m_utasitas;
};
