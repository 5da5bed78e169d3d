// Registration of the app library's resources.
#include "app/appresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be used inside vn.
static void InitAppResourcesOnce() { Q_INIT_RESOURCE(app); }

namespace vn {

void InitAppResources() {
  static const bool done = [] {
    InitAppResourcesOnce();
    return true;
  }();
  (void)done;
}

}  // namespace vn
