#pragma once

// Stock documents without widgets: intake ("B"), issue ("K") and scrapping
// ("S"). Their titles and the right each kind needs, which commands the
// window offers in which state, the row colours, the list statements, and
// the changes, each through its stored procedure: a new document, a line
// added or removed, posting, reversal, and the partner of an unposted
// document. Posting and reversal run as one transaction that is tried again
// after a deadlock; the procedures themselves refuse a second posting or
// reversal, so two workstations acting on one document at once post it once
// and reverse it once.

#include "Beall.h"

#include <QColor>
#include <QString>
#include <QStringList>

// "Bevétjegy", "Áru kiadás", "Selejtezés"; empty for any other letter.
QString BizonylatCim(const QString& tip);
// Whether the user's rights allow working on documents of the kind:
// bevetelezes for B, kiadas for K, selejtezes for S.
bool BizonylatJog(const QString& tip, const TJog& jog);

// The document numbers users see: the kind letter and the serial number
// padded to seven digits ("B0000012").
QString BizonylatSzam(const QString& tip, int mozgaz);

// What the window offers for its current document.
struct BevetAllapot {
    bool konyveles = false;   // "Könyvelés": unposted
    bool nyomtat = false;     // "Nyomtat": posted
    bool sztorno = false;     // "Sztornó": posted, not reversed
    bool szerkesztes = false; // "Szerkesztés": unposted
    bool sorok = false;       // "Új sor", "Sor törlése" enabled: unposted
};
// The state for a document; without a current document (van false) nothing
// is offered.
BevetAllapot BevetAkcioAllapot(bool van, const QString& konyvelve, const QString& storno);

// The colours of a row of the document list (rows not selected): unposted
// grey on light grey, posted intake blue on light blue, posted scrapping
// magenta on light pink, posted issue the default colours (invalid
// colours); a reversed document keeps its background with red text.
struct BizonylatSzinek {
    QColor szoveg;
    QColor hatter;
};
BizonylatSzinek BizonylatSzin(const QString& tip, const QString& konyvelve, const QString& storno);

// The document list: the documents of the last month, newest first.
QString BevetListaSql();
// The lines of a document with their holders' names, in line order.
QString BevetSorokSql(int mozgas);
// The partners used so far, for the partner question.
QString BevetUgyfelekSql();
QStringList BevetUgyfelek();

// The changes. Each throws DbHiba with the procedure's refusal.
// A new unposted document of the kind; returns its key.
int BizonylatUj(const QString& tip, const QString& ugyfel, const QString& felhasznalo);
void BizonylatSorUj(int mozgas, int gyujto, double db, double ar);
void BizonylatSorTorol(int mozgas, int sor);
void BizonylatKonyvel(int mozgas, const QString& felhasznalo);
void BizonylatSztorno(int mozgas);
// The partner of an unposted document. Refused (Hiba) for a text longer
// than the column and for a document posted meanwhile.
void BizonylatUgyfel(int mozgas, const QString& ugyfel);

// The state of a document as it is now on the server: `konyvelve` and
// `storno` ("N" for a document that does not exist).
struct BizonylatAllapot {
    QString konyvelve = QStringLiteral("N");
    QString storno = QStringLiteral("N");
};
BizonylatAllapot BizonylatAllapotOlvas(int mozgas);
