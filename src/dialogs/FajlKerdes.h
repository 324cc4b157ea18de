#pragma once

// The platform's file dialog for opening or saving one file, as every
// window asks for a file: the default extension follows the chosen filter,
// and the dialog opens in the proposed path's folder (an existing folder is
// itself the proposal; a relative proposal, such as a bare file name, lies
// in `alapMappa`) or, without a proposal, in `alapMappa`; a folder that does
// not exist gives the home folder. Never the program's working folder.

#include <QString>

class QWidget;

// The chosen file, or empty when the operator cancelled.
QString FajlKerdes(QWidget* szulo, bool mentes, const QString& cim, const QString& szuro,
                   const QString& javasolt, const QString& alapMappa);
