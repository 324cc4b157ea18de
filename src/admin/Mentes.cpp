/*
 * Writes database backups as plain files or zip archives and suggests and remembers the folder
 * they go to. BiztonsagiMentes takes a temporary name beside the target from ideiglenesNev and
 * opens its own named connection. AdatMentesIr then writes either straight into that file or,
 * through zipIr, into one deflated archive member. The connection is closed and athelyez puts the
 * finished file in place of the target. On any failure the temporary file is removed and the
 * exception passes on, so the target is left as it was. ZipKeszit packs an existing file the same
 * way.
 */
#include "Mentes.h"

#include "DbHiba.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "MentesFormatum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

namespace
{

const QString iniSzakasz = QStringLiteral("frm_Adatbazis");
const QString iniKulcs = QStringLiteral("MentesMappa");

// A fresh name beside the target; the caller removes or renames it.
QString ideiglenesNev(const QString& cel)
{
    const QFileInfo info(cel);
    if (!QFileInfo(info.absolutePath()).isDir())
        throw Hiba(QStringLiteral("A mappa nem létezik: ") +
                   QDir::toNativeSeparators(info.absolutePath()));
    // QTemporaryFile replaces the XXXXXX with unique characters, so a target "a.zip" gets
    // "a.zip.<six characters>.part" in the same folder; auto-remove is off so the empty file
    // outlives t and holds the name.
    QTemporaryFile t(info.absoluteFilePath() + QStringLiteral(".XXXXXX.part"));
    t.setAutoRemove(false);
    if (!t.open())
        throw Hiba(QStringLiteral("A mentés nem írható: ") + QDir::toNativeSeparators(cel) +
                   QStringLiteral(": ") + t.errorString());
    const QString nev = t.fileName();
    t.close();
    return nev;
}

// Puts the finished file in place of the target.
void athelyez(const QString& ideiglenes, const QString& cel)
{
    // QFile::rename does not overwrite an existing file, so the old target is removed first;
    // between the two calls no file stands at the target.
    if (QFile::exists(cel) && !QFile::remove(cel))
        throw Hiba(QDir::toNativeSeparators(cel) +
                   QStringLiteral(": a régi fájl nem írható felül"));
    if (!QFile::rename(ideiglenes, cel))
        throw Hiba(QDir::toNativeSeparators(cel) + QStringLiteral(": a mentés nem nevezhető át"));
}

// Writes through iro into a new archive at utvonal, member tagNev.
void zipIr(const QString& utvonal, const QString& tagNev,
           const std::function<void(QIODevice&)>& iro)
{
    QuaZip zip(utvonal);
    if (!zip.open(QuaZip::mdCreate))
        throw ArchivHiba(QDir::toNativeSeparators(utvonal) +
                         QStringLiteral(": az archívum nem hozható létre (") +
                         QString::number(zip.getZipError()) + QLatin1Char(')'));
    QuaZipFile ki(&zip);
    QuaZipNewInfo info(tagNev);
    // The member gets the current time; Z_BEST_COMPRESSION trades speed for size.
    info.dateTime = QDateTime::currentDateTime();
    if (!ki.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_BEST_COMPRESSION))
        throw ArchivHiba(QDir::toNativeSeparators(utvonal) +
                         QStringLiteral(": az archívum nem írható (") +
                         QString::number(ki.getZipError()) + QLatin1Char(')'));
    // An exception thrown by iro leaves through here; the callers remove the temporary archive.
    iro(ki);
    ki.close();
    // Closing the member finishes its compressed stream, so its error is read after ki.close() and
    // before the archive itself is closed.
    const int tagHiba = ki.getZipError();
    zip.close();
    if (tagHiba != ZIP_OK || zip.getZipError() != ZIP_OK)
        throw ArchivHiba(QDir::toNativeSeparators(utvonal) +
                         QStringLiteral(": az archívum írása nem sikerült (") +
                         QString::number(tagHiba) + QLatin1Char('/') +
                         QString::number(zip.getZipError()) + QLatin1Char(')'));
}

} // namespace

