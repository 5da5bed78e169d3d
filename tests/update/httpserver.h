// A scripted HTTP server on 127.0.0.1 for the update tests: whole answers, stalls, trickles,
// early closes, held bodies, redirects; it records every requested path.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace vn::test {

struct Script {
  enum Mode {
    Whole,       // head and body at once, then close
    Silent,      // accept the request and never answer
    Stall,       // the head and the first half of the body, then nothing
    Trickle,     // the head, then one body byte every trickleMs
    CloseEarly,  // the head and the first half of the body, then close
    Hold,        // the head and the first half of the body; the rest after Release()
  };
  QByteArray head;  // status line and headers, without the blank line
  QByteArray body;
  Mode mode = Whole;
  int trickleMs = 100;
};

class HttpServer : public QObject {
  Q_OBJECT
 public:
  HttpServer();
  // The same server over TLS, with a certificate for 127.0.0.1 made now with the openssl command;
  // nullptr when there is no TLS backend or no certificate could be made.
  static std::unique_ptr<HttpServer> Tls();
  QSslCertificate Certificate() const { return certificate_; }
  quint16 Port() const { return server_->serverPort(); }
  QString Url(const QString& path) const;

  // An answer with Content-Length (unless announceLength is false) and "Connection: close".
  static Script Answer(const QByteArray& body, int status = 200, const QByteArray& reason = "OK",
                       bool announceLength = true);
  static Script Relocate(const QString& location);

  void Route(const QString& path, const Script& script) { routes_[path.toUtf8()] = script; }
  // Paths requested so far, in order.
  QList<QByteArray> requests;
  // Answers holding back half their body, and sending the rest of them.
  qsizetype Held() const { return held_.size(); }
  void Release();

  // A port on which nothing listens.
  static quint16 RefusedPort();

 private:
  explicit HttpServer(std::unique_ptr<QTcpServer> server);
  void Serve(QTcpSocket* socket);
  std::unique_ptr<QTcpServer> server_;
  QSslCertificate certificate_;
  QMap<QByteArray, Script> routes_;
  QList<QPair<QPointer<QTcpSocket>, QByteArray>> held_;
};

// A version page with one META line per name/value pair, in the shape the maker publishes.
QByteArray VersionPage(const QList<QPair<QByteArray, QByteArray>>& values);

}  // namespace vn::test
