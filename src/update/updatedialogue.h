// Helpers shared by the update component and its dialogue (updatedialogue.cpp).
#pragma once

#include <QByteArrayView>
#include <QPointer>
#include <QString>

#include "update/webdialogs.h"

namespace vn {

// Frees the wait window when a request ends by any route, an exception included.
struct WaitFormReleaser {
  QPointer<TWaitForm>& form;
  ~WaitFormReleaser() {
    delete form.data();
    form = nullptr;
  }
};

// The per-user folder of ReadMe files: $XDG_CACHE_HOME/varnello/readme, ~/.cache when unset.
QString ReadMeFolder();

// What a ReadMe file's content is, by its first bytes, never by its name: PDF, RTF, an office
// document (OLE compound file, or a zip with OOXML or OpenDocument markers), HTML, or plain
// UTF-8 text without NUL or other control characters. None for anything else.
enum class DocumentKind { None, Text, Html, Pdf, Rtf, OfficeOle, OfficeZip };
DocumentKind SniffDocument(QByteArrayView content);

// name with an extension that matches kind: kept when it does, else the kind's own added
// ("run.desktop" holding text becomes "run.desktop.txt").
QString DocumentFileName(const QString& name, DocumentKind kind, QByteArrayView content);

}  // namespace vn
