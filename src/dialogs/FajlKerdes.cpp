#include "FajlKerdes.h"

#include "Mappak.h"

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

} // namespace

QString FajlKerdes(QWidget* szulo, bool mentes, const QString& cim, const QString& szuro,
                   const QString& javasolt, const QString& alapMappa)
{
    // A relative proposal (a bare file name, say) lies in the base folder.
    const QFileInfo javasoltInfo(javasolt.isEmpty() || QDir::isAbsolutePath(javasolt)
                                     ? javasolt
                                     : QDir(alapMappa).filePath(javasolt));
    const bool mappa = !javasolt.isEmpty() && javasoltInfo.isDir();
    const QString kezdo = javasolt.isEmpty() ? alapMappa
                          : mappa            ? javasoltInfo.filePath()
                                             : javasoltInfo.path();
    // A folder that does not exist (a fresh account may have no documents
    // folder yet), or one relative to the working folder: the home folder.
    QFileDialog d(szulo, cim, LetezoMappa(kezdo) ? kezdo : QDir::homePath(), szuro);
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
