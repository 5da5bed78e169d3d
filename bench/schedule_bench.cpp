// Schedule benchmark: one 360-month cent schedule, with and without extra payments, and the cost
// of credit (the APR) of that schedule.
#include <benchmark/benchmark.h>

#include "engine/offer.h"
#include "engine/schedule.h"

namespace vn {
namespace {

ScheduleTerms WorkedLoan() {
  ScheduleTerms t;
  t.loan = 10'000'000;
  t.rateMilli = 8750;
  t.term = 360;
  t.payment = 78'670;
  return t;
}

void BM_Schedule360(benchmark::State& st) {
  const ScheduleTerms t = WorkedLoan();
  for (auto _ : st) {
    ScheduleResult r = BuildSchedule(t);
    benchmark::DoNotOptimize(r.schedule.totals.interest);
  }
  st.SetItemsProcessed(st.iterations() * 360);
}
BENCHMARK(BM_Schedule360);

void BM_Schedule360WithExtras(benchmark::State& st) {
  ScheduleTerms t = WorkedLoan();
  t.extra.monthly = 10'000;
  t.extra.monthlyFrom = 13;
  t.extra.lump = 500'000;
  t.extra.lumpAt = 60;
  for (auto _ : st) {
    ScheduleResult r = BuildSchedule(t);
    benchmark::DoNotOptimize(r.schedule.totals.interest);
  }
}
BENCHMARK(BM_Schedule360WithExtras);

void BM_CostOfCredit360(benchmark::State& st) {
  const Schedule s = BuildSchedule(WorkedLoan()).schedule;
  for (auto _ : st) {
    OfferCosts c = CostOfCredit(s, 10'000'000, 2000, 0);
    benchmark::DoNotOptimize(c.aprMilli);
  }
}
BENCHMARK(BM_CostOfCredit360);

}  // namespace
}  // namespace vn

BENCHMARK_MAIN();
