// Helpers shared by the update component and its dialogue (updatedialogue.cpp).
#pragma once

#include <QPointer>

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

}  // namespace vn
