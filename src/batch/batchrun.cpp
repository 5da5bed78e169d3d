// The ordered parallel pipeline of a batch run.
#include "batch/batchrun.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loan/trmarks.h"

namespace vn {
namespace {

struct Job {
  BatchChunk chunk;
  std::string out;
  std::vector<std::pair<std::int64_t, std::string>> failures;  // the first few
  std::int64_t lines = 0, failed = 0;
  bool done = false;
};

void Process(const BatchLayout& layout, const BatchOptions& o, Job& job) {
  BatchLine line;
  const bool keepRows = o.rows != BatchRows::kSummary;
  ForEachRecord(layout, job.chunk, [&](const BatchRecord& record) {
    ComputeBatchLine(record, keepRows, line);
    AppendBatchLine(job.out, line, o.output, o.rows);
    ++job.lines;
    if (!line.Ok()) {
      ++job.failed;
      if (static_cast<int>(job.failures.size()) < o.reportedFailures)
        job.failures.emplace_back(line.line, line.error);
    }
  });
  job.chunk.text = std::string();
}

// The translation context of the messages on err.
constexpr const char* kBatchTexts = "vn::Batch";

std::string Said(const BatchOptions& o, const char* source, std::vector<std::string> args) {
  const Phrase p{kBatchTexts, source, std::move(args), -1};
  return o.say ? o.say(p) : p.English();
}

class Progress {
 public:
  Progress(const BatchOptions& o, std::ostream& err)
      : o_(o), err_(err), start_(Clock::now()), last_(start_) {}
  void Update(std::int64_t lines, std::uint64_t bytes, bool final = false) {
    if (!o_.progress) return;
    const auto now = Clock::now();
    if (!final && now - last_ < std::chrono::milliseconds(250)) return;
    last_ = now;
    if (final) {
      err_ << "\r\033[K" << std::flush;
      return;
    }
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const auto rate = static_cast<std::int64_t>(seconds > 0 ? static_cast<double>(lines) / seconds : 0);
    err_ << "\r\033[K";
    if (o_.inputSize > 0 && bytes > 0 && bytes <= o_.inputSize) {
      const double left = seconds * static_cast<double>(o_.inputSize - bytes) / static_cast<double>(bytes);
      //: Progress on a terminal: %1 lines done, %2 lines a second, %3 seconds left.
      err_ << Said(o_, QT_TRANSLATE_NOOP("vn::Batch", "%1 lines, %2 lines a second, about %3 s left"),
                   {std::to_string(lines), std::to_string(rate), std::to_string(std::llround(left))});
    } else {
      //: Progress on a terminal: %1 lines done, %2 lines a second.
      err_ << Said(o_, QT_TRANSLATE_NOOP("vn::Batch", "%1 lines, %2 lines a second"),
                   {std::to_string(lines), std::to_string(rate)});
    }
    err_ << std::flush;
  }

 private:
  using Clock = std::chrono::steady_clock;
  const BatchOptions& o_;
  std::ostream& err_;
  Clock::time_point start_, last_;
};

// The header's fault: a column that is no loan key, or one given twice; empty when there is none.
std::string HeaderFault(const BatchLayout& layout) {
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    const std::string& c = layout.columns[i];
    if (c != "id" && !IsLoanKey(c)) return "column '" + c + "' of the header is not a loan key";
    for (std::size_t k = 0; k < i; ++k)
      if (layout.columns[k] == c) return "column '" + c + "' is given twice in the header";
  }
  return {};
}

// Writes the computed chunks in turn: their lines to out, the first failures to err, the progress.
class ChunkWriter {
 public:
  ChunkWriter(std::ostream& out, std::ostream& err, const BatchOptions& o, const BatchSplitter& split)
      : out_(out), err_(err), o_(o), split_(split), progress_(o, err), failed_(!out) {}
  void Write(const Job& job) {
    if (!failed_) {
      out_.write(job.out.data(), static_cast<std::streamsize>(job.out.size()));
      if (!out_) failed_ = true;
    }
    for (const auto& [line, why] : job.failures)
      if (reported_ < o_.reportedFailures) {
        //: %1: the input line's number; %2: its reason, as the output's error field gives it.
        err_ << o_.program << ": "
             << Said(o_, QT_TRANSLATE_NOOP("vn::Batch", "line %1: %2"), {std::to_string(line), why}) << "\n";
        ++reported_;
      }
    total_.lines += job.lines;
    total_.failed += job.failed;
    progress_.Update(total_.lines, split_.BytesRead());
  }
  void Finish() { progress_.Update(total_.lines, split_.BytesRead(), true); }
  bool Failed() const { return failed_; }
  const BatchStats& Total() const { return total_; }

