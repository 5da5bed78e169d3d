// Locating and starting varnello-chart-pdf through posix_spawn; the path comes from the running
// program's own location, never from PATH or the working folder.
#include "cli/pdf_helper.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

// Resolves the running binary's folder, tries two places derived from it, and starts the first
// executable found there as a child process whose exit status becomes the caller's result.
// RunChartPdfHelper does the lookup itself through FindChartPdfHelper, so callers need no call
// before it. An empty path is the lookup's failure signal, and the reason is then in error.
extern char** environ;

namespace vn {
namespace {

namespace fs = std::filesystem;

fs::path OwnFolder() {
  std::error_code ec;
  // The error_code overload does not throw; an unreadable link ends as an empty path, which
  // FindChartPdfHelper tests.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

bool IsExecutable(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindChartPdfHelper(std::string& error) {
  const fs::path own = OwnFolder();
  if (own.empty()) {
    error = "cannot tell where varnello-chart is installed, so PDF output is not available";
    return {};
  }
  const fs::path beside = own / VARNELLO_CHART_PDF_NAME;
  const fs::path installed = (own / VARNELLO_CHART_PDF_FROM_BIN / VARNELLO_CHART_PDF_NAME).lexically_normal();
  for (const fs::path& candidate : {beside, installed})
    if (IsExecutable(candidate)) return candidate.string();
  error = "PDF output needs " VARNELLO_CHART_PDF_NAME ", found neither at " + beside.string() + " nor at " +
          installed.string();
  return {};
}

int RunChartPdfHelper(const std::vector<std::string>& args, std::string& error) {
  const std::string helper = FindChartPdfHelper(error);
  if (helper.empty()) return 1;
  std::vector<char*> argv;
  // Two extra slots hold the program name and the closing null: 3 arguments need 5.
  argv.reserve(args.size() + 2);
  // The pointers borrow from helper and args, so both must stay unchanged until the spawn returns.
  argv.push_back(const_cast<char*>(helper.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so the message uses spawned and not errno.
  const int spawned = posix_spawn(&pid, helper.c_str(), nullptr, nullptr, argv.data(), environ);
  if (spawned != 0) {
    error = "cannot start " + helper + ": " + std::strerror(spawned);
    return 1;
  }
  int status = 0;
  // A signal handled here can interrupt the wait; EINTR therefore retries, or the child would be
  // left unreaped.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "lost " + helper + ": " + std::strerror(errno);
      return 1;
    }
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  error = helper + " stopped by signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return 1;
}

}  // namespace vn
