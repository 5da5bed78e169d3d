// Driving modal dialogs from tests: answer the next one, and a watchdog for unexpected ones.
#pragma once

#include <functional>

class QWidget;

namespace vn::test {

// Runs action on the next modal widget that opens (polled on the event loop), at most timeoutMs
// from now. A modal that never opens fails the current test.
void WhenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// As WhenModal, for the first modal widget that wanted accepts. Others that open first (a wait
// window before the dialog under test) are left alone: acting inside their event loop would hold
// up the code that opens the wanted one.
void WhenModalWhere(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> action,
                    int timeoutMs = 5000);

// Fails the current test and rejects any modal widget that stays open longer than seconds without
// a WhenModal() waiting for it. gui_main installs it for every GUI test binary.
void InstallModalWatchdog(int seconds = 15);

}  // namespace vn::test
