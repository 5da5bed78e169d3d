// Throughput of a large download from a server on 127.0.0.1: the HTTP client alone into a file,
// and the update component's whole path (progress dialog, hashing, a file committed at the end).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include "httpserver.h"
#include "platform/httpclient.h"
#include "update/webfileinfo.h"

namespace {

void ClientIntoFile(benchmark::State& state) {
  const qint64 size = state.range(0) << 20;
  vn::test::StreamServer server(size);
  QTemporaryDir dir;
  vn::THttpCli client;
  client.InactivityTimeoutMs = 30000;
  for (auto _ : state) {
    QFile file(dir.filePath(QStringLiteral("download.bin")));
    if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("cannot create the file");
    QEventLoop loop;
    client.URL = server.Url(QStringLiteral("/big.bin"));
    client.RcvdStream = &file;
    client.OnRequestDone = [&](int) { loop.quit(); };
    client.GetASync();
    loop.exec();
    if (client.StatusCode() != 200 || client.RcvdCount() != size) state.SkipWithError("download failed");
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(ClientIntoFile)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

void ComponentDownloadFile(benchmark::State& state) {
  const qint64 size = state.range(0) << 20;
  vn::test::StreamServer server(size);
  QTemporaryDir dir;
  vn::TWebFileInfo wfi(vn::Services{}, nullptr);
  for (auto _ : state) {
    const bool ok =
        wfi.DownloadFile(server.Url(QStringLiteral("/big.bin")), dir.filePath(QStringLiteral("u.bin")),
                         QStringLiteral("Downloading Update"));
    if (!ok) state.SkipWithError(wfi.LastError().toStdString().c_str());
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(ComponentDownloadFile)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
