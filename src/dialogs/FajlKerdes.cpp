#include "FajlKerdes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace
{

// The extension of a filter such as "PDF (*.pdf)"; empty without one.
QString kiterjesztes(const QString& szuro)
{
    const int p = int(szuro.indexOf(QStringLiteral("(*.")));
    return p < 0 ? QString()
                 : szuro.mid(p + 3).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
}

// The folder itself when it exists, else the home folder (a fresh account
// may have no documents folder yet).
QString letezoMappa(const QString& mappa)
{
    return QFileInfo(mappa).isDir() ? mappa : QDir::homePath();
}

} // namespace

QString FajlKerdes(QWidget* szulo, bool mentes, const QString& cim, const QString& szuro,
                   const QString& javasolt, const QString& alapMappa)
{
    const QFileInfo javasoltInfo(javasolt);
    const bool mappa = !javasolt.isEmpty() && javasoltInfo.isDir();
    QFileDialog d(szulo, cim,
                  javasolt.isEmpty() ? alapMappa : (mappa ? javasolt : javasoltInfo.absolutePath()),
                  szuro);
    d.setAcceptMode(mentes ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(mentes ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setDefaultSuffix(kiterjesztes(szuro.section(QStringLiteral(";;"), 0, 0)));
    QObject::connect(&d, &QFileDialog::filterSelected, &d,
                     [&d](const QString& sz) { d.setDefaultSuffix(kiterjesztes(sz)); });
    if (!javasolt.isEmpty() && !mappa)
        d.selectFile(javasoltInfo.fileName());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().first();
}
