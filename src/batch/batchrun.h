// A whole batch run: the input read in chunks, the lines computed on several threads, the output
// written in input order. Memory is bounded by the chunks in flight (about two per job), whatever
// the input's length.
//
//   BatchOptions o;
//   o.jobs = 8;
//   int status = RunBatch(std::cin, std::cout, std::cerr, o);  // 0, kBatchSomeFailed, 1 or 2
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "batch/batchinput.h"
#include "batch/batchoutput.h"
#include "loan/phrase.h"

namespace vn {

// The exit status of a run in which some lines failed (each carries its reason).
inline constexpr int kBatchSomeFailed = 5;

struct BatchOptions {
  BatchInputFormat input = BatchInputFormat::kDetect;
  BatchOutputFormat output = BatchOutputFormat::kCsv;
  BatchRows rows = BatchRows::kSummary;
  int jobs = 0;                            // 0: one per processor
  std::size_t chunkBytes = 1 << 18;        // input bytes per chunk
  int reportedFailures = 10;               // the first failures named on err
  bool progress = false;                   // lines done, lines a second and time left on err
  std::uint64_t inputSize = 0;             // bytes, for the time left; 0 when not known
  std::string program = "varnello-chart";  // the prefix of messages on err
  // The messages on err in the reader's language; empty: English. The output is English always.
  std::function<std::string(const Phrase&)> say;
};

struct BatchStats {
  std::int64_t lines = 0;
  std::int64_t failed = 0;
};

// Returns 0 when every line succeeded, kBatchSomeFailed when some failed, 1 when the output could
// not be written and 2 when the input cannot be read as a batch (no CSV header, a read failure),
// with the reason on err.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options,
             BatchStats* stats = nullptr);

}  // namespace vn
