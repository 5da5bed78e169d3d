// Whole-process cost of the chart tool: `varnello-chart --format json` started and waited for,
// beside a plain program that computes and prints the same 77 payments. Both run with standard
// output to /dev/null; compare the medians.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Starts the program with its arguments (no shell), output discarded, and waits for it.
bool RunOnce(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunProcess(benchmark::State& st, const std::vector<std::string>& command) {
  for (auto _ : st) {
    if (!RunOnce(command)) {
      st.SkipWithError(("could not run " + command[0]).c_str());
      break;
    }
  }
}

void BM_PlainPaymentsProcess(benchmark::State& st) { RunProcess(st, {VARNELLO_PAYMENTS_FLOOR}); }
void BM_ChartJsonProcess(benchmark::State& st) {
  RunProcess(st, {VARNELLO_CHART, "--regional", "us", "--format", "json"});
}
void BM_ChartJsonSystemLocaleProcess(benchmark::State& st) {
  RunProcess(st, {VARNELLO_CHART, "--format", "json"});
}

// Alternating repetitions so that both see the same machine load; read the medians.
BENCHMARK(BM_PlainPaymentsProcess)->Repetitions(15)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_ChartJsonProcess)->Repetitions(15)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_ChartJsonSystemLocaleProcess)->Repetitions(15)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
