// QtFileDialogs: the save dialog and the printer setup dialog as real Qt dialogs.
#pragma once

#include "platform/services.h"

namespace vn {

class QtFileDialogs : public IFileDialogs {
 public:
  SaveFileAnswer GetSaveFileName(QWidget* parent, const SaveFileRequest& request) override;
  bool PrinterSetup(QWidget* parent, QPrinter& printer) override;
};

}  // namespace vn