QString MentesJavasoltNev(const QString& adatbazis, const QDateTime& ido)
{
    // The time parts run from year to second, so names of one database sort in time order.
    return adatbazis + QLatin1Char('-') + ido.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss"));
}

QString MentesMappa()
{
    const QString utolso = IniOlvas(iniSzakasz, iniKulcs);
    // The first existing folder wins: the one remembered last, then documents, home and the data
    // folder; if none exists, the current directory is used.
    for (const QString& m : {utolso, DokumentumMappa(), QDir::homePath(), AdatMappa()})
        if (LetezoMappa(m))
            return QDir::cleanPath(QFileInfo(m).absoluteFilePath());
    return QDir::currentPath();
}

void MentesMappaMegjegyez(const QString& fajl)
{
    const QString mappa = QFileInfo(fajl).absolutePath();
    if (!LetezoMappa(mappa))
        return;
    try {
        // IniIr may throw.
        IniIr(iniSzakasz, iniKulcs, QDir::toNativeSeparators(mappa));
    } catch (const std::exception&) {
        // Only a convenience: a read-only INI file must not fail the backup.
    }
}

QString MentesJavasoltUt(const QString& adatbazis, const QString& kiterjesztes,
                         const QDateTime& ido)
{
    return QDir(MentesMappa()).absoluteFilePath(MentesJavasoltNev(adatbazis, ido) + kiterjesztes);
}

QString ZipTagNev(const QString& zipFajl)
{
    // completeBaseName drops only the last suffix: "a.b.zip" gives the member "a.b.sql".
    return QFileInfo(zipFajl).completeBaseName() + QStringLiteral(".sql");
}

void ZipKeszit(const QString& zipFajl, const QString& fajl, const QString& tagNev)
{
    QFile be(fajl);
    if (!be.open(QIODevice::ReadOnly))
        throw ArchivHiba(fajl + QStringLiteral(": ") + be.errorString());
    const QString ideiglenes = ideiglenesNev(zipFajl);
    try {
        zipIr(ideiglenes, tagNev, [&](QIODevice& ki) {
            while (!be.atEnd()) {
                // Reads 1 MiB at a time; an empty read before atEnd is a read error, not the end.
                const QByteArray darab = be.read(1 << 20);
                if (darab.isEmpty() || ki.write(darab) != darab.size())
                    throw ArchivHiba(zipFajl + QStringLiteral(": az archívum írása nem sikerült"));
            }
        });
        athelyez(ideiglenes, zipFajl);
    } catch (...) {
        QFile::remove(ideiglenes);
        throw;
    }
}

void BiztonsagiMentes(const KapcsolatAdat& adat, const QString& fajl,
                      const std::function<void(int, int)>& haladas)
{
    const bool zip =
        QFileInfo(fajl).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
    const QString ideiglenes = ideiglenesNev(fajl);
    const QString nev = QStringLiteral("vexlof_mentes");
    try {
        {
            QSqlDatabase db = Kapcsolat::nyit(adat, nev);
            if (zip) {
                zipIr(ideiglenes, ZipTagNev(fajl),
                      [&](QIODevice& ki) { AdatMentesIr(ki, db, haladas); });
            } else {
                QFile ki(ideiglenes);
                if (!ki.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    throw Hiba(QStringLiteral("A mentés nem írható: ") +
                               QDir::toNativeSeparators(fajl) + QStringLiteral(": ") +
                               ki.errorString());
                AdatMentesIr(ki, db, haladas);
                ki.close();
                // Buffered bytes reach the file on close, so the error is checked after it.
                if (ki.error() != QFileDevice::NoError)
                    throw Hiba(QStringLiteral("A mentés nem írható: ") +
                               QDir::toNativeSeparators(fajl) + QStringLiteral(": ") +
                               ki.errorString());
            }
        }
        // The connection is closed before the rename, so the target is replaced only by a fully
        // written file.
        Kapcsolat::bezar(nev);
        athelyez(ideiglenes, fajl);
    } catch (...) {
        Kapcsolat::bezar(nev);
        QFile::remove(ideiglenes);
        throw;
    }
}
