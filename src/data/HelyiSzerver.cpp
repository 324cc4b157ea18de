/*
 * Runs a private MariaDB server out of one folder: mariadb-install-db makes its data folder,
 * mariadbd is started detached on a loopback port, and an administrator connection over the unix
 * socket is polled until the server answers. It is stopped with SHUTDOWN, or with signals when
 * that fails. Small files in the folder carry state between runs: "port" (written only after a
 * successful start), "mariadbd.pid", "socket-path", error.log and install.log. The second half
 * ties this to the INI section "HelyiSzerver": creating the database and recording the folder and
 * port, recognising the local server's entry, starting it before connecting and moving entries to
 * a changed port, and stopping it at exit. adatbazisLetrehoz needs a server that indit has started
 * and whose port file exists.
 */
#include "HelyiSzerver.h"

#include "DbHiba.h"
#include "IniAllomany.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "Seged.h"
#include "SqlSzkript.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace
{

// The effective user's name from the passwd database, else $USER, else "root". The same name goes
// to install-db's --user, the socket-authenticated root account and the admin login, so they
// always agree.
QString FelhasznaloNev()
{
#ifdef Q_OS_UNIX
    if (const passwd* pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    return qEnvironmentVariable("USER", QStringLiteral("root"));
}

// Looks on PATH first, then in the fixed sbin/bin folders, because server programs often live in
// /usr/sbin, which a normal user's PATH may lack. The older name `tartalek` is tried after `nev`;
// the error names only `nev`.
QString Program(const QString& nev, const QString& tartalek = {})
{
    const QStringList helyek = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                QStringLiteral("/sbin"), QStringLiteral("/usr/local/sbin"),
                                QStringLiteral("/usr/local/bin")};
    for (const QString& n : {nev, tartalek}) {
        if (n.isEmpty())
            continue;
        QString p = QStandardPaths::findExecutable(n);
        if (p.isEmpty())
            p = QStandardPaths::findExecutable(n, helyek);
        if (!p.isEmpty())
            return p;
    }
    throw HelyiSzerverHiba(
        QStringLiteral("A MariaDB kiszolgáló programja (%1) nem található. Telepítse a "
                       "mariadb-server-core csomagot.")
            .arg(nev));
}

// A process that has ended (or is a zombie nobody reaped) counts as gone.
bool ProcesszEl(qint64 pid)
{
    // kill with signal 0 sends nothing; it only reports whether the pid can be signalled.
    if (pid <= 0)
        return false;
#ifdef Q_OS_UNIX
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray s = stat.readAll();
        // The stat line reads "pid (comm) state ...". comm may itself hold ')' or spaces, so the
        // last ')' is used, and the state letter is two characters after it. For example, in "812
        // (mariadbd) Z 1 ..." the character at zaro+2 is 'Z'.
        const int zaro = s.lastIndexOf(')');
        if (zaro > 0 && zaro + 2 < s.size() && s.at(zaro + 2) == 'Z')
            return false;
    }
    return true;
#else
    // Without /proc and kill no process counts as alive, so futoPid gives 0 and the server is
    // never seen running.
    return false;
#endif
}

bool PortSzabad(int port)
{
    // An out-of-range port, including the 0 of a missing port file, counts as taken, so indit
    // draws a free one.
    if (port <= 0 || port > 65535)
        return false;
    QTcpServer s;
    const bool ok = s.listen(QHostAddress::LocalHost, quint16(port));
    s.close();
    return ok;
}

int SzabadPort()
{
    // A free port in the upper range, away from the usual service ports.
    for (int i = 0; i < 200; ++i) {
        // bounded(30000) yields 0..29999, so ports 20000..49999. After 200 taken ports the
        // operating system picks one through a bind to port 0.
        const int p = 20000 + int(QRandomGenerator::global()->bounded(30000));
        if (PortSzabad(p))
            return p;
    }
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        throw HelyiSzerverHiba(QStringLiteral("Nincs szabad TCP port a helyi adatbázishoz."));
    return s.serverPort();
}

