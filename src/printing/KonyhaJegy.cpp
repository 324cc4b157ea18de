/*
 * Splits the order lines bound for the kitchen into tickets. There is at most one ticket per
 * printer 1 to 4, made only when its profile is available and at least one line is routed to it.
 * KonyhaSorokBetolt reads the lines, with their four port fields, from the sp_rnyom procedure.
 */
#include "KonyhaJegy.h"

#include "KozosDB.h"
#include "Seged.h"

#include <QSqlQuery>

#include <algorithm>

QList<KonyhaJegy> KonyhaJegyek(const QList<KonyhaSor>& sorok, const QString& tulajdonos,
                               const QString& asztalNev,
                               const std::function<bool(int, TNyomtato&)>& profil,
                               const QDateTime& ido)
{
    QList<KonyhaJegy> jegyek;
    // profil fills ny for printer n; a false return skips that printer.
    for (int n = 1; n <= 4; ++n) {
        TNyomtato ny;
        if (!profil(n, ny))
            continue;
        // Above 24 columns the ticket uses the printer's own width and profile and is marked
        // direct. Otherwise it is 24 wide on profile 1. Example: width 32 gives " " + 26-wide name
        // + 5-wide amount = 32, and width 24 gives 1 + 18 + 5.
        const bool szeles = ny.szeles > 24;
        const int w = szeles ? ny.szeles : 24;
        const int nevOszlop = szeles ? ny.szeles - 6 : 18;
        const int megjOszlop = szeles ? ny.szeles - 1 : 23;
        KonyhaJegy j;
        j.nyomtato = n;
        j.profil = szeles ? n : 1;
        j.direkt = szeles;
        j.sorok << Kozepre(tulajdonos, w) << QString()
                << Kozepre(QStringLiteral("Asztal: ") + asztalNev, w) << QString();
        const QString jel = QString::number(n);
        bool van = false;
        for (const KonyhaSor& s : sorok) {
            // A line goes to printer n when any of its four port fields equals n as text, such as
            // "2".
            if (!std::count(s.port.begin(), s.port.end(), jel))
                continue;
            van = true;
            QString sor = QStringLiteral(" ") + BalraIgazit(s.cikkszam_nev, nevOszlop);
            JobbraHozzafuz(sor, SzamSzoveg(s.db), 5, true);
            j.sorok << sor;
            j.sorok << QStringLiteral(" ") + BalraIgazit(s.megjegyzes, megjOszlop);
        }
        // A printer with no routed lines gets no ticket, so a header alone is never printed.
        if (!van)
            continue;
        j.sorok << QString() << DatumFormat(ido, QStringLiteral("yyyy.mmmm.dd hh:mm:ss"));
        jegyek << j;
    }
    return jegyek;
}

QList<KonyhaSor> KonyhaSorokBetolt(int asztal)
{
    QSqlQuery q =
        SqlNyit(QStringLiteral("CALL sp_rnyom(") + QString::number(asztal) + QStringLiteral(");"));
    QList<KonyhaSor> sorok;
    while (q.next()) {
        KonyhaSor s;
        s.cikkszam_nev = Szoveg(q.value(QStringLiteral("cikkszam_nev")));
        s.db = Szam(q.value(QStringLiteral("db")));
        s.megjegyzes = Szoveg(q.value(QStringLiteral("megjegyzes")));
        // The port values are trimmed so that padded text still matches the printer number.
        for (int i = 0; i < 4; ++i)
            s.port[size_t(i)] = Szoveg(q.value(QStringLiteral("port%1").arg(i + 1))).trimmed();
        sorok << s;
    }
    return sorok;
}
