// QtFileDialogs over QFileDialog and QPageSetupDialog.
#include "platform/qtfiledialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <algorithm>

namespace vn {

namespace {

// An entry "Description|*.EXE" (patterns separated by ";") as a Qt filter that, with the details
// hidden, shows exactly the description: Qt then shows the text before the last parentheses.
// Patterns match either letter case, and "*.*" means every file: as a pattern here it would skip
// names without a dot, and the save dialog would turn a typed extension into ".*".
QString QtFilter(const QString& entry) {
  const qsizetype bar = entry.indexOf(QLatin1Char('|'));
  QStringList patterns;
  for (QString pattern : entry.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    pattern = pattern.trimmed();
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    for (const QString& form : {pattern, pattern.toLower(), pattern.toUpper()})
      if (!form.isEmpty() && !patterns.contains(form)) patterns << form;
  }
  return entry.left(bar).trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
         QLatin1Char(')');
}

}  // namespace

SaveFileAnswer QtFileDialogs::GetSaveFileName(QWidget* parent, const SaveFileRequest& request) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const bool described = !request.filters.isEmpty() &&
                         std::all_of(request.filters.begin(), request.filters.end(),
                                     [](const QString& f) { return f.contains(QLatin1Char('|')); });
  QStringList filters = request.filters;
  if (described) {
    for (QString& filter : filters) filter = QtFilter(filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
  }
  dialog.setNameFilters(filters);
  if (request.selectedFilter >= 0 && request.selectedFilter < filters.size())
    dialog.selectNameFilter(filters.at(request.selectedFilter));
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
    // With hidden details the dialog names its entry by the description alone.
    const QString selected = dialog.selectedNameFilter();
    answer.selectedFilter = static_cast<int>(filters.indexOf(selected));
    for (qsizetype i = 0; described && answer.selectedFilter < 0 && i < request.filters.size(); ++i)
      if (request.filters.at(i).section(QLatin1Char('|'), 0, 0).trimmed() == selected)
        answer.selectedFilter = static_cast<int>(i);
    if (answer.selectedFilter < 0) answer.selectedFilter = 0;
    return answer;
  }
}

bool QtFileDialogs::PrinterSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vn
