// Starting a verified update: the program stays open, or saves its values first and then ends.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "httpserver.h"
#include "testca.h"
#include "support/fakes.h"
#include "update/webfileinfo.h"

namespace vn {
namespace {

using test::HttpServer;

TEST(StartUpdate, EndsTheProgramOnlyWithExitDuringUpdateAndSavesFirst) {
  const QByteArray update = "#!/bin/sh\nexit 0\n";
  // A verified update: its digest comes from a page over https that the program trusts.
  const test::TestCa* ca = test::TestCa::Get();
  const std::unique_ptr<HttpServer> pages = ca ? HttpServer::Tls(*ca) : nullptr;
  if (!pages) GTEST_SKIP() << "no TLS backend or no openssl to make certificates";
  HttpServer server;
  server.Route(QStringLiteral("/files/setup.exe"), HttpServer::Answer(update));
  pages->Route(QStringLiteral("/Varnello/Varnello.htm"),
               HttpServer::Answer(test::VersionPage(
                   {{"version", "1.6.10"},
                    {"url", server.Url(QStringLiteral("/files/setup.exe")).toUtf8()},
                    {"sha256", QCryptographicHash::hash(update, QCryptographicHash::Sha256).toHex()}})));
  QTemporaryDir tmp;
  test::FakeServices fakes;
  fakes.dialogs.saveAnswer = {true, tmp.filePath(QStringLiteral("setup.exe")), 0};
  TApplication::Instance().SetTitle(QStringLiteral("Varnello"));
  TWebFileInfo wfi(fakes.services(), nullptr);
  wfi.CurrentVersion = QStringLiteral("1.6.09");
  wfi.InfoTags().VersionTag = "version";
  wfi.InfoTags().DownloadTag = "url";
  wfi.InfoTags().Sha256Tag = "sha256";
  wfi.AddCaCertificate(ca->Certificate());
  wfi.SetHomeURL(pages->Url(QStringLiteral("/Varnello/Varnello.htm")));
  QStringList events;
  wfi.OnBeforeTerminate = [&] {
    events << QStringLiteral("saved, started=%1").arg(fakes.shell.started.size());
  };

  wfi.SetOptions(wfioRunUpdate);
  EXPECT_TRUE(wfi.ExecuteUpdate());
  EXPECT_EQ(fakes.shell.started.size(), 1u);
  EXPECT_TRUE(events.isEmpty());
  EXPECT_FALSE(TApplication::Instance().Terminated());

  wfi.SetOptions(wfioRunUpdate | wfioExitDuringUpdate);
  EXPECT_TRUE(wfi.ExecuteUpdate());
  EXPECT_EQ(fakes.messages.shown.back().caption, QStringLiteral("Install Update"));
  EXPECT_EQ(fakes.messages.shown.back().text,
            QStringLiteral("Do you want to install the update now?\rThis will close Varnello."));
  EXPECT_EQ(events, QStringList{QStringLiteral("saved, started=2")});
  EXPECT_TRUE(TApplication::Instance().Terminated());
}

}  // namespace
}  // namespace vn