 private:
  std::ostream& out_;
  std::ostream& err_;
  const BatchOptions& o_;
  const BatchSplitter& split_;
  Progress progress_;
  bool failed_;
  int reported_ = 0;
  BatchStats total_;
};

// One job: each chunk computed and written in turn. False when the input failed (error says why).
bool RunSerial(BatchSplitter& split, const BatchOptions& o, ChunkWriter& writer, std::string& error) {
  Job job;
  while (!writer.Failed() && split.Next(job.chunk, error)) {
    Process(split.Layout(), o, job);
    writer.Write(job);
    job = Job{};
  }
  return error.empty();
}

// Several jobs: the chunks read ahead up to twice the jobs, computed by the workers in any order,
// written oldest first. False when the input failed.
bool RunParallel(BatchSplitter& split, const BatchOptions& o, int jobs, ChunkWriter& writer,
                 std::string& error) {
  std::mutex m;
  std::condition_variable workReady, jobDone;
  std::deque<Job*> todo;
  bool stop = false;
  std::vector<std::thread> workers;
  for (int w = 0; w < jobs; ++w)
    workers.emplace_back([&] {
      for (;;) {
        Job* job = nullptr;
        {
          std::unique_lock lock(m);
          workReady.wait(lock, [&] { return stop || !todo.empty(); });
          if (todo.empty()) return;
          job = todo.front();
          todo.pop_front();
        }
        Process(split.Layout(), o, *job);
        {
          std::lock_guard lock(m);
          job->done = true;
        }
        jobDone.notify_all();
      }
    });
  std::deque<std::unique_ptr<Job>> inflight;
  const std::size_t limit = static_cast<std::size_t>(jobs) * 2;
  bool inputDone = false, inputFailed = false;
  for (;;) {
    while (!inputDone && !writer.Failed() && inflight.size() < limit) {
      auto job = std::make_unique<Job>();
      if (!split.Next(job->chunk, error)) {
        inputDone = true;
        inputFailed = !error.empty();
        break;
      }
      {
        std::lock_guard lock(m);
        todo.push_back(job.get());
      }
      workReady.notify_one();
      inflight.push_back(std::move(job));
    }
    if (inflight.empty()) break;
    {
      std::unique_lock lock(m);
      jobDone.wait(lock, [&] { return inflight.front()->done; });
    }
    writer.Write(*inflight.front());
    inflight.pop_front();
  }
  {
    std::lock_guard lock(m);
    stop = true;
  }
  workReady.notify_all();
  for (std::thread& t : workers) t.join();
  return !inputFailed;
}

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& o,
             BatchStats* stats) {
  BatchSplitter split(in, o.input, o.chunkBytes);
  std::string error;
  if (!split.Start(error)) {
    err << o.program << ": " << error << "\n";
    return 2;
  }
  if (split.Layout().format == BatchInputFormat::kCsv) error = HeaderFault(split.Layout());
  if (!error.empty()) {
    err << o.program << ": " << error << "\n";
    return 2;
  }
  if (o.output == BatchOutputFormat::kCsv) out << BatchCsvHeader(o.rows);

  const int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  ChunkWriter writer(out, err, o, split);
  const bool inputOk =
      jobs == 1 ? RunSerial(split, o, writer, error) : RunParallel(split, o, jobs, writer, error);
  out.flush();
  writer.Finish();
  if (stats) *stats = writer.Total();
  if (writer.Failed() || !out) {
    err << o.program << ": " << Said(o, QT_TRANSLATE_NOOP("vn::Batch", "the output could not be written"), {})
        << "\n";
    return 1;
  }
  if (!inputOk) {
    err << o.program << ": " << error << "\n";
    return 2;
  }
  const BatchStats& total = writer.Total();
  if (total.failed > 0) {
    //: %1 of the %2 input lines have a reason in the output's error field.
    err << o.program << ": "
        << Said(o, QT_TRANSLATE_NOOP("vn::Batch", "%1 of %2 lines failed"),
                {std::to_string(total.failed), std::to_string(total.lines)})
        << "\n";
    return kBatchSomeFailed;
  }
  return 0;
}

}  // namespace vn
