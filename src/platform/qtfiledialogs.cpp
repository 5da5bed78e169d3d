// QtFileDialogs over QFileDialog and QPageSetupDialog.
#include "platform/qtfiledialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>

namespace vn {

SaveFileAnswer QtFileDialogs::GetSaveFileName(QWidget* parent, const SaveFileRequest& request) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(request.filters);
  if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
    dialog.selectNameFilter(request.filters.at(request.selectedFilter));
  dialog.selectFile(request.proposedName);
  SaveFileAnswer answer;
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
    const QString path = dialog.selectedFiles().constFirst();
    // The dialog confirms overwriting itself; a folder that does not exist is refused here.
    if (!QFileInfo(path).absoluteDir().exists()) {
      QMessageBox::warning(
          &dialog, dialog.windowTitle(),
          QStringLiteral("The folder of %1 does not exist.").arg(QDir::toNativeSeparators(path)));
      continue;
    }
    answer.accepted = true;
    answer.path = QDir::toNativeSeparators(path);
    answer.selectedFilter = static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter()));
    if (answer.selectedFilter < 0) answer.selectedFilter = 0;
    return answer;
  }
}

bool QtFileDialogs::PrinterSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vn
