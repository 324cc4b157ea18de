#pragma once

// The running half of a data restore: the statements of a checked data
// backup ("TRUNCATE t" and "INSERT [IGNORE] INTO t ... VALUES ...") sent on
// the client handle of the restore's own connection, inside the one
// transaction the caller holds.
//
// What makes it quick, without giving up what the restore promises:
// - TRUNCATE runs as DELETE (TRUNCATE would commit at once), and only when
//   the table holds a row: an empty table stays untouched, so that its
//   first INSERT finds it empty and InnoDB loads it under one table lock
//   with one undo record instead of one per row. A rollback still empties
//   it again.
// - INSERT IGNORE runs as INSERT. A duplicate row or a value the table
//   cannot hold is an error of the whole restore either way (a warning is
//   one too); without IGNORE InnoDB may take the quick path above.
// - Where the database has no unique secondary index and no foreign key,
//   the session runs with unique_checks and foreign_key_checks off, which
//   InnoDB wants for the quick path; primary keys are checked all the same.
// - The consecutive INSERT statements of one table of a sealed backup (the
//   format this program writes, its count and CRC checked) are joined into
//   statements of up to about 1 MB: one round trip for thousands of rows.
// - Windows-1250 bytes go to the server as they are, with the connection's
//   character set switched to cp1250 for the pass (and back afterwards).
// - The server's warnings are read only when it reports some.
//
// Any error or warning of the server throws DbHiba with the server's text,
// the line (or lines) of the statement in the file and `vege`; the caller's
// transaction then rolls everything back.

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
    AdatBetolto(st_mysql* h, bool ansi, bool osszevon, QSet<QString> nezetek, QString vege);
    ~AdatBetolto();

    AdatBetolto(const AdatBetolto&) = delete;
    AdatBetolto& operator=(const AdatBetolto&) = delete;

    // Turns unique and foreign key checks off for the session when the
    // database has neither unique secondary indexes nor foreign keys.
    // Returns whether it did.
    bool ellenorzesKi();

    // "TRUNCATE tabla" of line `sor`.
    void csonkit(const QString& tabla, int sor);
    // An INSERT into `tabla` starting on line `sor`.
    void beszur(const QString& tabla, const QByteArray& utasitas, int sor);
    // Sends what is still held back. Call before the transaction ends.
    void vege();

private:
    void kuld(const QByteArray& sql, int sor, int utolsoSor);
    bool vanSor(const QString& tabla);
    QString szoveg(const char* bajtok) const;
    QString szoveg(const QByteArray& bajtok) const;

    st_mysql* m_h;
    bool m_ansi;
    bool m_osszevon;
    QSet<QString> m_nezetek;
    QString m_vege;
    // The INSERT being joined: its head up to "VALUES", its text, and the
    // lines of the file it came from.
    QByteArray m_fej;
    QByteArray m_gyujto;
    int m_elsoSor = 0;
    int m_utolsoSor = 0;
};