QString FajlVege(const QString& fajl, int sorok = 15)
{
    QFile f(fajl);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QStringList s = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
    return s.mid(std::max<qsizetype>(0, s.size() - sorok)).join(QLatin1Char('\n')).trimmed();
}

} // namespace

QString VeletlenJelszo(int hossz)
{
    // Letters and digits only, so the password needs no escaping inside SQL quotes or the
    // ';'-separated entry. I, O, l, 0 and 1 are left out. sizeof - 1 excludes the terminating NUL
    // from the draw.
    static const char jelek[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString s;
    for (int i = 0; i < hossz; ++i)
        s += QLatin1Char(jelek[QRandomGenerator::system()->bounded(int(sizeof(jelek) - 1))]);
    return s;
}

// cleanPath drops trailing and doubled slashes, so m_mappa + "/data" and the like form proper
// paths and the INI value "Mappa" stays in one form.
HelyiSzerver::HelyiSzerver(const QString& mappa) : m_mappa(QDir::cleanPath(mappa)) {}

QString HelyiSzerver::alapMappa()
{
    return AdatMappa() + QStringLiteral("/mariadb");
}

QString HelyiSzerver::adatMappa() const
{
    return m_mappa + QStringLiteral("/data");
}

QString HelyiSzerver::atmenetiMappa() const
{
    return m_mappa + QStringLiteral("/tmp");
}

QString HelyiSzerver::socket() const
{
    // A unix socket path must stay short; a deep data folder gets one in the
    // temporary folder, remembered beside the server.
    const QString emlek = m_mappa + QStringLiteral("/socket-path");
    QFile f(emlek);
    if (f.open(QIODevice::ReadOnly)) {
        // A remembered path wins on every later call, so the server and the admin connection keep
        // meeting on the same socket.
        const QString s = QString::fromUtf8(f.readAll()).trimmed();
        if (!s.isEmpty())
            return s;
    }
    QString s = m_mappa + QStringLiteral("/mariadbd.sock");
    // Socket paths are limited to a little over 100 bytes, counted in the local 8-bit encoding. A
    // longer path is replaced by a random name in the system temporary folder.
    if (s.toLocal8Bit().size() > 100) {
        s = QDir::tempPath() + QStringLiteral("/vexlof-") + VeletlenJelszo(10) +
            QStringLiteral(".sock");
        QDir().mkpath(m_mappa);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(s.toUtf8() + '\n');
    }
    return s;
}

QString HelyiSzerver::hibaNaplo() const
{
    return m_mappa + QStringLiteral("/error.log");
}

int HelyiSzerver::port() const
{
    QFile f(m_mappa + QStringLiteral("/port"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // 0 when the file holds no number, as toInt gives 0 on failure.
    return QString::fromUtf8(f.readAll()).trimmed().toInt();
}

bool HelyiSzerver::letezik() const
{
    // The "mysql" system database folder appears only after install-db has succeeded.
    return QFileInfo::exists(adatMappa() + QStringLiteral("/mysql"));
}

int HelyiSzerver::futoPid() const
{
    // 0 for no pid file, no number, a dead or zombie process, or (on Linux) a process whose
    // command line is not a MariaDB server.
    QFile f(m_mappa + QStringLiteral("/mariadbd.pid"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const int pid = QString::fromUtf8(f.readAll()).trimmed().toInt();
    if (!ProcesszEl(pid))
        return 0;
#ifdef Q_OS_LINUX
    // A pid file left by a crash may name an unrelated process by now.
    QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (cmd.open(QIODevice::ReadOnly)) {
        const QByteArray c = cmd.readAll();
        if (!c.contains("mariadbd") && !c.contains("mysqld"))
            return 0;
    }
#endif
    return pid;
}

bool HelyiSzerver::fut() const
{
    return futoPid() > 0;
}

void HelyiSzerver::adatMappaLetrehoz()
{
    if (!QDir().mkpath(adatMappa()) || !QDir().mkpath(atmenetiMappa()))
        throw HelyiSzerverHiba(QStringLiteral("A mappa nem hozható létre: ") + adatMappa());
    // Only the owner may enter the server folder.
    QFile::setPermissions(m_mappa,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString nev = FelhasznaloNev();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The tool's output and errors both go to install.log, whose tail becomes the error message.
    p.setStandardOutputFile(m_mappa + QStringLiteral("/install.log"));
    // The administrator is the operating-system user, through the socket
    // only: nobody logs in as administrator over the network.
    p.start(Program(QStringLiteral("mariadb-install-db"), QStringLiteral("mysql_install_db")),
            {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + adatMappa(),
             QStringLiteral("--tmpdir=") + atmenetiMappa(), QStringLiteral("--user=") + nev,
             QStringLiteral("--auth-root-authentication-method=socket"),
             QStringLiteral("--auth-root-socket-user=") + nev, QStringLiteral("--skip-test-db")});
    // Three minutes at most; kill ends a tool that is still running after the wait.
    if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        const QString naplo = FajlVege(m_mappa + QStringLiteral("/install.log"));
        // A half-made data folder would only confuse the next attempt.
        QDir(adatMappa()).removeRecursively();
        throw HelyiSzerverHiba(QStringLiteral("A helyi adatbázis nem hozható létre.\n") + naplo);
    }
}

int HelyiSzerver::indit(int keresettPort, int varakozasMs)
{
    // A running server with a known port is returned as it is, even when keresettPort differs; the
    // caller compares. One running without a port file is restarted so its port gets recorded.
    if (fut()) {
        const int p = port();
        if (p > 0)
            return p;
        leallit(varakozasMs);
    }
    if (!letezik())
        adatMappaLetrehoz();

    // The requested port, else the last one. A taken port, or 0, leads to a random free one.
    int p = keresettPort > 0 ? keresettPort : port();
    if (!PortSzabad(p))
        p = SzabadPort();
    const QString sock = socket();
    // A socket or pid file left by a crash is removed, so the new server can bind the socket and
    // futoPid cannot read an old pid during the start.
    QFile::remove(sock);
    // A data folder made by an older program has no temporary folder yet.
    QDir().mkpath(atmenetiMappa());
    QFile::remove(m_mappa + QStringLiteral("/mariadbd.pid"));

    // --no-defaults keeps any system option file out; all settings are given here.
    QStringList arg = {QStringLiteral("--no-defaults"),
                       QStringLiteral("--datadir=") + adatMappa(),
                       QStringLiteral("--tmpdir=") + atmenetiMappa(),
                       QStringLiteral("--socket=") + sock,
                       QStringLiteral("--pid-file=") + m_mappa + QStringLiteral("/mariadbd.pid"),
                       QStringLiteral("--port=") + QString::number(p),
                       QStringLiteral("--bind-address=127.0.0.1"),
                       QStringLiteral("--character-set-server=latin2"),
                       QStringLiteral("--collation-server=latin2_hungarian_ci"),
                       QStringLiteral("--skip-log-bin"),
                       QStringLiteral("--log-error=") + hibaNaplo()};
#ifdef Q_OS_UNIX
    // As root the server refuses to start without a user to run as.
    if (geteuid() == 0)
        arg << QStringLiteral("--user=") + FelhasznaloNev();
#endif
    QProcess proc;
    proc.setProgram(Program(QStringLiteral("mariadbd"), QStringLiteral("mysqld")));
    proc.setArguments(arg);
    proc.setStandardInputFile(QProcess::nullDevice());
    proc.setStandardOutputFile(QProcess::nullDevice());
    proc.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    // Detached: the server outlives the program unless it is stopped.
    if (!proc.startDetached(&pid))
        throw HelyiSzerverHiba(QStringLiteral("A helyi adatbázis-kiszolgáló nem indítható: ") +
                               proc.errorString());

    const QString nev = QStringLiteral("vexlof_helyi_var");
    QDeadlineTimer hatarido(varakozasMs);
    // Each 100 ms an admin connection is tried over the socket, and the name is closed again
    // before the next try. It ends in an error when the process has died or the deadline passed; a
    // server still alive at the deadline is killed, so no half-started server stays behind.
    while (true) {
        bool kesz = false;
        try {
            adminKapcsolat(nev).close();
            kesz = true;
        } catch (const DbHiba&) {
        }
        Kapcsolat::bezar(nev);
        if (kesz)
            break;
        if (!ProcesszEl(pid) || hatarido.hasExpired()) {
            if (ProcesszEl(pid)) {
#ifdef Q_OS_UNIX
                ::kill(pid_t(pid), SIGKILL);
#endif
            }
            throw HelyiSzerverHiba(QStringLiteral("A helyi adatbázis-kiszolgáló nem indult el.\n") +
                                   FajlVege(hibaNaplo()));
        }
        QThread::msleep(100);
    }
    // Written only after the server answered, so port() names the port of a server that really
    // started.
    QFile f(m_mappa + QStringLiteral("/port"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(QByteArray::number(p) + '\n') < 0)
        throw HelyiSzerverHiba(QStringLiteral("A fájl nem írható: ") + f.fileName());
    return p;
}

void HelyiSzerver::leallit(int varakozasMs)
{
    // Nothing to do without a live server process of this folder.
    const int pid = futoPid();
    if (pid <= 0)
        return;
    const QString nev = QStringLiteral("vexlof_helyi_leallit");
    try {
        // SHUTDOWN over the socket; when no admin connection can be made, SIGTERM instead.
        SqlFuttat(QStringLiteral("SHUTDOWN"), adminKapcsolat(nev));
    } catch (const DbHiba&) {
#ifdef Q_OS_UNIX
        ::kill(pid_t(pid), SIGTERM);
#endif
    }
    Kapcsolat::bezar(nev);
    QDeadlineTimer hatarido(varakozasMs);
    // Polls every 50 ms until the process is gone; at the deadline SIGKILL, without waiting
    // further.
    while (ProcesszEl(pid)) {
        if (hatarido.hasExpired()) {
#ifdef Q_OS_UNIX
            ::kill(pid_t(pid), SIGKILL);
#endif
            break;
        }
        QThread::msleep(50);
    }
}

QSqlDatabase HelyiSzerver::adminKapcsolat(const QString& nev, const QString& adatbazis) const
{
    // A connection left under this name is closed and removed first, so addDatabase makes a fresh
    // one.
    if (QSqlDatabase::contains(nev))
        Kapcsolat::bezar(nev);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nev);
    if (!db.isValid()) {
        QSqlDatabase::removeDatabase(nev);
        throw DbHiba(QStringLiteral("A MySQL adatbázis-meghajtó nem érhető el (QMYSQL)."));
    }
    db.setHostName(QStringLiteral("localhost"));
    // The operating-system user with no password, through the socket: the root account made by
    // install-db accepts exactly this. An empty database name selects no default database.
    db.setUserName(FelhasznaloNev());
    db.setDatabaseName(adatbazis);
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket() +
                         QStringLiteral(";MYSQL_OPT_CONNECT_TIMEOUT=5"));
    if (!db.open()) {
        const DbHiba hiba = DbHiba::driverbol(db.lastError());
        // The handle is dropped before removeDatabase, so the name is freed with no connection
        // still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nev);
        throw hiba;
    }
    return db;
}

KapcsolatAdat HelyiSzerver::adatbazisLetrehoz(const QString& adatbazis, const QString& felhasznalo,
                                              const QString& semaFajl,
                                              const QString& megjelenitettNev)
{
    // The schema script is loaded and checked before anything is created, so a faulty script
    // leaves the server untouched.
    const int p = port();
    if (!fut() || p <= 0)
        throw HelyiSzerverHiba(QStringLiteral("A helyi adatbázis-kiszolgáló nem fut."));
    const SqlSzkript sema = SqlSzkript::betolt(semaFajl);
    if (!sema.ervenyes())
        throw HelyiSzerverHiba(QStringLiteral("A séma szkript hibás: ") + semaFajl +
                               QStringLiteral(": ") + sema.hiba());

    KapcsolatAdat adat;
    adat.adatbazis = adatbazis;
    adat.kiszolgalo = QStringLiteral("127.0.0.1");
    adat.port = p;
    adat.felhasznalo = felhasznalo;
    adat.jelszo = VeletlenJelszo();
    adat.adatbazisnev = megjelenitettNev;

    const QString nev = QStringLiteral("vexlof_helyi_letrehoz");
    try {
        {
            QSqlDatabase db = adminKapcsolat(nev);
            const QString azon = QLatin1Char('`') + adatbazis + QLatin1Char('`');
            SqlFuttat(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + azon +
                          QStringLiteral(" CHARACTER SET latin2 COLLATE latin2_hungarian_ci"),
                      db);
            // A TCP login from 127.0.0.1 is seen as coming from localhost
            // as well: both accounts carry the same password.
            for (const char* gep : {"localhost", "127.0.0.1"}) {
                const QString fh =
                    SqlIdez(felhasznalo) + QLatin1Char('@') + SqlIdez(QString::fromLatin1(gep));
                // CREATE OR REPLACE resets an existing account, so running this again gives a new
                // password and older entries' passwords stop working.
                SqlFuttat(QStringLiteral("CREATE OR REPLACE USER ") + fh +
                              QStringLiteral(" IDENTIFIED BY ") + SqlIdez(adat.jelszo),
                          db);
                SqlFuttat(QStringLiteral("GRANT ALL ON ") + azon + QStringLiteral(".* TO ") + fh,
                          db);
            }
            // The first connection ends with this block. The schema then runs over a second one,
            // under the same name, with the new database selected.
            db.close();
        }
        sema.futtat(adminKapcsolat(nev, adatbazis));
    } catch (...) {
        Kapcsolat::bezar(nev);
        throw;
    }
    Kapcsolat::bezar(nev);
    return adat;
}

// --- The program's use of its local server -----------------------------------------

namespace
{

// The INI section that every helper below reads and writes.
const QString szakasz = QStringLiteral("HelyiSzerver");

// Whether an entry's host name is the local server's: 127.0.0.1, the
// address it listens on, or localhost. Narrower than Kapcsolat::HelyiGep
// (any server on this computer, for the choice of compression): another
// loopback address or ::1 does not reach a server bound to 127.0.0.1 only,
// so such an entry is not the local server's and keeps its port.
bool HelyiSzerverCime(const QString& kiszolgalo)
{
    const QString k = kiszolgalo.trimmed();
    return k == QLatin1String("127.0.0.1") ||
           k.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

// Every connection entry of the INI file on this computer's port `regi`
// moves to `uj`; each keeps its key and its form.
void KapcsolatPortCsere(IniAllomany& ini, int regi, int uj)
{
    // Scans ConStr1..ConStr100 of section "Adatbazis". An empty key is skipped, not taken as the
    // end of the list.
    const QString adatbazis = QStringLiteral("Adatbazis");
    for (int n = 1; n <= 100; ++n) {
        const QString kulcs = QStringLiteral("ConStr") + QString::number(n);
        const QString ertek = ini.olvas(adatbazis, kulcs);
        if (ertek.isEmpty())
            continue;
        const QString sima = Dekodol(ertek);
        KapcsolatAdat a = KapcsolatAdat::szovegbol(sima);
        if (!HelyiSzerverCime(a.kiszolgalo) || a.port != regi)
            continue;
        a.port = uj;
        ini.ir(adatbazis, kulcs, Kodol(a.szoveg(sima.count(QLatin1Char(';')) >= 6)));
    }
}

} // namespace

KapcsolatAdat HelyiAdatbazisLetrehoz(const QString& iniFajl, const QString& semaFajl,
                                     const QString& mappa0)
{
    // The schema is checked before any server is made or started.
    if (semaFajl.isEmpty() || !QFileInfo::exists(semaFajl))
        throw HelyiSzerverHiba(
            QStringLiteral("Az adatbázis séma szkriptje (vexlof.sql) nem található."));
    const QString mappa = mappa0.isEmpty() ? HelyiSzerver::alapMappa() : mappa0;
    HelyiSzerver szerver(mappa);
    szerver.indit();
    const KapcsolatAdat adat =
        szerver.adatbazisLetrehoz(QStringLiteral("vexlof"), QStringLiteral("vexlof"), semaFajl,
                                  QStringLiteral("Helyi adatbázis"));
    IniAllomany ini(iniFajl);
    ini.ir(szakasz, QStringLiteral("Mappa"), szerver.mappa());
    ini.ir(szakasz, QStringLiteral("Port"), QString::number(adat.port));
    // A "Leallit" already in the file is kept when the database is created again.
    if (!ini.vanKulcs(szakasz, QStringLiteral("Leallit")))
        ini.ir(szakasz, QStringLiteral("Leallit"), QStringLiteral("0"));
    ini.ment();
    return adat;
}

bool HelyiKapcsolat(const QString& iniFajl, const KapcsolatAdat& adat)
{
    const IniAllomany ini(iniFajl);
    // Without a recorded folder no entry is the local server's.
    if (ini.olvas(szakasz, QStringLiteral("Mappa")).isEmpty())
        return false;
    return HelyiSzerverCime(adat.kiszolgalo) &&
           adat.port == ini.olvasEgesz(szakasz, QStringLiteral("Port"), 0);
}

void HelyiSzerverElokeszit(const QString& iniFajl, KapcsolatAdat& adat)
{
    if (!HelyiKapcsolat(iniFajl, adat))
        return;
    const IniAllomany ini(iniFajl);
    HelyiSzerver szerver(ini.olvas(szakasz, QStringLiteral("Mappa")));
    // A missing data folder is an error here, because indit would quietly make a new, empty
    // server.
    if (!szerver.letezik())
        throw HelyiSzerverHiba(QStringLiteral("A helyi adatbázis mappája hiányzik: ") +
                               szerver.adatMappa());
    const int regi = adat.port;
    // indit returns the running server's own port, which may differ from the entry's.
    const int p = szerver.indit(regi);
    if (p == regi)
        return;
    // The port was taken by another program: the entry follows the server.
    IniAllomany ini2(iniFajl);
    KapcsolatPortCsere(ini2, regi, p);
    ini2.ir(szakasz, QStringLiteral("Port"), QString::number(p));
    ini2.ment();
    adat.port = p;
}

void HelyiSzerverIndulaskor(const QString& iniFajl)
{
    const IniAllomany ini(iniFajl);
    if (ini.olvas(szakasz, QStringLiteral("Mappa")).isEmpty())
        return;
    // A minimal entry on the recorded port, so HelyiKapcsolat matches it and HelyiSzerverElokeszit
    // does the start and any port move.
    KapcsolatAdat adat;
    adat.kiszolgalo = QStringLiteral("127.0.0.1");
    adat.port = ini.olvasEgesz(szakasz, QStringLiteral("Port"), 0);
    HelyiSzerverElokeszit(iniFajl, adat);
}

void HelyiSzerverKilepes(const QString& iniFajl)
{
    try {
        const IniAllomany ini(iniFajl);
        const QString mappa = ini.olvas(szakasz, QStringLiteral("Mappa"));
        // Stops only when a folder is recorded and "Leallit" is true; the default is to leave the
        // server running.
        if (mappa.isEmpty() || !ini.olvasLogikai(szakasz, QStringLiteral("Leallit"), false))
            return;
        HelyiSzerver(mappa).leallit();
    } catch (...) {
        // The program ends anyway; a server left running is started again
        // the next time.
    }
}
