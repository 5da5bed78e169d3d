// The program's compiled-in pictures (":/images/..."), which live in the static app library.
#pragma once

namespace vn {

// Registers the resources; a static library's resources are not registered on their own.
// Safe to call more than once.
void InitAppResources();

}  // namespace vn
